// The headless dialog as the hub relies on it: posted texts and closes from other
// threads, the end of the modal loop (close, quit, Esc and Enter), nested dialogs, timers,
// combo boxes, clicks and painting.
#include "ui_fake.h"
#include "ui_test_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace {
// Control ids of the fake template that SetUp declares. kDefault is declared only by the Enter
// test. The ids show up as plain numbers in the log strings, such as "command 1008 768".
constexpr int kEdit = 1008;
constexpr int kOtherEdit = 1006;
constexpr int kCheck = 1005;
constexpr int kButton = 1004;
constexpr int kCombo = 1013;
constexpr int kStatic = 1020;
constexpr int kDefault = 1030;

// Each test starts from a reset fake that has the six-control template under kTestTemplate, and
// the fake is reset again afterwards, so templates, queues and logs never carry over into the next
// test.
class HeadlessDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        UiFakeReset();
        UiFakeTemplate t;
        // Each control gives its id, kind, initial text (nullptr for none) and whether it is
        // enabled. Only kButton starts disabled, which the click test relies on.
        t.controls = {{kEdit, UiFakeControlKind::Edit, nullptr, true},
                      {kOtherEdit, UiFakeControlKind::Edit, nullptr, true},
                      {kCheck, UiFakeControlKind::CheckBox, "", true},
                      {kButton, UiFakeControlKind::PushButton, "Load", false},
                      {kCombo, UiFakeControlKind::ComboBox, nullptr, true},
                      {kStatic, UiFakeControlKind::Static, "Port:", true}};
        UiFakeSetTemplate(kTestTemplate, t);
    }
    void TearDown() override { UiFakeReset(); }

    // Waits for the test dialog's loop; fails the test when it does not come.
    CUiDialog* Running(int templateId = kTestTemplate) {
        // Returns null after the failed expectation, so the caller's ASSERT_TRUE stops the test;
        // ModalRun's destructor then quits the loop.
        CUiDialog* d = UiFakeWaitForDialog(templateId);
        EXPECT_NE(d, nullptr) << "dialog " << templateId << " did not come up";
        return d;
    }
};

// The handlers append to log on the dialog thread, so the copy is made there rather than racing
// with the loop.
std::vector<std::string> LogOf(TestDialog& d) {
    std::vector<std::string> copy;
    UiRunOnDialogThread(&d, [&] { copy = d.log; });
    return copy;
}
} // namespace

TEST_F(HeadlessDialog, TemplateDeclarationAppliesAtCreation) {
    TestDialog d;
    ModalRun run(d);
    ASSERT_TRUE(Running());
    UiFakeSnapshot s = UiFakeRead(&d);
    EXPECT_TRUE(s.hasWindow);
    EXPECT_EQ(s.Text(kButton), "Load");
    EXPECT_FALSE(s.Enabled(kButton));
    EXPECT_EQ(s.Text(kStatic), "Port:");
    EXPECT_TRUE(s.Enabled(4711)) << "a control nobody touched reads as the defaults";
    d.PostClose();
    EXPECT_EQ(run.Join(), kIdCancel);
    EXPECT_FALSE(d.HasWindow());
}

TEST_F(HeadlessDialog, PostedTextsArriveOnTheUiThreadAndTheLatestWins) {
    TestDialog d;
    ModalRun run(d);
    ASSERT_TRUE(Running());
    // A thousand texts go to the same edit, and only the latest per control is kept, so "999" must
    // show. The 40-character text to the other edit comes back cut to 31 characters.
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i)
            d.PostItemText(kEdit, std::to_string(i).c_str());
        d.PostItemText(kOtherEdit, "0123456789012345678901234567890123456789");
    });
    worker.join();
    UiFakeSnapshot s = UiFakeRead(&d); // posted texts go before the test's actions
    EXPECT_EQ(s.Text(kEdit), "999");
    EXPECT_EQ(s.Text(kOtherEdit), "0123456789012345678901234567890");
    std::thread::id commandThread;
    // lastCommandThread is written on the dialog thread, so it is read there, as LogOf does.
    UiRunOnDialogThread(&d, [&] { commandThread = d.lastCommandThread; });
    EXPECT_NE(commandThread, worker.get_id()) << "the edit's change notice came from the worker";
    d.PostClose();
    run.Join();
}

