// The real Kestov2_XPLM.xpl in our X-Plane stand-in under Wine: the menu's "Connect" opens
// a panel dialog, which finds the panel on a COM port and names it in its title; a profile
// is picked and KSV2_COM_Test loaded from the dialog (driven by dlg-probe); the panel's
// records get their replies; the stand-in's quit stops and unloads the plug-in, the panel
// hears "CMDRST" last and no SDK call came from another thread.
#include "panel_emulator.h"
#include "probe_report.h"
#include "resource.h"
#include "waits.h"
#include "xplane_standin_session.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace e2e;

namespace {

constexpr int kProbeWaitMs = 60000; // the dialog's start-up searches ports for seconds
constexpr int kOkButton = 1;

class XplaneHubWineTest : public XplaneStandinWineTest {
  protected:
    void SetUp() override {
        XplaneStandinWineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(InstallPlugin("Kestov2_XPLM.xpl"));
        // The hub's files and the module sit beside the plug-in, not in the simulator's
        // working folder.
        ASSERT_TRUE(InstallPlugin("KSV2_COM_Test.dll", "Resources/plugins/KSV2_COM_Test.dll"));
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

    static std::vector<std::string> Frames(PanelEmulator& panel) {
        std::vector<std::string> texts;
        for (const ReceivedFrame& f : panel.Frames())
            texts.push_back(f.record.text);
        return texts;
    }
};

TEST_F(XplaneHubWineTest, ConnectFindsThePanelLoadsTheModuleAndRelaysUntilTheStop) {
    PanelEmuConfig config;
    config.type = "COM";
    config.version = "1.2";
    PanelEmulator panel(config);
    ASSERT_TRUE(panel.Start());
    int com = MapPanelPort(panel);
    ASSERT_NE(com, 0);
    ASSERT_TRUE(Scratch().WriteFile("Resources/plugins/COM.ini",
                                    "[COM]\r\nAircraft1=Radio stack test\r\n[Aircraft1]\r\n"
                                    "Module=KSV2_COM_Test.dll\r\nUpdateTime=100\r\n"));

    StartXplane();
    ASSERT_NE(WaitForLine("enabled result=1"), "") << Output();
    EXPECT_EQ(Command("choose \"Kestov2\" \"Connect\"", "chosen"),
              "chosen \"Kestov2\" \"Connect\"");

    ProbeReport dump = Probe({"--title", "Kestov2-COM", "dump"});
    ASSERT_EQ(dump.exitCode, 0) << dump.output << FrameTexts(panel) << Output();
    ProbeWindow w = dump.Window();
    EXPECT_EQ(w.Control(IDC_PANEL_TYPE).text, "COM");
    EXPECT_EQ(w.Control(IDC_PANEL_VERSION).text, "1.2");
    EXPECT_EQ(w.Control(IDC_PORT).selection, com);
    EXPECT_EQ(w.Control(IDC_AIRCRAFT).items, std::vector<std::string>{"Radio stack test"});
    EXPECT_FALSE(w.Control(IDC_LOAD_MODULE).enabled);
    EXPECT_FALSE(w.Control(kOkButton).enabled) << "OK is never enabled";
    EXPECT_TRUE(Scratch().Exists("Resources/plugins/Kestov2.ini")) << "the port is remembered";
    EXPECT_FALSE(Scratch().Exists("Kestov2.ini"));

    ProbeReport pick = Probe({"--title", "Kestov2-COM", "pick", "1001", "0"});
    ASSERT_EQ(pick.exitCode, 0) << pick.output;
    EXPECT_TRUE(WaitForFileContent(Scratch().Path("Resources/plugins/COM.ini"), "LastSelection=1"));
    // The pick is handled after the probe posted it: Load is enabled once the profile is
    // read, so the click is tried until the button takes it.
    ProbeReport load;
    EXPECT_TRUE(WaitUntil([&] {
        load = Probe({"--title", "Kestov2-COM", "click", "1004"});
        return load.exitCode == 0;
    })) << load.output;

    // The click was posted: the module runs once the first button gets its reply.
    EXPECT_TRUE(WaitUntil([&] {
        std::size_t from = panel.Frames().size();
        panel.Send("COM1ON");
        return WaitForFrame(panel, "COMX8888", 2000, from) >= 0;
    })) << FrameTexts(panel);

    const struct {
        const char* button;
        const char* reply;
    } kButtons[] = {{"COM1ON", "COMX8888"}, {"NAV1ON", "NAVON"}, {"APLHDG", "APLHDG"}};
    for (const auto& b : kButtons) {
        std::size_t from = panel.Frames().size();
        panel.Send(b.button);
        EXPECT_GE(WaitForFrame(panel, b.reply, kEventTimeoutMs, from), 0)
            << b.button << ": " << FrameTexts(panel);
    }
    EXPECT_EQ(OtherThreadCalls(), 0);

    EXPECT_TRUE(QuitCleanly()) << Output();
    ASSERT_FALSE(panel.Frames().empty());
    EXPECT_EQ(Frames(panel).back(), "CMDRST") << FrameTexts(panel);
}

} // namespace
