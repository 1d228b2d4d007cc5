// A Tarvik panel flies our X-Plane stand-in under Wine: the real Kestov2_XPLM.xpl loads the
// real KSV2_Tarvk_XPLM.dll from its panel dialog (driven by dlg-probe), with the panel
// emulated on a pseudo-terminal. A COM frequency record retunes the stand-in's radio
// datarefs; a lamp set in the stand-in reaches the panel through the poll; a filled slot is
// typed into a stand-in window in front; no SDK call comes from another thread, and the
// stand-in's quit leaves no flight loop of the module registered.
#include "keymap_image.h"
#include "panel_emulator.h"
#include "probe_report.h"
#include "waits.h"
#include "xplane_standin_session.h"

#include <string>
#include <vector>

using namespace e2e;

namespace {

constexpr int kProbeWaitMs = 60000; // the dialog's start-up searches ports for seconds
constexpr int kLoadModuleButton = 1004;
constexpr char kDialogTitle[] = "Kestov2-Tarvk";
constexpr int kApmCommandSlot = 49; // "APMCMD": a slot, no built-in action
constexpr int kApmBlock = 1;

// The profile: the module beside the plug-in, its key map, polls every 300 ms.
constexpr char kTarvikIni[] = "[Tarvk]\r\nAircraft1=X-Plane\r\nLastSelection=1\r\n"
                              "[Aircraft1]\r\nModule=KSV2_Tarvk_XPLM.dll\r\n"
                              "KeyMap1=KSV2_Tarvk_XPLM_Test.dat\r\nUpdateTime=300\r\n"
                              "SleepTime=0\r\nAPC_Buff_0=SPD HDG ALT V/S\r\n";

class XplaneTarvikWineTest : public XplaneStandinWineTest {
  protected:
    void SetUp() override {
        XplaneStandinWineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(InstallPlugin("Kestov2_XPLM.xpl"));
        ASSERT_TRUE(InstallPlugin("KSV2_Tarvk_XPLM.dll", "Resources/plugins/KSV2_Tarvk_XPLM.dll"));
        ASSERT_TRUE(Scratch().WriteFile("Resources/plugins/Tarvk.ini", kTarvikIni));
        ASSERT_TRUE(WriteKeyMap("Resources/plugins/KSV2_Tarvk_XPLM_Test.dat"));
    }

    // The key map: the autopilot-mode page shows the lamps; "APMCMD" types A.
    bool WriteKeyMap(const std::string& name) {
        KeyMapImage image(KeyMapUnit::Tarvik);
        PanelWindowBlock apm = image.Block(kApmBlock);
        apm.useDefaultPanel = 1;
        image.SetBlock(kApmBlock, apm);
        image.SetStep(kApmCommandSlot, 0, KeyMapKeyStep(0x41, 0x1E, false));
        const char* bytes = reinterpret_cast<const char*>(image.Bytes());
        return Scratch().WriteFile(name, std::string(bytes, bytes + image.Size()));
    }

    ProbeReport Probe(const std::vector<std::string>& args) {
        WindowsRun run;
        run.args = {"--wait", std::to_string(kProbeWaitMs)};
        run.args.insert(run.args.end(), args.begin(), args.end());
        run.logName = "dlg-probe";
        Process& probe = StartWindows("dlg-probe.exe", run);
        int code = WaitForExitCode(probe, kProbeWaitMs + kEventTimeoutMs);
        return ParseProbeOutput(probe.Output(), code, probe.Errors());
    }

    // Sends text from the panel and waits for reply among the frames it receives after.
    bool SendAndWait(PanelEmulator& panel, const char* text, const char* reply) {
        const std::size_t from = panel.Frames().size();
        panel.Send(text);
        return WaitForFrame(panel, reply, kEventTimeoutMs, from) >= 0;
    }
};

TEST_F(XplaneTarvikWineTest, PanelFliesTheStandInThroughTheModule) {
    PanelEmuConfig config;
    config.type = "Tarvk";
    config.version = "2.0";
    PanelEmulator panel(config);
    ASSERT_TRUE(panel.Start());
    ASSERT_NE(MapPanelPort(panel), 0);

    StartXplane();
    ASSERT_NE(WaitForLine("enabled result=1"), "") << Output();
    EXPECT_EQ(Command("choose \"Kestov2\" \"Connect\"", "chosen"),
              "chosen \"Kestov2\" \"Connect\"");
    // The dialog finds the panel and reads the profile picked last; Load then takes the
    // click once it is enabled.
    ProbeReport found = Probe({"--title", kDialogTitle, "dump"});
    ASSERT_EQ(found.exitCode, 0) << found.output << FrameTexts(panel) << Output();
    ProbeReport load;
    ASSERT_TRUE(WaitUntil([&] {
        load = Probe({"--title", kDialogTitle, "click", std::to_string(kLoadModuleButton)});
        return load.exitCode == 0;
    })) << load.output;
    // The module streams the page set-up texts on its first polls; the last one ends them.
    ASSERT_GE(WaitForFrame(panel, "FUNUSR00"), 0) << FrameTexts(panel);

    // A COM1 frequency: the old active frequency becomes the standby.
    panel.Send("COMx1895");
    EXPECT_TRUE(WaitUntil([&] { return IntValue("sim/cockpit/radios/com1_freq_hz") == 11895; }));
    EXPECT_EQ(IntValue("sim/cockpit/radios/com1_stdby_freq_hz"), 12250);

    // The autopilot-mode page with its default panel: a lamp set in the simulator reaches
    // the panel through the poll.
    EXPECT_TRUE(SendAndWait(panel, "FUNAPM11", "FUNAPM11")) << FrameTexts(panel);
    EXPECT_EQ(Command("set sim/cockpit/autopilot/autopilot_mode 2", "ok"),
              "ok set sim/cockpit/autopilot/autopilot_mode");
    EXPECT_GE(WaitForFrame(panel, "APMAPMON"), 0) << FrameTexts(panel);

    // A filled slot is typed into the simulator's window in front.
    EXPECT_NE(Command("window \"Overhead\" 320 200", "window"), "");
    EXPECT_EQ(Command("front \"Overhead\"", "front"), "front \"Overhead\"");
    const std::size_t mark = Output().size();
    panel.Send("APMCMD");
    EXPECT_NE(WaitForLine("key down vk=0x41 scan=0x1E", mark), "") << Output();
    EXPECT_NE(WaitForLine("key up vk=0x41 scan=0x1E", mark), "") << Output();

    EXPECT_EQ(OtherThreadCalls(), 0);
    EXPECT_TRUE(QuitCleanly()) << Output();
}

} // namespace