TEST_F(HeadlessDialog, PostCloseEndsDoModalThroughOnSysCommandAsCancel) {
    TestDialog d;
    ModalRun run(d);
    ASSERT_TRUE(Running());
    std::thread([&] {
        d.PostItemText(kEdit, "last");
        d.PostClose();
    }).join();
    EXPECT_EQ(run.Join(), kIdCancel);
    // "init" comes from OnInitDialog, then the edit's change notice, then the close as a system
    // command, which the default handling turns into command 2 with notification 0.
    std::vector<std::string> expected = {"init", "command 1008 768", "syscmd 0xF060",
                                         "command 2 0"};
    EXPECT_EQ(d.log, expected) << "the text first, then the close as the Cancel command";
}

TEST_F(HeadlessDialog, ADialogThatIgnoresTheCloseStays) {
    TestDialog d;
    // With ignoreClose set, TestDialog's OnSysCommand returns before the default handling for the
    // close, so no Cancel follows and the loop keeps running.
    d.ignoreClose = true;
    ModalRun run(d);
    CUiDialog* running = Running();
    d.PostClose();
    ASSERT_TRUE(UiFakeRead(running).hasWindow);
    // The dialog is ended on its own thread, and DoModal returns the value passed to EndDialog.
    ASSERT_TRUE(UiRunOnDialogThread(&d, [&] { d.EndDialog(kIdOk); }));
    EXPECT_EQ(run.Join(), kIdOk);
}

TEST_F(HeadlessDialog, EnterAndEscSwallowedByPreTranslateKeyDownDoNothing) {
    TestDialog d;
    d.swallowEnterAndEsc = true;
    ModalRun run(d);
    ASSERT_TRUE(Running());
    // The swallowed flag reports whether PreTranslateKeyDown took the key. Both keys stop there,
    // so the window stays and the log keeps only "init".
    for (int key : {kKeyEscape, kKeyReturn}) {
        bool swallowed = false;
        ASSERT_TRUE(UiFakePressKey(&d, key, &swallowed));
        EXPECT_TRUE(swallowed) << key;
    }
    EXPECT_TRUE(UiFakeRead(&d).hasWindow);
    EXPECT_EQ(LogOf(d), std::vector<std::string>{"init"});
    d.PostClose();
    EXPECT_EQ(run.Join(), kIdCancel);
}

TEST_F(HeadlessDialog, EnterAndEscNotSwallowedEndTheDialogAsTheSystemDoes) {
    struct Case {
        int key;
        bool declareDefault;
        int result;
    };
    // Esc ends the dialog as Cancel. Enter without a default button ends it as OK. Enter with a
    // DefPushButton declared sends that button's command instead, and the test then ends the
    // dialog with the button's id.
    for (const Case& c : {Case{kKeyEscape, false, kIdCancel}, Case{kKeyReturn, false, kIdOk},
                          Case{kKeyReturn, true, kDefault}}) {
        // Each case replaces SetUp's template. Without the default button the template has no
        // controls.
        UiFakeTemplate t;
        if (c.declareDefault)
            t.controls = {{kDefault, UiFakeControlKind::DefPushButton, "Go", true}};
        UiFakeSetTemplate(kTestTemplate, t);
        TestDialog d;
        ModalRun run(d);
        ASSERT_TRUE(Running());
        ASSERT_TRUE(UiFakePressKey(&d, c.key));
        if (c.result == kDefault) {
            // The default button's command reached the dialog; its own handler would end it.
            EXPECT_EQ(LogOf(d).back(), "command 1030 0");
            UiRunOnDialogThread(&d, [&] { d.EndDialog(kDefault); });
        }
        EXPECT_EQ(run.Join(), c.result) << "key " << c.key;
    }
}

TEST_F(HeadlessDialog, PostQuitEndsTheNestedAndTheOuterLoop) {
    TestDialog main;
    TestDialog about(kTestTemplate + 1);
    std::atomic<int> aboutResult{0};
    // System command 0x10 is this test's trigger. The handler blocks in the nested about.DoModal
    // on main's thread, and it returns true so the default handling is skipped.
    main.onSysCommand = [&](TestDialog& self, unsigned command) {
        if (command != 0x10)
            return false;
        aboutResult = about.DoModal(&self);
        return true;
    };
    ModalRun run(main);
    ASSERT_TRUE(Running());
    // The action returns once the About box's loop runs, though its handler goes on.
    ASSERT_TRUE(UiFakeSysCommand(&main, 0x10));
    ASSERT_TRUE(Running(kTestTemplate + 1));
    EXPECT_FALSE(UiFakeRead(&main).windowEnabled) << "the owner is disabled under a modal box";
    EXPECT_FALSE(UiFakeClick(&main, kCheck)) << "a disabled window takes no clicks";
    // A single quit from another thread ends the About loop first, which returns Cancel into the
    // handler, and then main's loop, which also returns Cancel.
    std::thread([&] { main.PostQuit(); }).join();
    EXPECT_EQ(run.Join(), kIdCancel);
    EXPECT_EQ(aboutResult, kIdCancel);
    EXPECT_FALSE(about.HasWindow());

    // The quit is spent: the next dialog on a thread runs normally.
    TestDialog again;
    ModalRun second(again);
    ASSERT_TRUE(Running());
    EXPECT_TRUE(UiFakeRead(&again).hasWindow);
    again.PostClose();
    EXPECT_EQ(second.Join(), kIdCancel);
}

