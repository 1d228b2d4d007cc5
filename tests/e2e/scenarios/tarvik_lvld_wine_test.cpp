// The Level-D Tarvik module end to end under Wine: a Tarvik panel (panel-emu) talks to
// Kestov2.exe, which loads KSV2_Tarvk_LVLD763_FSUIPC.dll; the module links our LVLDSDK.dll
// stand-in by name at load time and works the simulator stand-in through FSUIPC.
//
// One hub session: the start-up opens the add-on's session, an altitude knob step reaches
// the add-on as commands, a new cockpit state reaches the panel's FMA page, and when the
// simulator quits the hub ends and the module closes the session.
#include "tarvik_lvld_wine_fixture.h"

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

// The FMA page's fixed text, streamed five characters per poll on the page's first polls.
const Texts kFmaPageText = {"DSPS0000", "DSP*THR ", "DSP*ALT ", "DSP*HDG ", "DSP*    ",
                            "DSP*    ", "DSP*    ", "DSP*    ", "DSP*    "};

Clock::duration Since(Clock::time_point from) {
    return Clock::now() - from;
}

long long Ms(Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

} // namespace

TEST_F(TarvikLvldWineTest, SessionKnobAndFmaPageThroughTheSdkLibrary) {
    StartStandin();
    // Gear down and locked, flaps up, so the start-up's display answers are known.
    for (const char* set : {"set 0x0BEC 4 16383", "set 0x0BF4 4 16383", "set 0x0BF0 4 16383"})
        ASSERT_EQ(Command(set, "ok").rfind("ok set", 0), 0u) << set;
    // The AP/M block without its default panel: "FUNAPM" selects the FMA page.
    MakeKeyMap({"default-panel", "AP/C"});
    WriteTarvikIni(kLabels, "UpdateTime=100\r\nSleepTime=20\r\n", "Level-D 767",
                   "KSV2_Tarvk_LVLD763_FSUIPC");
    SetCockpit(LvldDataBlock{});
    StartPanel();
    const Clock::time_point started = Clock::now();
    Process& hub = StartHubWithLvldModule();
    ASSERT_FALSE(HasFailure());
    const Clock::duration startUp = Since(started);

    // The start-up opened the add-on's session, and the module is ready.
    EXPECT_EQ(SdkCalls(), Texts{"session 1 202"});
    const int ready = WaitForPanel("CMDFR", 0);
    ASSERT_TRUE(Panel().WaitForFrameCount(ready + 1 + 38, kEventTimeoutMs)) << FrameTexts(Panel());
    Texts setUp = PanelTexts(ready + 1);
    setUp.resize(38);
    Texts expected = PageSetUpRecords(kLabels);
    expected.insert(expected.end(), {"GEADN", "FLP0"});
    EXPECT_EQ(setUp, expected);

    // The altitude knob at 100 (10000 ft) going up, with no key-map slot: the value goes to
    // the add-on at once, and again as the empty slot's fallback.
    std::size_t mark = SdkCallCount();
    Clock::time_point sent = Clock::now();
    Panel().Send("ALT100+");
    ASSERT_TRUE(WaitForSdkCalls(2, mark)) << testing::PrintToString(SdkCalls(mark));
    const Clock::duration knob = Since(sent);
    EXPECT_EQ(SdkCalls(mark), (Texts{"command 21 10000", "command 21 10000"}));

    // The FMA page: echoed as a page without its default panel, then its fixed text; the
    // cockpit state equals the page's start values, so nothing more.
    std::size_t from = PanelCount();
    Panel().Send("FUNAPM");
    ASSERT_TRUE(Panel().WaitForFrameCount(from + 1 + kFmaPageText.size(), kEventTimeoutMs))
        << FrameTexts(Panel());
    expected = {"FUNAPM0"};
    expected.insert(expected.end(), kFmaPageText.begin(), kFmaPageText.end());
    EXPECT_EQ(PanelTexts(from), expected);

    // A new cockpit state: speed autothrottle, vertical speed, heading hold, autopilot in
    // command, flight director on; one change per poll, in the page's order.
    LvldDataBlock cockpit = {};
    cockpit.autothrottleMode = 4;
    cockpit.pitchMode = 2;
    cockpit.rollMode = 1;
    cockpit.apEngageState = 3;
    cockpit.flightDirectorOn = 1;
    from = PanelCount();
    mark = SdkCallCount();
    sent = Clock::now();
    SetCockpit(cockpit);
    const Texts kModes = {"DSP4SPD ", "DSP5V/S ", "DSP6HLD ", "DSP7 CMD", "DSP3 FD "};
    const int last = WaitForPanel("DSP3 FD ", from);
    ASSERT_GE(last, 0);
    const Clock::duration modes = Since(sent);
    EXPECT_EQ(PanelTexts(from), kModes);
    EXPECT_EQ(SdkCalls(mark), Texts{}) << "the page display only reads";
    EXPECT_GE(SdkCalls(mark, true).size(), kModes.size()) << "one read per poll";

    // The simulator quits: the module answers "CMDEXIT", the hub forwards it, resets the
    // panel and ends, and closing the module closes the add-on's session last.
    from = PanelCount();
    mark = SdkCallCount();
    sent = Clock::now();
    ASSERT_TRUE(Quit()) << "the stand-in did not quit";
    const int exitAt = WaitForPanel("CMDEXIT", from);
    ASSERT_GE(exitAt, 0) << Describe(hub);
    const Clock::duration toExit = PanelTime(exitAt) - sent;
    EXPECT_EQ(WaitForExitCode(hub, 3 * kEventTimeoutMs), 0) << Describe(hub);
    const Clock::duration ending = Since(sent);
    EXPECT_EQ(PanelTexts(exitAt), (Texts{"CMDEXIT", "CMDRST"}));
    EXPECT_EQ(SdkCalls(mark), Texts{"session 0 202"});
    const Texts all = SdkCalls(0, true);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), "session 0 202") << "no SDK call after the session closed";

    std::printf("[ timing ] hub start -> module ready %lld ms; ALT100+ -> both commands %lld ms; "
                "new cockpit state -> %zu FMA texts %lld ms (UpdateTime 100); stand-in quit -> "
                "CMDEXIT %lld ms, -> hub ended %lld ms; %zu SDK calls in %lld ms\n",
                Ms(startUp), Ms(knob), kModes.size(), Ms(modes), Ms(toExit), Ms(ending), all.size(),
                Ms(Since(started)));
}
