// Panel dialogs of the plug-in over real pseudo-terminals: search, profile, module, relay,
// one live link at a time, hiding, load failures and the stop.
#include "xplane_bench.h"

#include "link_threads.h"
#include "plugin_entry.h"
#include "resource.h"
#include "xplm_fake.h"

namespace {

// False as soon as any record's link has a joinable thread.
bool AllThreadsJoined() {
    for (CPanelLink& record : PanelLinks)
        for (std::thread& t : record.link.threads)
            if (t.joinable())
                return false;
    return true;
}

// Pops at most one record: true when nothing came out, and a non-empty queue loses the record it
// gave.
bool QueueEmpty(RecordQueue& queue) {
    PanelRecord r;
    return !queue.Operate(QueuePop, &r);
}

class PanelDialog : public XplaneBench {
  protected:
    // A found "COM" panel on COM1 whose profile 1 has the given lines; LastSelection=1
    // when preselected. Returns the started dialog.
    CUiDialog* StartWithProfile(const std::string& profileLines, bool preselected = true) {
        // With preselection the file reads
        // "[COM]\nAircraft1=Radio\nLastSelection=1\n[Aircraft1]\n" followed by profileLines: one
        // aircraft whose profile is the given lines.
        WritePluginFile("COM.ini", std::string("[COM]\nAircraft1=Radio\n") +
                                       (preselected ? "LastSelection=1\n" : "") + "[Aircraft1]\n" +
                                       profileLines);
        // The COM panel reports version 2.5 and answers on COM1.
        panel = &AddPanel(1, "COM", "2.5");
        EXPECT_EQ(StartPlugin(), 1);
        CUiDialog* dialog = Connect();
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            Paint(dialog);
        UiFakeSnapshot s = UiFakeRead(dialog);
        // A preselected profile is read at start-up, so Load FS Module must already be enabled.
        EXPECT_TRUE(s.Enabled(IDC_LOAD_MODULE) || !preselected) << s.title;
        return dialog;
    }
    PanelEmulator* panel = nullptr;
};

TEST_F(PanelDialog, FindsItsPanelPicksAProfileAndRelaysThroughTheComTestModule) {
    CUiDialog* dialog = StartWithProfile(
        std::string("Module=") + KSV2_COM_TEST_MODULE + "\nUpdateTime=100\n", false);
    UiFakeSnapshot s = UiFakeRead(dialog);
    EXPECT_EQ(s.title, "Kestov2-COM");
    EXPECT_EQ(s.Text(IDC_PANEL_TYPE), "COM");
    EXPECT_EQ(s.Text(IDC_PANEL_VERSION), "2.5");
    // The port list has 100 entries, with index 1 selected for the panel found on COM1, and it is
    // locked once a panel was found.
    EXPECT_EQ(s.Control(IDC_PORT).items.size(), 100u);
    EXPECT_EQ(s.Control(IDC_PORT).selection, 1);
    EXPECT_FALSE(s.Enabled(IDC_PORT));
    EXPECT_EQ(s.Control(IDC_AIRCRAFT).items, (std::vector<std::string>{"Radio"}));
    EXPECT_FALSE(s.Enabled(IDC_LOAD_MODULE)) << "no LastSelection: nothing read yet";
    EXPECT_EQ(ReadPluginFile("Kestov2.ini"), "[Port]\r\nCOM1=COM\r\n")
        << "the port is remembered beside the plug-in";
    EXPECT_EQ(WorkingFolder(), root_) << "the simulator's working folder is given back";

    // Picking the only aircraft writes LastSelection into COM.ini and reads the profile, which
    // enables loading and sets the poll interval.
    ASSERT_TRUE(UiFakePickListItem(dialog, IDC_AIRCRAFT, 0));
    EXPECT_NE(ReadPluginFile("COM.ini").find("LastSelection=1"), std::string::npos);
    EXPECT_TRUE(UiFakeRead(dialog).Enabled(IDC_LOAD_MODULE));
    EXPECT_EQ(PanelLinks[0].link.pollInterval.load(), 300) << "UpdateTime 100 polls every 300";

    ASSERT_TRUE(UiFakeClick(dialog, IDC_LOAD_MODULE));
    EXPECT_TRUE(UiFakeMessageBoxes().empty()) << UiFakeMessageBoxes()[0].text;
    s = UiFakeRead(dialog);
    EXPECT_TRUE(s.minimized) << "no test flag set";
    EXPECT_FALSE(s.Enabled(IDC_LOAD_MODULE));
    EXPECT_EQ(WorkingFolder(), root_);

    // before counts the frames the load produced, so each wait below looks only at later frames.
    std::size_t before = panel->Frames().size();
    EXPECT_EQ(FramesOf(*panel), (std::vector<std::string>{"CMDRST", "CMDCON", "CMDFUN", "CMDVER"}))
        << "no presets";
    // The panel's COM1ON must come back as COMX8888 through the module and the link.
    panel->Send("COM1ON");
    EXPECT_GE(panel->WaitForRecord("COMX8888", 10000, before), 0);
    panel->Send("NAVX");
    EXPECT_GE(panel->WaitForRecord("NAVX8888", 10000, before), 0);

    StopPlugin();
    // The stop sends CMDRST as the last frame.
    EXPECT_EQ(FramesOf(*panel).back(), "CMDRST");
    EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
}

TEST_F(PanelDialog, NoPanelAnywhere) {
    // No panel was added, so the search finds none and the dialog asks for a manual port.
    ASSERT_EQ(StartPlugin(), 1);
    CUiDialog* dialog = Connect();
    ASSERT_NE(dialog, nullptr);
    Paint(dialog);
    UiFakeSnapshot s = UiFakeRead(dialog);
    EXPECT_EQ(s.title, "Kestov2-Set COMx Manually");
    EXPECT_EQ(s.Text(IDC_PANEL_TYPE), "N/A");
    EXPECT_EQ(s.Text(IDC_PANEL_VERSION), "N/A");
    EXPECT_EQ(s.Text(IDC_AIRCRAFT), "Select Aircraft");
    // A second paint must not redo the start-up; the port list still has 100 entries.
    Paint(dialog);
    EXPECT_EQ(UiFakeRead(dialog).Control(IDC_PORT).items.size(), 100u)
        << "the start-up runs at the first paint only";
}

TEST_F(PanelDialog, ASecondConnectStopsTheFirstLinkAndEmptiesBothQueues) {
    CUiDialog* first = StartWithProfile(ScriptedProfile());
    ASSERT_TRUE(UiFakeClick(first, IDC_LOAD_MODULE));
    std::size_t before = panel->Frames().size();
    panel->Send("COM1ON");
    ASSERT_GE(panel->WaitForRecord("COMX8888", 10000, before), 0);

    for (int i = 0; i < 20; ++i) // two tenths of a second of work for the writer
        QueueForPanel(PanelLinks[0].link, "FILL");
    CUiDialog* second = Connect();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    // When the second Connect returns, the first link's threads are joined and both its queues
    // drained, yet its port stays open.
    EXPECT_TRUE(AllThreadsJoined());
    EXPECT_TRUE(QueueEmpty(PanelLinks[0].link.txQueue));
    EXPECT_TRUE(QueueEmpty(PanelLinks[0].link.rxQueue));
    EXPECT_TRUE(PanelLinks[0].link.panelPort.IsOpen()) << "the first record keeps its port";
    EXPECT_EQ(CurrentPanel, 1);

    Paint(second);
    EXPECT_EQ(UiFakeRead(second).title, "Kestov2-Set COMx Manually")
        << "the only panel's port is still held by the first record";
    // Clicking the first dialog's test box changes only record 0's flag.
    ASSERT_TRUE(UiFakeClick(first, IDC_TEST));
    EXPECT_TRUE(PanelLinks[0].link.testDisplay.load()) << "the first dialog acts on its record";
    EXPECT_FALSE(PanelLinks[1].link.testDisplay.load());
}

TEST_F(PanelDialog, TheCloseCommandHidesTheDialogAndTheLinkRunsOn) {
    CUiDialog* dialog = StartWithProfile(ScriptedProfile());
    ASSERT_TRUE(UiFakeClick(dialog, IDC_LOAD_MODULE));
    ASSERT_TRUE(UiFakeSysCommand(dialog, kSysClose)); // Esc and Alt+F4 come to the same
    UiFakeSnapshot s = UiFakeRead(dialog);
    // The close command hides the window but keeps it, and the link goes on relaying.
    EXPECT_TRUE(s.hasWindow);
    EXPECT_FALSE(s.shown);
    std::size_t before = panel->Frames().size();
    panel->Send("COM1ON");
    EXPECT_GE(panel->WaitForRecord("COMX8888", 10000, before), 0);
}

TEST_F(PanelDialog, ACmdExitReplyGoesToThePanelAndHidesTheDialog) {
    CUiDialog* dialog = StartWithProfile(ScriptedProfile());
    ASSERT_TRUE(UiFakeClick(dialog, IDC_LOAD_MODULE));
    std::size_t before = panel->Frames().size();
    // SIMGONE from the panel leads to CMDEXIT back to it; the hiding is polled with Eventually, as
    // it need not be done when the record arrives.
    panel->Send("SIMGONE");
    EXPECT_GE(panel->WaitForRecord("CMDEXIT", 10000, before), 0);
    EXPECT_TRUE(Eventually([&] { return !UiFakeRead(dialog).shown; }));
    EXPECT_TRUE(UiFakeRead(dialog).hasWindow);
    panel->Send("COM1ON");
    EXPECT_GE(panel->WaitForRecord("COMX8888", 10000, before), 0) << "the link runs on";
}

TEST_F(PanelDialog, LoadFailuresFreeTheLibrariesAndTheSimulatorRunsOn) {
    // The cases: a missing vendor library, a missing module library, a module library the loader
    // rejects for a missing function, and init answering 'f'.
    const struct {
        std::string profile;
        const char* init;
        const char* message;
        const char* caption;
    } cases[] = {
        {"ModuleEx=./no-such-vendor.so\n" + ScriptedProfile(), "t",
         "Load Vendor Module (DLL) Error\nRestart Kestov2", "Load FS Module"},
        {"Module=./no-such-module.so\n", "t", "Load FS Module (DLL) Error\nRestart Kestov2",
         "Load FS Module"},
        {std::string("ModuleEx=") + KSV2_SCRIPTED_MODULE +
             "\nModule=" + KSV2_SCRIPTED_MODULE_NO_CLOSE + "\n",
         "t", "Function \"FP_CMD\" NOT Found!\nRestart Kestov2", "Load FS Module"},
        {ScriptedProfile(), "f",
         "You're trying to load Flight Simulator module.\nRun Flight Simulator first.", "Kestov2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case starts from a fresh bench by tearing down and setting up again; the fixture
        // tears down the last one. Scripting after SetUp replaces its default "t".
        TearDown();
        SetUp();
        ScriptModule(c.init);
        CUiDialog* dialog = StartWithProfile(c.profile);
        ASSERT_TRUE(UiFakeClick(dialog, IDC_LOAD_MODULE));
        std::vector<UiFakeMessageBox> boxes = UiFakeMessageBoxes();
        // Each failure shows exactly one Stop box, owned by the panel dialog.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
        EXPECT_EQ(boxes[0].ownerTemplateId, IDD_PANEL);

        // After the failure the binding holds no library and no close function, and the link has
        // no command function.
        const ModuleBinding& m = PanelLinks[0].session.module;
        EXPECT_EQ(m.moduleExLibrary, nullptr);
        EXPECT_EQ(m.moduleLibrary, nullptr);
        EXPECT_EQ(m.closeFpCmd, nullptr);
        EXPECT_EQ(PanelLinks[0].link.fpCmd.load(), nullptr);
        UiFakeSnapshot s = UiFakeRead(dialog);
        EXPECT_TRUE(s.hasWindow);
        EXPECT_TRUE(s.Enabled(IDC_LOAD_MODULE)) << "the user may try again";
        EXPECT_FALSE(s.minimized);
        // When init answered 'f', the module was initialised once and closed once.
        if (c.init[0] == 'f') {
            EXPECT_NE(ModuleState().find("init=1 close=1"), std::string::npos);
        }
        // Test mode still sends raw text: head ABC and tail 12 go out as one record, ABC12.
        ASSERT_TRUE(UiFakeClick(dialog, IDC_TEST));
        UiFakeTypeText(dialog, IDC_TX_HEAD, "ABC");
        UiFakeTypeText(dialog, IDC_TX_TAIL, "12");
        ASSERT_TRUE(UiFakeClick(dialog, IDC_SEND_TEST));
        EXPECT_GE(panel->WaitForRecord("ABC12", 10000), 0) << "the link runs on";
        // A new Connect still opens another dialog.
        EXPECT_NE(Connect(), dialog) << "the plug-in goes on";
    }
}

TEST_F(PanelDialog, TwoDialogsNeverRunOneModuleLibrary) {
    // A NAV panel on COM2 whose profile names the same scripted module.
    WritePluginFile("NAV.ini",
                    "[NAV]\nAircraft1=Nav\nLastSelection=1\n[Aircraft1]\n" + ScriptedProfile());
    AddPanel(2, "NAV");
    CUiDialog* first = StartWithProfile(ScriptedProfile());
    ASSERT_TRUE(UiFakeClick(first, IDC_LOAD_MODULE));
    CUiDialog* second = Connect();
    ASSERT_NE(second, nullptr);
    Paint(second);
    ASSERT_EQ(UiFakeRead(second).title, "Kestov2-NAV");
    ASSERT_TRUE(UiFakeClick(second, IDC_LOAD_MODULE));
    // The second load is refused with one box; init ran once and only record 0 holds the library.
    std::vector<UiFakeMessageBox> boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "FS Module (DLL) is in use by another panel.\nLoad it for one panel only.");
    EXPECT_NE(ModuleState().find("init=1 close=0"), std::string::npos) << "no second init";
    EXPECT_EQ(PanelLinks[1].session.module.moduleLibrary, nullptr);
    EXPECT_NE(PanelLinks[0].session.module.moduleLibrary, nullptr);
}

TEST_F(PanelDialog, StopSendsCmdrstLastAndEndsEverything) {
    CUiDialog* dialog = StartWithProfile(ScriptedProfile());
    ASSERT_TRUE(UiFakeClick(dialog, IDC_LOAD_MODULE));
    // Waits until the module's state shows DSPALL, a sign the link's polls reached it, before
    // stopping.
    ASSERT_TRUE(Eventually([&] { return ModuleState().find("DSPALL") != std::string::npos; }))
        << "polls reach the module";
    StopPlugin();
    EXPECT_EQ(FramesOf(*panel).back(), "CMDRST");
    EXPECT_TRUE(AllThreadsJoined());
    // Every record, used or not, must end with its port closed, its library freed and no dialog.
    for (CPanelLink& record : PanelLinks) {
        EXPECT_FALSE(record.link.panelPort.IsOpen());
        EXPECT_EQ(record.session.module.moduleLibrary, nullptr);
        EXPECT_EQ(record.dialog, nullptr);
    }
    EXPECT_NE(ModuleState().find("init=1 close=1"), std::string::npos);
    EXPECT_TRUE(UiFakeWaitForNoDialog(IDD_PANEL));
    EXPECT_EQ(XplmFakeFlightLoopCount(), 0);
    EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
}

} // namespace
