// The module host: load failures, the retry timer, a refused start.
#include "hub_fixture.h"
#include "resource.h"

namespace {

// A found "COM" panel on COM1 whose profile 1 has the given lines and is picked at start.
class ModuleHost : public HubBench {
  protected:
    // LastSelection=1 picks profile 1 at start and retry writes Retry as yes or no; profileLines
    // fill the Aircraft1 section.
    PanelEmulator& StartWithProfile(const std::string& profileLines, bool retry) {
        WriteFile("COM.ini", std::string("[COM]\nAircraft1=Radio\nLastSelection=1\nRetry=") +
                                 (retry ? "yes" : "no") + "\n[Aircraft1]\n" + profileLines);
        PanelEmulator& panel = AddPanel(1, "COM");
        StartHub();
        return panel;
    }
};

TEST_F(ModuleHost, LoadFailuresTellTheUserAndEndTheHub) {
    const struct {
        std::string profile;
        const char* message;
    } cases[] = {
        {"Module=./no-such-module.so\n", "Load FS Module (DLL) Error\nRestart Kestov2"},
        {"ModuleEx=./no-such-vendor.so\n" + ScriptedModuleProfile(),
         "Load Vendor Module (DLL) Error\nRestart Kestov2"},
        {std::string("Module=") + KSV2_SCRIPTED_MODULE_NO_CLOSE + "\n",
         "Function \"FP_CMD\" NOT Found!\nRestart Kestov2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case needs a fresh bench: TearDown joins the ended hub, and SetUp gives a new
        // directory and a reset fake UI, so the message box list holds only this case's box.
        TearDown();
        SetUp();
        StartWithProfile(c.profile, true);
        ASSERT_TRUE(WaitForHubEnd()) << "the hub ends after the message";
        std::vector<UiFakeMessageBox> boxes = UiFakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, "Load FS Module");
        EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    }
}

TEST_F(ModuleHost, RefusedStartWithoutRetryUnloadsAndLeavesLoadEnabled) {
    // The only init call answers not ready.
    ScriptModule("f");
    StartWithProfile(ScriptedModuleProfile(), false);
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_LOAD_MODULE));
    std::vector<UiFakeMessageBox> boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "You're trying to load Flight Simulator module.\nRun Flight Simulator first.");
    EXPECT_EQ(boxes[0].caption, "Kestov2");
    // The refused init is followed by exactly one close.
    EXPECT_NE(ModuleState().find("init=1 close=1"), std::string::npos);
    UiFakeSnapshot s = Read();
    EXPECT_TRUE(s.Enabled(IDC_LOAD_MODULE));
    EXPECT_TRUE(s.Enabled(IDC_AIRCRAFT));
    EXPECT_FALSE(s.minimized);
}

TEST_F(ModuleHost, RetryTimerStartsTheModuleOnItsThirdTick) {
    // Script: the start-up init and the first two timer ticks answer not ready, the third tick
    // answers ready.
    ScriptModule("ffft");
    PanelEmulator& panel = StartWithProfile(ScriptedModuleProfile("FastRotate=T\n"), true);
    UiFakeSnapshot s = Read();
    // After the refused start the retry timer runs at 5000 ms, the load button and aircraft list
    // are disabled, and no message is shown.
    EXPECT_EQ(s.timers.count(kRetryTimer), 1u);
    EXPECT_EQ(s.timers[kRetryTimer], 5000u);
    EXPECT_FALSE(s.Enabled(IDC_LOAD_MODULE));
    EXPECT_FALSE(s.Enabled(IDC_AIRCRAFT));
    EXPECT_TRUE(UiFakeMessageBoxes().empty());

    // This record arrives before the module has started, and the check after two ticks shows it
    // never reaches FP_CMD.
    panel.Send("COM1ON");
    ASSERT_TRUE(UiFakeFireTimer(dialog_, kRetryTimer));
    ASSERT_TRUE(UiFakeFireTimer(dialog_, kRetryTimer));
    EXPECT_EQ(ModuleState().find("records=COM1ON"), std::string::npos)
        << "no record reaches a module that is not started";
    ASSERT_TRUE(UiFakeFireTimer(dialog_, kRetryTimer));
    s = Read();
    // Starting on the third tick stops the timer and minimizes the dialog, and CMDFR then reaches
    // the panel.
    EXPECT_EQ(s.timers.count(kRetryTimer), 0u);
    EXPECT_TRUE(s.minimized);
    ASSERT_GE(panel.WaitForRecord("CMDFR", 10000), 0);

    std::size_t before = panel.Frames().size();
    panel.Send("COM1ON");
    // The started module answers COM1ON with COMX8888, and its log shows the DSPALL polls.
    EXPECT_GE(panel.WaitForRecord("COMX8888", 10000, before), 0);
    EXPECT_TRUE(WaitForModuleState("DSPALL"));
}

TEST_F(ModuleHost, UncheckingRetryUnloadsAtTheNextFailedTick) {
    ScriptModule("fff");
    StartWithProfile(ScriptedModuleProfile(), true);
    ASSERT_TRUE(UiFakeFireTimer(dialog_, kRetryTimer));
    // Start-up and one tick: two refused inits and no close yet.
    EXPECT_NE(ModuleState().find("init=2 close=0"), std::string::npos);
    // Unchecks Retry, which was on from the profile.
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_RETRY));
    ASSERT_TRUE(UiFakeFireTimer(dialog_, kRetryTimer));
    // The next refused init is now followed by a close, and the timer is stopped.
    EXPECT_NE(ModuleState().find("init=3 close=1"), std::string::npos);
    UiFakeSnapshot s = Read();
    EXPECT_EQ(s.timers.count(kRetryTimer), 0u);
    EXPECT_TRUE(s.Enabled(IDC_LOAD_MODULE));
    EXPECT_TRUE(s.Enabled(IDC_AIRCRAFT));
}

} // namespace
