// The Ombrel module end to end under Wine: an Ombrel panel (panel-emu) talks to Kestov2.exe,
// which loads KSV2_MCP_DEFAULT_FSUIPC.dll, which works the simulator stand-in through
// FSUIPC and plays key-map slots into the stand-in's MCP panel window.
//
// One hub session with the sample Ombr.ini: the hub finds the panel on its remembered port
// and loads the profile picked last at once; knobs and buttons change the stand-in's offsets,
// values set in the stand-in reach the panel through the display poll, and when the stand-in quits
// the poll answers "CMDEXIT" and the hub ends, resetting the panel.
#include "module_wine_fixture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace e2e;

namespace {

using Texts = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

constexpr char kModule[] = "KSV2_MCP_DEFAULT_FSUIPC";
// The sample Ombr.ini's key map: the test writes its own under that name.
constexpr char kKeyMapFile[] = "KSV2_MCP_DEFAULT.dat";

#ifndef OMBREL_SAMPLE_INI
#define OMBREL_SAMPLE_INI "samples/Ombr.ini"
#endif

class OmbrelWineTest : public ModuleWineTest {
  protected:
    OmbrelWineTest() : ModuleWineTest({"Ombr", "1.0", kModule, kKeyMapFile, "Ombrel"}) {}

    // Puts the sample ".\Ombr.ini" into the hub's folder: its one profile, picked last and
    // loaded at start-up, is the default aircraft's.
    void CopySampleIni() {
        std::error_code error;
        std::filesystem::copy_file(OMBREL_SAMPLE_INI, Scratch().Path("Ombr.ini"), error);
        ASSERT_FALSE(error) << OMBREL_SAMPLE_INI << ": " << error.message();
    }
};

TEST_F(OmbrelWineTest, KnobsButtonsAndDisplaysBetweenPanelAndSimulator) {
    StartStandin();
    // The autopilot at 250 kt, heading 45, 12000 ft; hold lamps, marks and attitude at 0.
    for (const char* set : {"set 0x07E2 2 250", "set 0x07CC 2 8192", "set 0x07D4 4 239704465"})
        ASSERT_EQ(Command(set, "ok").rfind("ok set", 0), 0u) << set;
    ASSERT_EQ(Command("child \"MCP Panel\" 400 300 10 20", "window").rfind("window", 0), 0u);
    // The MCP's CMD A button (slot 11) clicks into the MCP window; every other slot is empty.
    MakeKeyMap(
        {"window", "MCP", "MCP Panel", "400", "300", "docked", "slot", "11", "click:120:80"});
    CopySampleIni();
    StartPanel();
    const Clock::time_point started = Clock::now();
    Process& hub = StartHubWithModule();
    ASSERT_FALSE(HasFailure());
    const int ready = WaitForPanel("CMDFR", 0);
    std::printf("[ timing ] hub start -> CMDFR at the panel %lld ms\n",
                MsBetween(started, PanelTime(ready)));

    // The handshake on the remembered port, the profile's presets before the module loads,
    // "CMDFR" once it has started.
    Texts beforeReady = PanelTexts(0);
    beforeReady.resize(ready + 1);
    EXPECT_EQ(beforeReady, (Texts{"CMDRST", "CMDCON", "CMDFUN", "CMDVER", "SPD250", "HDG360",
                                  "ALT100", "CMDFR"}));

    // The first polls send each window and the attitude fields once, one per poll.
    const Texts kFirstAnswers = {"SPD250", "HDG045", "ALT12000", "DSP1*00*", "DSP0<00>"};
    ASSERT_TRUE(Panel().WaitForFrameCount(ready + 1 + kFirstAnswers.size(), kEventTimeoutMs))
        << FrameTexts(Panel());
    EXPECT_EQ(PanelTexts(ready + 1), kFirstAnswers);

    // Knob steps and buttons with empty slots: the module's own FSUIPC writes.
    const struct {
        const char* record;
        const char* offset;
        const char* bytes;
        int size;
        long long value;
    } kWrites[] = {
        // Heading 46: 46 x 65535 / 360, truncated (simulator version 8).
        {"HDG046+", "0x07CC", "B520", 2, 8373},
        {"APLAT+", "0x0810", "01000000", 4, 1},
        {"SPD251+", "0x07E2", "FB00", 2, 251},
        {"CTLBN5", "0x2F80", "00", 1, 0},
    };
    std::size_t from = PanelCount();
    for (const auto& write : kWrites) {
        SendAndWaitForStandin(write.record, FsuipcWriteLine(write.offset, write.bytes));
        EXPECT_EQ(SimValue(write.offset, write.size), write.value) << write.record;
    }
    // The heading read back is shown; the speed knob's own value is remembered as shown.
    EXPECT_GE(WaitForPanel("HDG046", from), 0);
    const std::size_t mark = Output().size();
    ASSERT_TRUE(WaitUntil([&] { return CountFrom(Output(), "fsuipc read 0x07E2 2", mark) >= 3; }))
        << "no polls after the knobs: " << Output().substr(mark);
    EXPECT_EQ(PanelTexts(from), Texts{"HDG046"});

    // The autopilot master: the button writes it, the poll shows the mark and clears the
    // pitch field.
    from = PanelCount();
    SendAndWaitForStandin("APLMAST+", FsuipcWriteLine("0x07BC", "01000000"));
    ASSERT_GE(WaitForPanel("DSP1----", from), 0);
    EXPECT_EQ(PanelTexts(from), (Texts{"DSP0[AP]", "DSP1----"}));

    // Values set in the simulator reach the panel: the heading hold lamp, then the heading.
    from = PanelCount();
    ASSERT_EQ(Command("set 0x07C8 4 1", "ok"), "ok set 0x07C8");
    ASSERT_GE(WaitForPanel("HDGON", from), 0);
    const Clock::time_point set = Clock::now();
    ASSERT_EQ(Command("set 0x07CC 2 49151", "ok"), "ok set 0x07CC");
    const int shown = WaitForPanel("HDG270", from);
    ASSERT_GE(shown, 0);
    std::printf("[ timing ] heading set in the stand-in -> HDG270 at the panel %lld ms\n",
                MsBetween(set, PanelTime(shown)));
    EXPECT_EQ(PanelTexts(from), (Texts{"HDGON", "HDG270"}));

    // A filled slot is played instead: CMD A clicks into the MCP window.
    const std::size_t clicks = Output().size();
    EXPECT_EQ(SendAndWaitForStandin("APLCMDA", "mouse lbuttondown x=120 y=80"),
              "mouse lbuttondown x=120 y=80 window=\"MCP Panel\"");
    EXPECT_NE(WaitForLine("mouse lbuttonup x=120 y=80 window=\"MCP Panel\"", clicks), "")
        << Output().substr(clicks);

    SimulatorQuits(hub, started, "Ombrel session");
}

} // namespace