TEST_F(HeadlessDialog, QuitPostedDuringInitDialogEndsTheLoopAtOnce) {
    TestDialog d;
    d.onInit = [](TestDialog& self) { self.PostQuit(); }; // a load failure at start-up
    // DoModal runs on the test thread here. The quit posted during OnInitDialog ends the loop at
    // once, with Cancel.
    EXPECT_EQ(d.DoModal(), kIdCancel);
}

TEST_F(HeadlessDialog, TimersFireOnlyWhileSet) {
    TestDialog d;
    // Without real-time timers nothing fires by itself. UiFakeFireTimer runs the handler only for
    // a timer that is set, so after KillTimer the log holds a single "timer 1".
    d.onInit = [](TestDialog& self) { self.SetTimer(1, 5000); };
    ModalRun run(d);
    ASSERT_TRUE(Running());
    EXPECT_EQ(UiFakeRead(&d).timers, (std::map<unsigned, unsigned>{{1, 5000}}));
    EXPECT_TRUE(UiFakeFireTimer(&d, 1));
    EXPECT_FALSE(UiFakeFireTimer(&d, 2)) << "timer 2 was never set";
    UiRunOnDialogThread(&d, [&] { d.KillTimer(1); });
    EXPECT_FALSE(UiFakeFireTimer(&d, 1));
    EXPECT_EQ(LogOf(d), (std::vector<std::string>{"init", "timer 1"}));
    d.PostClose();
    run.Join();
}

TEST_F(HeadlessDialog, RealTimeTimersFireByThemselves) {
    // The fake now fires set timers on its own. Timer 3, set to 5 ms, must reach the log three
    // times.
    UiFakeSetRealTimeTimers(true);
    TestDialog d;
    d.onInit = [](TestDialog& self) { self.SetTimer(3, 5); };
    ModalRun run(d);
    ASSERT_TRUE(Running());
    bool ticked = false;
    // Polls up to 6000 times with 10 ms sleeps, which is about a minute, and leaves as soon as
    // three ticks are counted.
    for (int i = 0; i < 6000 && !ticked; ++i) { // an event wait with a generous deadline
        std::vector<std::string> log = LogOf(d);
        ticked = std::count(log.begin(), log.end(), "timer 3") >= 3;
        if (!ticked)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ticked);
    d.PostClose();
    run.Join();
}

TEST_F(HeadlessDialog, ComboBoxListOperations) {
    TestDialog d;
    ModalRun run(d);
    ASSERT_TRUE(Running());
    UiRunOnDialogThread(&d, [&] {
        // ListAdd returns the new item's index in order of adding, and -1 for a control that has
        // no list.
        EXPECT_EQ(d.ListAdd(kCombo, "AUTO"), 0);
        EXPECT_EQ(d.ListAdd(kCombo, "COM1"), 1);
        EXPECT_EQ(d.ListAdd(kCombo, "COM12345"), 2);
        EXPECT_EQ(d.ListAdd(kStatic, "x"), -1) << "a static has no list";
        EXPECT_EQ(d.ListCount(kCombo), 3);
        d.ListSelect(kCombo, 1);
        EXPECT_EQ(d.ListSelection(kCombo), 1);
        // Six bytes hold five characters and the terminator. "COM1" fits and returns 4, while item
        // 2, "COM12345", is cut to "COM12" and returns 5. Index 3 is past the three items and
        // gives -1.
        char text[6];
        EXPECT_EQ(d.GetItemText(kCombo, text, sizeof text), 4);
        EXPECT_STREQ(text, "COM1") << "a combo box shows its selection";
        EXPECT_EQ(d.ListItemText(kCombo, 2, text, sizeof text), 5);
        EXPECT_STREQ(text, "COM12");
        EXPECT_EQ(d.ListItemText(kCombo, 3, text, sizeof text), -1);
        d.SetItemText(kCombo, "Select Aircraft"); // the prompt keeps the selection
        EXPECT_EQ(d.ListSelection(kCombo), 1);
        // Selecting past the end clears the selection to -1 rather than keeping item 1.
        d.ListSelect(kCombo, 7);
        EXPECT_EQ(d.ListSelection(kCombo), -1);
    });
    // A user-style pick of an existing item selects it and sends the command logged below. Index 3
    // does not exist and is refused.
    EXPECT_TRUE(UiFakePickListItem(&d, kCombo, 2));
    EXPECT_FALSE(UiFakePickListItem(&d, kCombo, 3));
    UiFakeSnapshot s = UiFakeRead(&d);
    EXPECT_EQ(s.Control(kCombo).items, (std::vector<std::string>{"AUTO", "COM1", "COM12345"}));
    EXPECT_EQ(s.Control(kCombo).selection, 2);
    EXPECT_EQ(s.Text(kCombo), "COM12345");
    EXPECT_EQ(LogOf(d).back(), "command 1013 1");
    UiRunOnDialogThread(&d, [&] {
        d.ListReset(kCombo);
        EXPECT_EQ(d.ListCount(kCombo), 0);
        EXPECT_EQ(d.ListSelection(kCombo), -1);
    });
    d.PostClose();
    run.Join();
}

