// Start-up of the hub: port memory and search, the profile list, the automatic load.
#include "hub_fixture.h"
#include "resource.h"

namespace {

TEST_F(HubBench, NoPanelAnywhere) {
    StartHub();
    UiFakeSnapshot s = Read();
    // With no remembered port and no panel found, the title asks for a manual port and the panel
    // fields read N/A.
    EXPECT_EQ(s.title, "Kestov2-Set COMx Manually");
    EXPECT_EQ(s.Text(IDC_PANEL_TYPE), "N/A");
    EXPECT_EQ(s.Text(IDC_PANEL_VERSION), "N/A");
    EXPECT_EQ(s.Text(IDC_AIRCRAFT), "Select Aircraft");
    EXPECT_TRUE(s.Enabled(IDC_PORT));
    EXPECT_FALSE(s.Enabled(IDC_LOAD_MODULE));
    // Entry 0 is AUTO and entries 1 to 99 are COM1 to COM99, so an entry's index equals its COM
    // number.
    ASSERT_EQ(s.Control(IDC_PORT).items.size(), 100u);
    EXPECT_EQ(s.Control(IDC_PORT).items[0], "AUTO");
    EXPECT_EQ(s.Control(IDC_PORT).items[99], "COM99");
    // With no panel found, nothing is written to Kestov2.ini.
    EXPECT_EQ(ReadFile("Kestov2.ini"), "") << "nothing remembered";

    bool swallowed = false;
    // Escape is taken by the dialog and does not close it; the system close is what ends the hub
    // below.
    ASSERT_TRUE(UiFakePressKey(dialog_, kKeyEscape, &swallowed));
    EXPECT_TRUE(swallowed);
    EXPECT_TRUE(Read().hasWindow) << "Esc does not end the dialog";
    UiFakeSysCommand(dialog_, kSysClose);
    EXPECT_TRUE(WaitForHubEnd());
}

TEST_F(HubBench, RememberedPortWithANewTypeAutoLoadsTheLastProfile) {
    // COM3 is remembered for a Tarvk panel, but the panel there now reports Ombr.
    WriteFile("Kestov2.ini", "[Port]\r\nCOM3=Tarvk\r\n");
    // Aircraft4 follows a missing Aircraft3 and is not listed; LastSelection=2 counts from 1,
    // giving list index 1 below.
    WriteFile("Ombr.ini", "[Ombr]\nAircraft1=Cessna\nAircraft2=Jet\nAircraft4=Gap\n"
                          "LastSelection=2\nRetry=yes\n"
                          "[Aircraft2]\n" +
                              ScriptedModuleProfile("KeyMap1=k1.dat\nSleepTime=25ms\n"
                                                    "FastRotate=true\nUpdateTime=50\n"
                                                    "SPD=250\nHDG=090\nALT=350\n"));
    PanelEmulator& panel = AddPanel(3, "Ombr", "3.1");
    StartHub();

    UiFakeSnapshot s = Read();
    EXPECT_EQ(s.title, "Kestov2-Ombr");
    EXPECT_EQ(s.Text(IDC_PANEL_TYPE), "Ombr");
    EXPECT_EQ(s.Text(IDC_PANEL_VERSION), "3.1");
    EXPECT_EQ(s.Control(IDC_AIRCRAFT).items, (std::vector<std::string>{"Cessna", "Jet"}));
    EXPECT_EQ(s.Control(IDC_AIRCRAFT).selection, 1);
    EXPECT_EQ(s.Control(IDC_PORT).selection, 3);
    EXPECT_FALSE(s.Enabled(IDC_PORT));
    EXPECT_TRUE(s.Checked(IDC_RETRY));
    // Retry=yes and the default script of 't' make the module start at once, which minimizes the
    // dialog and disables loading.
    EXPECT_TRUE(s.minimized) << "started with no test box checked";
    EXPECT_FALSE(s.Enabled(IDC_LOAD_MODULE));
    EXPECT_FALSE(s.Enabled(IDC_AIRCRAFT));
    // The remembered type for COM3 is rewritten to the type found.
    EXPECT_NE(ReadFile("Kestov2.ini").find("COM3=Ombr"), std::string::npos);
    // The compared prefix covers the counts and the init arguments: KeyMap1, an empty second key
    // map, 25 from 25ms, and the start of true.
    EXPECT_EQ(ModuleState().substr(0, 33), "init=1 close=0 args=k1.dat||25|tr");

    ASSERT_GE(panel.WaitForRecord("CMDFR", 10000), 0);
    // The handshake commands come first, then the profile's SPD, HDG and ALT values, then CMDFR.
    EXPECT_EQ(FramesOf(panel), (std::vector<std::string>{"CMDRST", "CMDCON", "CMDFUN", "CMDVER",
                                                         "SPD250", "HDG090", "ALT350", "CMDFR"}));
    std::size_t before = panel.Frames().size();
    panel.Send("COM1ON");
    EXPECT_GE(panel.WaitForRecord("COMX8888", 10000, before), 0);
    EXPECT_TRUE(WaitForModuleState("DSPALL")) << "polls reach the module";

    UiFakeSysCommand(dialog_, kSysClose);
    ASSERT_TRUE(WaitForHubEnd());
    // Closing the hub sends CMDRST last and calls the module's close.
    EXPECT_EQ(FramesOf(panel).back(), "CMDRST");
    EXPECT_NE(ModuleState().find("close=1"), std::string::npos);
}

TEST_F(HubBench, AutoSearchFindsThePanelAndRemembersItsPort) {
    WriteFile("COM.ini", "[COM]\nAircraft1=Radio\n[Aircraft1]\n" + ScriptedModuleProfile());
    // COM2 answers with type Tarvk, but no Tarvk.ini exists, so the search goes on to COM5.
    AddPanel(2, "Tarvk"); // answers, but has no INI file: not this one
    AddPanel(5, "COM");
    StartHub();
    UiFakeSnapshot s = Read();
    EXPECT_EQ(s.title, "Kestov2-COM");
    EXPECT_EQ(s.Control(IDC_PORT).selection, 5);
    EXPECT_EQ(s.Text(IDC_AIRCRAFT), "") << "emptying the list empties its field; no LastSelection";
    EXPECT_FALSE(s.Enabled(IDC_LOAD_MODULE));
    // Only the port found is remembered, written with \r\n line endings.
    EXPECT_EQ(ReadFile("Kestov2.ini"), "[Port]\r\nCOM5=COM\r\n");

    ASSERT_TRUE(UiFakePickListItem(dialog_, IDC_AIRCRAFT, 0));
    // Picking list index 0 stores LastSelection=1 and enables the load button.
    EXPECT_NE(ReadFile("COM.ini").find("LastSelection=1"), std::string::npos);
    EXPECT_TRUE(Read().Enabled(IDC_LOAD_MODULE));
}

TEST_F(HubBench, LastSelectionBeyondTheListStillReadsItsSection) {
    // LastSelection=3 with one aircraft listed: the Aircraft3 section is still read, so loading is
    // enabled, but no Retry line means no automatic load.
    WriteFile("COM.ini",
              "[COM]\nAircraft1=Radio\nLastSelection=3\n[Aircraft3]\n" + ScriptedModuleProfile());
    AddPanel(1, "COM");
    StartHub();
    EXPECT_TRUE(Read().Enabled(IDC_LOAD_MODULE));
    EXPECT_NE(ModuleState().find("init=0"), std::string::npos) << "Retry is off: no load";
}

TEST_F(HubBench, PortChangeSearchesTheChosenPort) {
    StartHub();
    ASSERT_EQ(Read().title, "Kestov2-Set COMx Manually");
    WriteFile("COM.ini", "[COM]\nAircraft1=Radio\n");
    AddPanel(6, "COM", "2.0");
    // Index 6 of the port list searches COM6 only.
    ASSERT_TRUE(UiFakePickListItem(dialog_, IDC_PORT, 6));
    UiFakeSnapshot s = Read();
    EXPECT_EQ(s.title, "Kestov2-COM");
    EXPECT_EQ(s.Text(IDC_PANEL_VERSION), "2.0");
    EXPECT_FALSE(s.Enabled(IDC_PORT));
    EXPECT_NE(ReadFile("Kestov2.ini").find("COM6=COM"), std::string::npos);

    // The two clicks leave Retry unchecked, and COM.ini then holds Retry=no.
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_RETRY));
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_RETRY));
    EXPECT_NE(ReadFile("COM.ini").find("Retry=no"), std::string::npos);
}

TEST_F(HubBench, PortChangeThatFindsNothing) {
    StartHub();
    // No panel answers on COM7, so the port list stays enabled for another choice.
    ASSERT_TRUE(UiFakePickListItem(dialog_, IDC_PORT, 7));
    UiFakeSnapshot s = Read();
    EXPECT_EQ(s.title, "Kestov2-NOT FOUND");
    EXPECT_TRUE(s.Enabled(IDC_PORT));
    EXPECT_EQ(s.Text(IDC_PANEL_TYPE), "N/A");
}

} // namespace
