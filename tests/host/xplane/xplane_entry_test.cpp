// The plug-in's entry points and menu against the in-memory simulator.
#include "xplane_bench.h"

#include "panel_dlg.h"
#include "plugin_entry.h"
#include "resource.h"
#include "xplm_fake.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// Start, enable and a message are called directly on the main thread, not through StartPlugin, to
// keep the three text buffers; started_ is set by hand so TearDown stops the plug-in.
TEST_F(XplaneBench, StartFillsTheTextsBuildsTheMenuAndRegistersTheCallback) {
    char name[kXplmPluginTextSize], signature[kXplmPluginTextSize],
        description[kXplmPluginTextSize];
    int started = 0, enabled = 0;
    OnMain([&] {
        XplmFakeClearCalls();
        started = XPluginStart(name, signature, description);
        enabled = XPluginEnable();
        // The message adds no simulator call: the list checked below ends at the loop
        // registration.
        XPluginReceiveMessage(7, 101, nullptr);
    });
    started_ = true;
    EXPECT_EQ(started, 1);
    EXPECT_EQ(enabled, 1);
    EXPECT_STREQ(name, "Kestov");
    EXPECT_STREQ(signature, "kestov.panel");
    EXPECT_STREQ(description, "Kestov/Parvane");
    // The order matters: the dataref lookup comes first, then the menus, and the flight loop is
    // registered last.
    EXPECT_EQ(
        XplmFakeCalls(),
        (Lines{"find \"sim/cockpit/radios/nav1_freq_hz\" found", "plugins-menu",
               "append \"Plugins\" \"Parvane\" ref=0 index=0", "plugins-menu",
               "create \"Kestov2\" parent=\"Plugins\" item=0",
               "append \"Kestov2\" \"Connect\" ref=1 index=0",
               "append \"Kestov2\" \"Reset\" ref=2 index=1",
               "append \"Kestov2\" \"Load KeyMap\" ref=3 index=2", "register-loop interval=0"}));
    EXPECT_EQ(XplmFakeMenuItems("Kestov2"), (Lines{"Connect", "Reset", "Load KeyMap"}));
    EXPECT_EQ(XplmFakeFlightLoopCount(), 1);
    int called = -1;
    OnMain([&] { called = XplmFakeRunFlightLoop(1.0f); });
    EXPECT_EQ(called, 0) << "registered with interval 0: never scheduled";

    OnMain([] {
        XplmFakeChooseMenuItem("Kestov2", "Reset");
        XplmFakeChooseMenuItem("Kestov2", "Load KeyMap");
    });
    // A wait of 50 that ends with no panel dialog shows that neither item opens one.
    EXPECT_EQ(UiFakeWaitForDialog(IDD_PANEL, 50), nullptr) << "Reset and Load KeyMap do nothing";

    StopPlugin();
    EXPECT_EQ(XplmFakeFlightLoopCount(), 0);
    // Zero means every simulator call in the test came from the main thread.
    EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
}

TEST_F(XplaneBench, StartWithoutTheNav1DatarefAnswers0AndLeavesNothingRegistered) {
    OnMain([] {
        XplmFakeRemove(kNav1FreqDataRef);
        XplmFakeClearCalls();
    });
    // Start answers 0, so StartPlugin neither enables nor sets started_, and TearDown does not
    // stop it.
    EXPECT_EQ(StartPlugin(), 0);
    EXPECT_EQ(XplmFakeCalls(), (Lines{"find \"sim/cockpit/radios/nav1_freq_hz\" missing"}));
    // Only the lookup ran: the Plugins menu exists in the fake but holds no item.
    EXPECT_EQ(XplmFakeMenus(), (Lines{"Plugins"}));
    EXPECT_TRUE(XplmFakeMenuItems("Plugins").empty());
    EXPECT_EQ(XplmFakeFlightLoopCount(), 0);
}

TEST_F(XplaneBench, TenConnectsGiveTenDialogsAtTheCornerAndTheEleventhNone) {
    ASSERT_EQ(StartPlugin(), 1);
    std::vector<CUiDialog*> dialogs;
    // Each Connect must give a new dialog, shown at the top-left corner and stored in the matching
    // PanelLinks record.
    for (int i = 0; i < kPanelLinkCount; ++i) {
        CUiDialog* dialog = Connect();
        ASSERT_NE(dialog, nullptr) << i;
        EXPECT_TRUE(std::find(dialogs.begin(), dialogs.end(), dialog) == dialogs.end());
        dialogs.push_back(dialog);
        UiFakeSnapshot s = UiFakeRead(dialog);
        EXPECT_TRUE(s.shown);
        EXPECT_EQ(s.left, 0);
        EXPECT_EQ(s.top, 0);
        EXPECT_EQ(static_cast<CUiDialog*>(PanelLinks[i].dialog), dialog);
    }
    EXPECT_EQ(CurrentPanel, kPanelLinkCount - 1);
    // With every record used, Connect opens nothing and returns the newest existing dialog,
    // leaving CurrentPanel on the last record.
    EXPECT_EQ(Connect(), dialogs.back()) << "no eleventh dialog";
    EXPECT_EQ(CurrentPanel, kPanelLinkCount - 1);

    StopPlugin();
    EXPECT_TRUE(UiFakeWaitForNoDialog(IDD_PANEL)) << "stop destroys every dialog";
    for (const CPanelLink& record : PanelLinks)
        EXPECT_EQ(record.dialog, nullptr);
    EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
}

} // namespace
