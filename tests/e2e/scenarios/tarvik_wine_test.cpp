// The Tarvik module end to end under Wine: a Tarvik panel (panel-emu) talks to Kestov2.exe,
// which loads KSV2_Tarvk_DEFAULT_FSUIPC.dll, which works the simulator stand-in through
// FSUIPC and plays key-map slots into the stand-in's panel windows.
//
// One hub session per key map: the key map is read when the module starts, and a session
// costs seconds, so each test walks through several steps of one session and ends it the
// way a session ends when the simulator goes: the stand-in quits, the next display poll
// answers "CMDEXIT", and the hub closes itself, resetting the panel.
#include "tarvik_wine_fixture.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace e2e;

namespace {

using Texts = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

const LabelLines kLabels = {"SPD HDG ALT V/S", "BARO", "NAV APR BC  A/T",
                            "FD  MSTRROT CMD", "",     "IAS GEARFLAPTRIM"};

// The scenarios walk through one session each and end it the way the simulator does.
using TarvikSessionTest = TarvikWineTest;

// Gear lever, page set-up texts, the autopilot-values page with the heading knob, and the
// simulator's values coming back, with an empty key map but for the default panels.
TEST_F(TarvikSessionTest, GearKnobsAndDisplaysBetweenPanelAndSimulator) {
    StartStandin();
    // Gear down and locked, flaps up; the autopilot at 250 kt, heading 45, 12000 ft,
    // level, 29.92 inches.
    for (const char* set :
         {"set 0x0BEC 4 16383", "set 0x0BF4 4 16383", "set 0x0BF0 4 16383", "set 0x07E2 2 250",
          "set 0x07CC 2 8192", "set 0x07D4 4 239704465", "set 0x0330 2 16212"})
        ASSERT_EQ(Command(set, "ok").rfind("ok set", 0), 0u) << set;
    MakeKeyMap({"default-panel", "AP/C", "default-panel", "AP/M"});
    WriteTarvikIni(kLabels, "UpdateTime=100\r\nSleepTime=20\r\nSPD=250\r\nHDG=045\r\n");
    StartPanel();
    const Clock::time_point started = Clock::now();
    Process& hub = StartHubWithModule();
    ASSERT_FALSE(HasFailure());

    // The first 36 polls carry the three page set-up texts, then the display answers
    // begin: the gear down and the flaps up (the start values are "unknown").
    const int ready = WaitForPanel("CMDFR", 0);
    ASSERT_TRUE(Panel().WaitForFrameCount(ready + 1 + 38, kEventTimeoutMs)) << FrameTexts(Panel());
    Texts setUp = PanelTexts(ready + 1);
    setUp.resize(38);
    Texts expected = PageSetUpRecords(kLabels);
    expected.insert(expected.end(), {"GEADN", "FLP0"});
    EXPECT_EQ(setUp, expected);

    // The gear lever: no key-map slot, so the module writes it.
    SendAndWaitForStandin("GEAUP", FsuipcWriteLine("0x0BE8", "00000000"));
    EXPECT_EQ(SimValue("0x0BE8", 4), 0);
    SendAndWaitForStandin("GEADN", FsuipcWriteLine("0x0BE8", "FF3F0000"));
    EXPECT_EQ(SimValue("0x0BE8", 4), 16383);

    // The autopilot-values page with its default panel: the page is echoed as selected,
    // then each poll sends one value that differs from what the panel was last sent.
    std::size_t from = PanelCount();
    Panel().Send("FUNAPC");
    const Texts kValues = {"FUNAPC", "SPD250", "HDG045", "ALT12000", "VVS+000", "BAR2992"};
    const int last = WaitForPanel("BAR2992", from);
    ASSERT_GE(last, 0);
    EXPECT_EQ(PanelTexts(from), kValues);
    std::printf("[ timing ] values page: %zu answers in %lld ms (one per poll, UpdateTime 100)\n",
                kValues.size() - 1, MsBetween(PanelTime(from + 1), PanelTime(last)));

    // The heading knob turned to 46: the module writes it (46 x 65535 / 360 = 8373) and
    // remembers it as shown, so the polls that read it back send nothing.
    from = PanelCount();
    const std::size_t mark = Output().size();
    SendAndWaitForStandin("HDG046+", FsuipcWriteLine("0x07CC", "B520"));
    EXPECT_EQ(SimValue("0x07CC", 2), 8373);
    ASSERT_TRUE(WaitUntil([&] { return CountFrom(Output(), "fsuipc read 0x07CC 2", mark) >= 3; }))
        << "no polls after the knob: " << Output().substr(mark);
    EXPECT_EQ(PanelTexts(from), Texts{}) << "the knob's own value came back to the panel";

    // A heading set in the simulator reaches the panel through the poll.
    ASSERT_EQ(Command("set 0x07CC 2 49151", "ok"), "ok set 0x07CC");
    EXPECT_GE(WaitForPanel("HDG270", from), 0);
    EXPECT_EQ(PanelTexts(from), Texts{"HDG270"});

    SimulatorQuits(hub, started, "values page");
}

// A filled key-map slot is played instead of the module's own action: gear up clicks into
// the stand-in's docked panel window named in the key map, gear down (slot 2 empty)
// writes the lever.
TEST_F(TarvikSessionTest, FilledGearSlotClicksIntoThePanelWindow) {
    StartStandin();
    ASSERT_EQ(Command("child \"Gear Panel\" 400 300 10 20", "window").rfind("window", 0), 0u);
    MakeKeyMap(
        {"window", "AP/C", "Gear Panel", "400", "300", "docked", "slot", "1", "click:120:80"});
    WriteTarvikIni(kLabels, "UpdateTime=100\r\nSleepTime=20\r\n");
    StartPanel();
    const Clock::time_point started = Clock::now();
    Process& hub = StartHubWithModule();
    ASSERT_FALSE(HasFailure());

    const std::size_t mark = Output().size();
    const std::string down = SendAndWaitForStandin("GEAUP", "mouse lbuttondown x=120 y=80");
    EXPECT_EQ(down, "mouse lbuttondown x=120 y=80 window=\"Gear Panel\"");
    EXPECT_NE(WaitForLine("mouse lbuttonup x=120 y=80 window=\"Gear Panel\"", mark), "")
        << Output().substr(mark);
    SendAndWaitForStandin("GEADN", FsuipcWriteLine("0x0BE8", "FF3F0000"));
    EXPECT_EQ(CountFrom(Output(), "fsuipc write 0x0BE8", mark), 1)
        << "the played slot wrote the lever too: " << Output().substr(mark);
    EXPECT_EQ(SimValue("0x0BE8", 4), 16383);

    SimulatorQuits(hub, started, "no page");
}

} // namespace
