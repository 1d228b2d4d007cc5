// The real Kestov2.exe under Wine: start-up with and without a panel, the remembered port
// with the automatic load, the search of every port, a module that does not load, the
// test display and the close box.
#include "hub_wine_fixture.h"
#include "resource.h"

#include <string>
#include <vector>

using namespace e2e;

namespace {

using Texts = std::vector<std::string>;

const Texts kHandshake = {"CMDRST", "CMDCON", "CMDFUN", "CMDVER"};

Texts Join(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(HubWineTest, StartUpWithNoPanel) {
    Process& hub = StartHub();
    ProbeWindow w = DumpHub("Kestov2-Set COMx Manually");
    EXPECT_EQ(w.Control(IDC_PANEL_TYPE).text, "N/A");
    EXPECT_EQ(w.Control(IDC_PANEL_VERSION).text, "N/A");
    EXPECT_EQ(w.Control(IDC_AIRCRAFT).text, "Select Aircraft");
    EXPECT_TRUE(w.Control(IDC_PORT).enabled) << "the port can still be chosen";
    ASSERT_EQ(w.Control(IDC_PORT).items.size(), 100u);
    EXPECT_EQ(w.Control(IDC_PORT).items.front(), "AUTO");
    EXPECT_EQ(w.Control(IDC_PORT).items.back(), "COM99");
    EXPECT_FALSE(w.Control(IDC_LOAD_MODULE).enabled);
    EXPECT_FALSE(w.minimized);
    EXPECT_FALSE(Scratch().Exists("Kestov2.ini")) << "nothing to remember";

    CloseHub("Kestov2-Set COMx Manually");
    EXPECT_EQ(WaitForExitCode(hub), 0) << Describe(hub);
}

// The remembered port's panel answers (now as another type); LastSelection and Retry make
// the hub load the module at once. The close box ends it with "CMDRST" to the panel.
TEST_F(HubWineTest, RememberedPortLoadsTheLastProfileAndTheCloseBoxResetsThePanel) {
    int com = 0;
    PanelEmulator& panel = AddPanel(kPanelType, &com);
    ASSERT_NE(com, 0);
    RememberPorts({com}, "Tarvk");
    WriteComIni("LastSelection=1\r\nRetry=yes\r\n",
                ComTestProfile("FastRotate=True\r\nUpdateTime=500\r\nSleepTime=20\r\n"
                               "SPD=250\r\nHDG=090\r\nALT=350\r\n"));
    Process& hub = StartHub();

    ASSERT_GE(WaitForFrame(panel, "CMDFR"), 0) << FrameTexts(panel) << Describe(hub);
    // The presets go out before the module starts; "CMDFR" only after its start.
    EXPECT_EQ(FramesFrom(panel), Join(kHandshake, {"SPD250", "HDG090", "ALT350", "CMDFR"}));

    ProbeWindow w = DumpHub("Kestov2-COM");
    EXPECT_TRUE(w.minimized) << "started with no test box checked";
    EXPECT_EQ(w.Control(IDC_PANEL_TYPE).text, kPanelType);
    EXPECT_EQ(w.Control(IDC_PANEL_VERSION).text, kPanelVersion);
    EXPECT_EQ(w.Control(IDC_PORT).selection, com);
    EXPECT_FALSE(w.Control(IDC_PORT).enabled);
    EXPECT_EQ(w.Control(IDC_AIRCRAFT).items, Texts{"Radio stack test"});
    EXPECT_EQ(w.Control(IDC_AIRCRAFT).selection, 0);
    EXPECT_FALSE(w.Control(IDC_AIRCRAFT).enabled) << "locked while the module runs";
    EXPECT_FALSE(w.Control(IDC_LOAD_MODULE).enabled);
    EXPECT_EQ(w.Control(IDC_RETRY).checked, 1);

    // The module answers the radio stack's buttons through the hub.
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

    std::size_t beforeClose = panel.Frames().size();
    CloseHub("Kestov2-COM");
    EXPECT_GE(WaitForFrame(panel, "CMDRST", kEventTimeoutMs, beforeClose), 0) << FrameTexts(panel);
    EXPECT_EQ(WaitForExitCode(hub), 0) << Describe(hub);
    EXPECT_EQ(FramesFrom(panel, beforeClose), Texts{"CMDRST"});
    EXPECT_EQ(Scratch().ReadFile("Kestov2.ini"), "[Port]\r\nCOM" + std::to_string(com) + "=COM\r\n")
        << "the remembered type was right: nothing rewritten";
}

// Nothing on the remembered port (COM99 is never linked); "AUTO" passes a panel without an
// INI file for its type and finds the radio stack on the next port.
TEST_F(HubWineTest, AutoSearchFindsThePanelOnAnotherPortAndRemembersIt) {
    int decoyCom = 0, com = 0;
    PanelEmulator& decoy = AddPanel("Tarvk", &decoyCom);
    PanelEmulator& panel = AddPanel(kPanelType, &com);
    ASSERT_NE(decoyCom, 0);
    ASSERT_NE(com, 0);
    RememberPorts({99});
    WriteComIni("", ComTestProfile(""));
    Process& hub = StartHub();

    ProbeWindow w = DumpHub("Kestov2-COM");
    EXPECT_EQ(w.Control(IDC_PORT).selection, com);
    EXPECT_FALSE(w.Control(IDC_PORT).enabled);
    EXPECT_EQ(w.Control(IDC_AIRCRAFT).items, Texts{"Radio stack test"});
    EXPECT_FALSE(w.Control(IDC_LOAD_MODULE).enabled) << "no LastSelection: nothing loadable";
    EXPECT_EQ(Scratch().ReadFile("Kestov2.ini"),
              "[Port]\r\nCOM99=COM\r\nCOM" + std::to_string(com) + "=COM\r\n");
    EXPECT_EQ(FramesFrom(decoy), kHandshake) << "tried, then given up: no INI file for Tarvk";
    EXPECT_EQ(FramesFrom(panel), kHandshake);

    // Picking the profile remembers it and makes it loadable.
    ProbeReport pick = Probe({"--title", "Kestov2-COM", "pick", "1001", "0"});
    ASSERT_EQ(pick.exitCode, 0) << pick.output;
    EXPECT_TRUE(WaitForFileContent(Scratch().Path("COM.ini"), "LastSelection=1"));
    CloseHub("Kestov2-COM");
    EXPECT_EQ(WaitForExitCode(hub), 0) << Describe(hub);
}

TEST_F(HubWineTest, AModuleThatDoesNotLoadEndsTheHub) {
    int com = 0;
    PanelEmulator& panel = AddPanel(kPanelType, &com);
    ASSERT_NE(com, 0);
    RememberPorts({com});
    WriteComIni("LastSelection=1\r\nRetry=yes\r\n",
                "Module=KSV2_Missing.dll\r\nFastRotate=true\r\nSPD=250\r\n");
    Process& hub = StartHub();

    ProbeReport box = Probe({"msgbox", "--caption", "Load FS Module", "--press", "ok"});
    ASSERT_EQ(box.exitCode, 0) << box.output << Describe(hub);
    ProbeWindow shown = box.Window();
    EXPECT_EQ(shown.title, "Load FS Module");
    EXPECT_EQ(shown.text, "Load FS Module (DLL) Error\nRestart Kestov2");

    EXPECT_EQ(WaitForExitCode(hub), 0) << Describe(hub);
    // The preset went out before the load; the close sequence resets the found panel.
    EXPECT_EQ(FramesFrom(panel), Join(kHandshake, {"SPD250", "CMDRST"}));
}

// With the test box checked the window stays up and monitors the traffic; "T" sends
// the typed record.
TEST_F(HubWineTest, TestDisplayShowsTheTrafficAndSendsATypedRecord) {
    int com = 0;
    PanelEmulator& panel = AddPanel(kPanelType, &com);
    ASSERT_NE(com, 0);
    RememberPorts({com});
    WriteComIni("LastSelection=1\r\nRetry=yes\r\n", ComTestProfile(""));
    Process& hub = StartHub();
    ASSERT_TRUE(DumpHub("Kestov2-COM").minimized) << Describe(hub);

    // The clicks are posted, so the hub handles the test box's click before the one of
    // "T"; the typed record reaching the panel shows that both were handled.
    std::size_t from = panel.Frames().size();
    ProbeReport typed =
        Probe({"--title", "Kestov2-COM", "syscmd", "restore", "click", "1005", "settext", "1010",
               "NA", "settext", "1011", "V1ON", "click", "1009"});
    ASSERT_EQ(typed.exitCode, 0) << typed.output;
    ASSERT_GE(WaitForFrame(panel, "NAV1ON", kEventTimeoutMs, from), 0) << FrameTexts(panel);

    from = panel.Frames().size();
    panel.Send("COMX1895");
    ASSERT_GE(WaitForFrame(panel, "COM1", kEventTimeoutMs, from), 0) << FrameTexts(panel);
    ProbeReport shown = Probe({"--title", "Kestov2-COM", "waittext", "1007", "X1895", "waittext",
                               "1010", "COM", "waittext", "1011", "1"});
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    ProbeWindow w = DumpHub("Kestov2-COM");
    EXPECT_FALSE(w.minimized);
    EXPECT_EQ(w.Control(IDC_TEST).checked, 1);
    EXPECT_EQ(w.Control(IDC_RX_HEAD).text, "COM");
    EXPECT_EQ(w.Control(IDC_RX_COUNT).text, "0");

    CloseHub("Kestov2-COM");
    EXPECT_EQ(WaitForExitCode(hub), 0) << Describe(hub);
}

} // namespace