TEST_F(HeadlessDialog, ClicksToggleCheckBoxesAndDisabledControlsRefuseThem) {
    TestDialog d;
    ModalRun run(d);
    ASSERT_TRUE(Running());
    // Each click toggles the check box and logs a click command. kButton refuses clicks until
    // EnableItem, and typing into the edit logs its change notice, which together give the five
    // log entries below.
    EXPECT_TRUE(UiFakeClick(&d, kCheck));
    EXPECT_TRUE(UiFakeRead(&d).Checked(kCheck));
    EXPECT_TRUE(UiFakeClick(&d, kCheck));
    EXPECT_FALSE(UiFakeRead(&d).Checked(kCheck));
    EXPECT_FALSE(UiFakeClick(&d, kButton)) << "declared disabled";
    UiRunOnDialogThread(&d, [&] { d.EnableItem(kButton, true); });
    EXPECT_TRUE(UiFakeClick(&d, kButton));
    EXPECT_TRUE(UiFakeTypeText(&d, kEdit, "CMD"));
    EXPECT_EQ(LogOf(d), (std::vector<std::string>{"init", "command 1005 0", "command 1005 0",
                                                  "command 1004 0", "command 1008 768"}));
    d.PostClose();
    run.Join();
}

TEST_F(HeadlessDialog, MinimisedPaintDrawsTheIconCentred) {
    UiFakeTemplate t;
    // With a 32 by 32 icon, x = (160 - 32 + 1) / 2 = 64 and y = (40 - 32 + 1) / 2 = 4 under
    // integer division.
    t.clientWidth = 160;
    t.clientHeight = 40;
    UiFakeSetTemplate(kTestTemplate, t);
    TestDialog d;
    ModalRun run(d);
    ASSERT_TRUE(Running());
    // The first paint is not minimised, so it goes to DefaultPaint and records no icon. After
    // Minimize, TestDialog's OnPaint draws icon 129 centred.
    ASSERT_TRUE(UiFakePaint(&d));
    UiRunOnDialogThread(&d, [&] { d.Minimize(); });
    ASSERT_TRUE(UiFakePaint(&d));
    UiFakeSnapshot s = UiFakeRead(&d);
    ASSERT_EQ(s.paints.size(), 2u);
    EXPECT_FALSE(s.paints[0].icon);
    EXPECT_TRUE(s.paints[1].icon);
    EXPECT_EQ(s.paints[1].iconId, 129);
    EXPECT_EQ(s.paints[1].x, (160 - 32 + 1) / 2);
    EXPECT_EQ(s.paints[1].y, (40 - 32 + 1) / 2);
    // The restore command goes through the default system-command handling, which clears the
    // minimised state.
    EXPECT_TRUE(UiFakeSysCommand(&d, kSysRestore));
    EXPECT_FALSE(UiFakeRead(&d).minimized);
    d.PostClose();
    run.Join();
}

TEST_F(HeadlessDialog, ServicesWithoutAWindowDoNothing) {
    // The dialog never runs, so it has no window. Setters do nothing, GetItemText empties the
    // buffer and returns 0, ListAdd gives -1, items read as disabled, and posts and clicks are
    // dropped.
    TestDialog d;
    d.SetItemText(kEdit, "x");
    d.SetTitle("x");
    char text[8] = "junk";
    EXPECT_EQ(d.GetItemText(kEdit, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(d.ListAdd(kCombo, "x"), -1);
    EXPECT_FALSE(d.IsItemEnabled(kButton));
    d.PostItemText(kEdit, "x"); // no window: dropped, no crash
    d.PostClose();
    d.PostQuit();
    EXPECT_FALSE(UiFakeClick(&d, kCheck));
}
