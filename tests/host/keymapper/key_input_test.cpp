// Key Input: recording keys and mouse picks through the hook stand-in, DONE / ERASE /
// CANCEL, the focus and "Enable" guards, the six-step cap, the stored-slot display, the
// system cursor and the hook around every way a pick or the dialog ends, and the titles.
#include "clock_fake.h"
#include "key_input.h"
#include "mapper_harness.h"
#include "test_units.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Button ids that OpenKeyInput clicks on the main dialog; the tests read back what each one's Key
// Input stores through Slot(5) and Slot(35), and the title checks tie them to "HDG Decrease" and
// "NAV OFF".
constexpr int kHdgDecrease = 1168; // slot 5, AP/C window (block 0)
constexpr int kNavOff = 1169;      // slot 35, AP/M window (block 1, never found)

// The AP/C panel window: client area at (100, 50) on the screen, 400 x 300.
constexpr int kClientX = 100, kClientY = 50;

// Each test starts a mapper session for kSlotUnit. The session loads a file whose slot 5 already
// holds five key steps. The AP/C window is registered as block 0's panel, so that mouse picks have
// a client area to measure against.
class KeyInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The session must come first: its constructor resets the desktop, UI and hook fakes, so a
        // window created before it would be wiped.
        session_ = std::make_unique<MapperSession>(kSlotUnit);
        KeyMapImage image(KeyMapUnit::Tarvik);
        // Step j gets code 0x70 + j and scan 0x3b + j, so j = 0 gives (0x70, 0x3b) and j = 4 gives
        // (0x74, 0x3f); tests compare against these through Slot(5) rather than repeating them.
        for (int j = 0; j < 5; ++j) // an old macro of five steps in slot 5
            image.SetStep(5, j, KeyMapKeyStep(0x70 + j, 0x3b + j, false));
        path_ = ScratchPath("KSV2_Tarvk_k.dat");
        WriteFileBytes(path_, image.Bytes(), image.Size());
        // Load answers the file dialog with path_ and clicks Load, so the mapper reads exactly the
        // image written above.
        session_->Load(path_);
        FakeWindowSetup panel;
        panel.className = "FS98FLOAT";
        panel.caption = "AP/C";
        panel.clientX = kClientX;
        // The client origin (100, 50) is subtracted from every screen point in a pick: screen x
        // 130 shows as 30, screen x 90 as -10.
        panel.clientY = kClientY;
        panel.clientWidth = 400;
        panel.clientHeight = 300;
        panel_ = FakeDesktopCreateWindow(panel);
        // Mapper() is touched only on the dialog thread, because MapperRun owns it on the
        // session's thread. Index 0 is block 0, the window of slot 5.
        UiRunOnDialogThread(Main(), [this] { Mapper().PanelWindowHandles[0] = panel_; });
        // Starts the desktop log empty, so the input-log check in
        // StoredSlotIsShownBeforeTheHookIsSet sees only what opening Key Input sends.
        FakeDesktopClearLog();
    }
    // One test installs a pause hook that captures a local vector by reference; clearing it here
    // keeps later pauses from reaching that vector.
    void TearDown() override { ClockSetPauseHook(nullptr); }

    CUiDialog* Main() const { return session_->Main(); }
    // Clicks the slot button on the given dialog and waits for Key Input; if it does not appear, a
    // failure is recorded and null is returned.
    CUiDialog* Open(int button = kHdgDecrease) {
        CUiDialog* ki = session_->OpenKeyInput(Main(), button);
        EXPECT_NE(ki, nullptr) << "Key Input did not open";
        return ki;
    }
    // Copies the slot on the dialog thread, so the test gets a snapshot that later mapper work
    // cannot change.
    KeyMapSlot Slot(int slot) {
        KeyMapSlot out{};
        UiRunOnDialogThread(Main(), [&] { out = Mapper().image.Slot(slot); });
        return out;
    }
    void SetSlot(int slot, const KeyMapSlot& value) {
        UiRunOnDialogThread(Main(), [&] { Mapper().image.SetSlot(slot, value); });
    }
    // The steps edit shows the recorded steps joined by "+", e.g. "SHIFT+a+NUMPAD_RETURN".
    static std::string Steps(CUiDialog* ki) { return UiFakeRead(ki).Text(IDC_KEY_STEPS); }
    // Checks "Enable" and starts a pick with "Set".
    static void StartPick(CUiDialog* ki) {
        UiFakeClick(ki, IDC_KEY_ENABLE);
        UiFakeClick(ki, IDC_KEY_SET);
    }

    std::unique_ptr<MapperSession> session_;
    std::string path_;
    DesktopWindow panel_ = nullptr;
};

// Only code and the operands a and b are compared; two steps equal in these count as the same.
bool SameStep(const KeyMapStep& a, const KeyMapStep& b) {
    return a.code == b.code && a.a == b.a && a.b == b.b;
}

TEST_F(KeyInputTest, RecordsKeysAndDoneReplacesTheWholeSlot) {
    CUiDialog* ki = Open();
    EXPECT_TRUE(KeytrapFakeKey(16, 0x2a, false));
    EXPECT_TRUE(KeytrapFakeKey(0x41, 0x1e, false));
    // The third key is extended, which turns key 13 into NUMPAD_RETURN instead of RETURN.
    EXPECT_TRUE(KeytrapFakeKey(13, 0x1c, true));
    EXPECT_EQ(Steps(ki), "SHIFT+a+NUMPAD_RETURN");
    UiFakeClick(ki, IDC_KEY_DONE);
    EXPECT_TRUE(UiFakeWaitForNoDialog(IDD_KEY_INPUT));
    const KeyMapSlot slot = Slot(5);
    EXPECT_TRUE(SameStep(slot.steps[0], KeyMapKeyStep(16, 0x2a, false)));
    EXPECT_TRUE(SameStep(slot.steps[1], KeyMapKeyStep(0x41, 0x1e, false)));
    EXPECT_TRUE(SameStep(slot.steps[2], KeyMapKeyStep(13, 0x1c, true)));
    // DONE writes the three recorded steps and ends the rest. Steps 3 and 4 of the old five-step
    // macro must not survive.
    for (int j = 3; j < 6; ++j)
        EXPECT_TRUE(KeyMapStepIsEnd(slot.steps[j])) << "old step " << j << " is gone";
    const std::vector<std::string> log = KeytrapFakeLog();
    // The hook is set on window w1 when Key Input opens, and cleared for the same window when DONE
    // closes it.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "hook w1");
    EXPECT_EQ(log.back(), "clear w1");
}

TEST_F(KeyInputTest, DoneEraseAndCancel) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        bool recordFirst;
        // recordFirst presses one key before the clicks. slotEmptied expects all six steps to be
        // end steps with zero operands.
        bool slotEmptied; // else unchanged
    };
    // Taken once and written back before each case, because "ERASE, DONE" empties slot 5 for the
    // cases after it.
    const KeyMapSlot old = Slot(5);
    for (const Case& c :
         {Case{"DONE alone", {IDC_KEY_DONE}, false, false},
          Case{"ERASE, DONE", {IDC_KEY_ERASE, IDC_KEY_DONE}, false, true},
          Case{"record, CANCEL", {IDC_KEY_CANCEL}, true, false},
          Case{"record, ERASE, CANCEL", {IDC_KEY_ERASE, IDC_KEY_CANCEL}, true, false}}) {
        SetSlot(5, old);
        CUiDialog* ki = Open();
        if (c.recordFirst)
            KeytrapFakeKey(0x42, 0x30, false);
        for (int id : c.clicks)
            UiFakeClick(ki, id);
        EXPECT_TRUE(UiFakeWaitForNoDialog(IDD_KEY_INPUT)) << c.name;
        const KeyMapSlot now = Slot(5);
        for (int j = 0; j < 6; ++j) {
            if (c.slotEmptied)
                EXPECT_TRUE(KeyMapStepIsEnd(now.steps[j]) && now.steps[j].a == 0 &&
                            now.steps[j].b == 0)
                    << c.name;
            else
                EXPECT_TRUE(SameStep(now.steps[j], old.steps[j])) << c.name;
        }
        // rfind with position 0 tests a prefix: the last hook-log entry must start with "clear w",
        // whatever window number this case's dialog got.
        EXPECT_EQ(KeytrapFakeLog().back().rfind("clear w", 0), 0u) << c.name;
        EXPECT_EQ(KeytrapFakeHookedWindow(), nullptr) << c.name;
    }
}

TEST_F(KeyInputTest, KeysCountOnlyWithTheFocusOnTheEditAndEnableClear) {
    const KeyMapSlot old = Slot(5);
    CUiDialog* ki = Open();
    const std::string shown = Steps(ki);
    // Three keys are each dropped for a different reason: the focus is away from the steps edit,
    // Enable is checked, or the key has neither a name nor a character.
    UiFakeSetFocus(ki, 0); // another window has the focus
    KeytrapFakeKey(0x41, 0x1e, false);
    UiFakeSetFocus(ki, IDC_KEY_STEPS);
    UiFakeClick(ki, IDC_KEY_ENABLE);
    KeytrapFakeKey(0x42, 0x30, false);
    // The second click unchecks Enable again, so the 0xE8 key fails only for lacking a name and a
    // character.
    UiFakeClick(ki, IDC_KEY_ENABLE);
    KeytrapFakeKey(0xE8, 0, false); // no name and no character: no trace
    EXPECT_EQ(Steps(ki), shown);
    UiFakeClick(ki, IDC_KEY_DONE);
    const KeyMapSlot now = Slot(5);
    for (int j = 0; j < 6; ++j)
        EXPECT_TRUE(SameStep(now.steps[j], old.steps[j]));
}

TEST_F(KeyInputTest, SixStepsEndAllRecording) {
    CUiDialog* ki = Open();
    // The keys are 0x41 to 0x47, with scans 0x10 to 0x16.
    for (unsigned key = 0x41; key < 0x48; ++key) // seven letters
        KeytrapFakeKey(key, 0x10 + key - 0x41, false);
    // Recording stops at six steps, so the seventh letter, g, is dropped.
    EXPECT_EQ(Steps(ki), "a+b+c+d+e+f");
    StartPick(ki);
    // With six steps held, Set starts no pick, so the cursor keeps its arrow shape.
    EXPECT_EQ(FakeDesktopSystemCursor(), "arrow") << "Set does nothing";
    EXPECT_EQ(Steps(ki), "a+b+c+d+e+f");
    UiFakeClick(ki, IDC_KEY_DONE);
    const KeyMapSlot slot = Slot(5);
    // Step 5 is the sixth letter: 0x41 + 5 = 0x46.
    EXPECT_EQ(slot.steps[5].code, 0x46u);
}

TEST_F(KeyInputTest, PickStoresTheKindAndTheReleasePointInClientCoordinates) {
    struct Case {
        // Each box stores its own step code. With none checked, the code is 0xFFFF.
        int box; // 0: none checked
        std::uint32_t code;
    };
    for (const Case& c : {Case{IDC_KEY_LBUTTON, 0xFFFE}, Case{IDC_KEY_LDBLCLK, 0xFFFC},
                          Case{IDC_KEY_RBUTTON, 0xFFFD}, Case{IDC_KEY_WHEEL_UP, 0xFFFA},
                          Case{IDC_KEY_WHEEL_DOWN, 0xFFF9}, Case{0, 0xFFFF}}) {
        CUiDialog* ki = Open();
        UiFakeClick(ki, IDC_KEY_ERASE);
        // Another box checked first: the case's box replaces it (none: it is unchecked).
        const int other = c.box == IDC_KEY_RBUTTON ? IDC_KEY_LBUTTON : IDC_KEY_RBUTTON;
        UiFakeClick(ki, other);
        UiFakeClick(ki, c.box ? c.box : other);
        EXPECT_EQ(UiFakeRead(ki).Checked(other), false);
        StartPick(ki);
        EXPECT_EQ(FakeDesktopSystemCursor(), "cross");
        EXPECT_FALSE(UiFakeRead(ki).Enabled(IDC_KEY_SET));
        // A move during the pick updates X and Y live: screen (130, 60) minus (100, 50) gives (30,
        // 10).
        KeytrapFakeMouse(kKeytrapMouseMove, 130, 60);
        EXPECT_EQ(UiFakeRead(ki).Text(IDC_KEY_X), "30");
        EXPECT_EQ(UiFakeRead(ki).Text(IDC_KEY_Y), "10");
        // The release sets the stored point, and negative client coordinates are kept as they are:
        // 90 - 100 = -10, 70 - 50 = 20.
        KeytrapFakeClick(90, 70); // left of the client area
        EXPECT_EQ(FakeDesktopSystemCursor(), "arrow");
        const UiFakeSnapshot s = UiFakeRead(ki);
        EXPECT_EQ(s.Text(IDC_KEY_X), "-10");
        EXPECT_EQ(s.Text(IDC_KEY_Y), "20");
        // Any mouse step is shown as "<MOUSE KEY>" rather than by its kind.
        EXPECT_EQ(s.Text(IDC_KEY_STEPS), "<MOUSE KEY>");
        EXPECT_TRUE(s.Enabled(IDC_KEY_SET));
        UiFakeClick(ki, IDC_KEY_DONE);
        const KeyMapSlot slot = Slot(5);
        EXPECT_TRUE(SameStep(slot.steps[0], KeyMapMouseStep(c.code, -10, 20))) << c.code;
        EXPECT_TRUE(KeyMapStepIsEnd(slot.steps[1]));
    }
}

// Once SimMainWindow is set, Set restores that window from minimized and makes it the foreground
// window.
TEST_F(KeyInputTest, SetRaisesTheSimulatorAndMovesAreIgnoredOutsideAPick) {
    FakeWindowSetup sim;
    sim.className = "FS98MAIN";
    sim.caption = "Sim";
    const DesktopWindow main = FakeDesktopCreateWindow(sim);
    DesktopShowWindow(main, DesktopShow::Minimize);
    UiRunOnDialogThread(Main(), [main] { Mapper().SimMainWindow = main; });
    CUiDialog* ki = Open();
    UiFakeClick(ki, IDC_KEY_ENABLE);
    // A release with no pick running fills no coordinates, even with Enable checked.
    KeytrapFakeClick(150, 150); // no pick running: nothing
    EXPECT_EQ(UiFakeRead(ki).Text(IDC_KEY_X), "");
    UiFakeClick(ki, IDC_KEY_SET);
    EXPECT_FALSE(FakeDesktopWindowState(main).minimized);
    EXPECT_EQ(DesktopGetForegroundWindow(), main);
    KeytrapFakeClick(150, 150);
    UiFakeClick(ki, IDC_KEY_CANCEL);
}

// However a pick ends without a release, the system's cursor gets its shape back.
TEST_F(KeyInputTest, EveryEndOfAPickRestoresTheCursor) {
    // Quit is last in the list because it ends the whole mapper, after which no further Key Input
    // can be opened.
    enum class End { Done, Cancel, Erase, UncheckEnable, Quit };
    for (End end : {End::Done, End::Cancel, End::Erase, End::UncheckEnable, End::Quit}) {
        CUiDialog* ki = Open();
        StartPick(ki);
        ASSERT_EQ(FakeDesktopSystemCursor(), "cross");
        switch (end) {
        case End::Done:
            UiFakeClick(ki, IDC_KEY_DONE);
            break;
        case End::Cancel:
            UiFakeClick(ki, IDC_KEY_CANCEL);
            break;
        case End::Erase:
        case End::UncheckEnable:
            // Erase and unchecking Enable end the pick without closing the dialog, so Set is
            // usable again. After Erase the display is empty; after unchecking Enable it reads
            // "<MOUSE KEY>". The later release changes neither.
            UiFakeClick(ki, end == End::Erase ? IDC_KEY_ERASE : IDC_KEY_ENABLE);
            EXPECT_TRUE(UiFakeRead(ki).Enabled(IDC_KEY_SET));
            KeytrapFakeClick(150, 150); // the pick is over: the release records nothing
            EXPECT_EQ(Steps(ki), end == End::Erase ? "" : "<MOUSE KEY>");
            UiFakeClick(ki, IDC_KEY_CANCEL);
            break;
        case End::Quit:
            // A quit message posted on the dialog thread ends MapperRun. WaitForEnd returns its
            // exit code once the main dialog is gone.
            UiRunOnDialogThread(ki, [] { UiPostQuitMessage(0); });
            EXPECT_EQ(session_->WaitForEnd(), 0);
            break;
        }
        EXPECT_EQ(FakeDesktopSystemCursor(), "arrow");
        EXPECT_EQ(KeytrapFakeHookedWindow(), nullptr) << "the hook is removed";
        if (end == End::Quit)
            break;
    }
}

TEST_F(KeyInputTest, StoredSlotIsShownBeforeTheHookIsSet) {
    KeyMapSlot stored{};
    stored.steps[0] = KeyMapKeyStep(16, 0x2a, false);
    stored.steps[1] = KeyMapKeyStep(65, 0x1e, false);
    stored.steps[2] = KeyMapMouseStep(0xFFFD, 10, 20);
    SetSlot(5, stored);
    // Records each pause's length, and whether a window was hooked when it happened.
    std::vector<std::pair<std::uint32_t, bool>> pauses; // ms, hooked at the time
    ClockSetPauseHook([&pauses](std::uint32_t ms) {
        pauses.emplace_back(ms, KeytrapFakeHookedWindow() != nullptr);
    });
    CUiDialog* ki = Open();
    const UiFakeSnapshot s = UiFakeRead(ki);
    EXPECT_EQ(s.Text(IDC_KEY_STEPS), "SHIFT+a+<MOUSE KEY>");
    EXPECT_EQ(s.title, "Key for HDG Decrease");
    EXPECT_TRUE(s.Checked(IDC_KEY_ENABLE));
    EXPECT_TRUE(s.Checked(IDC_KEY_RBUTTON));
    EXPECT_FALSE(s.Checked(IDC_KEY_LBUTTON));
    EXPECT_EQ(s.Text(IDC_KEY_X), "10");
    // The screen point is the client origin plus (10, 20), giving (110, 70). The absolute move
    // scales it to 0..65535 with integer division: 110 * 65535 / 1024 = 7039 and 70 * 65535 / 768
    // = 5973.
    EXPECT_EQ(s.Text(IDC_KEY_Y), "20");
    // The point on the screen is (110, 70) of 1024 x 768: one absolute move there.
    EXPECT_EQ(FakeDesktopLog(kFakeInput),
              std::vector<std::string>{"mouse " + std::to_string(110 * 65535 / 1024) + "," +
                                       std::to_string(70 * 65535 / 768) + " move abs"});
    // Exactly one 200 ms pause, taken after the cursor move and before the hook is set.
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].first, 200u);
    EXPECT_FALSE(pauses[0].second) << "the thread paused with the hooks installed";
    EXPECT_NE(KeytrapFakeHookedWindow(), nullptr);
    UiFakeClick(ki, IDC_KEY_CANCEL);
}

TEST_F(KeyInputTest, WithoutAPanelWindowOnlyKeysCanBeRecorded) {
    // NAV OFF's block has no panel window, so every pick control is disabled, while keys still
    // record into slot 35.
    CUiDialog* ki = Open(kNavOff);
    const UiFakeSnapshot s = UiFakeRead(ki);
    EXPECT_EQ(s.title, "Key for NAV OFF");
    for (int id : {IDC_KEY_SET, IDC_KEY_ENABLE, IDC_KEY_LBUTTON, IDC_KEY_LDBLCLK, IDC_KEY_RBUTTON,
                   IDC_KEY_WHEEL_UP, IDC_KEY_WHEEL_DOWN})
        EXPECT_FALSE(s.Enabled(id)) << id;
    KeytrapFakeKey(0x41, 0x1e, false);
    EXPECT_EQ(Steps(ki), "a");
    UiFakeClick(ki, IDC_KEY_DONE);
    EXPECT_EQ(Slot(35).steps[0].code, 0x41u);
}

// The part dialogs: a slot button opens Key Input titled by its slot number; the CDU
// dialog ends on Esc, the AUX dialog only on "OK".
TEST(MapperPartDialog, OpensKeyInputForItsSlotsAndEndsAsTheUnitSays) {
    MapperSession s(kPartUnit);
    s.Load(ScratchPath("KSV2_Brisko_p.dat"));
    CUiDialog* aux = s.OpenPart(kAuxPart, kAuxDialog);
    ASSERT_NE(aux, nullptr);
    CUiDialog* ki = s.OpenKeyInput(aux, 3); // button "3" has id 3
    ASSERT_NE(ki, nullptr);
    // The title gives the slot number that the AUX button maps to; the final check reads step 0 of
    // that same slot, 73.
    EXPECT_EQ(UiFakeRead(ki).title, "Key Input [KeyNum=73]");
    KeytrapFakeKey(0x43, 0x2e, false);
    UiFakeClick(ki, IDC_KEY_DONE);
    // kIdCancel is what Esc sends. The AUX dialog stays open until OK, while the CDU dialog below
    // closes on it.
    UiFakeClick(aux, kIdCancel);
    EXPECT_TRUE(UiFakeRead(aux).hasWindow) << "the AUX dialog ignores Esc";
    UiFakeClick(aux, kIdOk);
    EXPECT_TRUE(UiFakeWaitForNoDialog(kAuxDialog));
    CUiDialog* cdu = s.OpenPart(kCduPart, kCduDialog);
    ASSERT_NE(cdu, nullptr);
    UiFakeClick(cdu, kIdCancel);
    EXPECT_TRUE(UiFakeWaitForNoDialog(kCduDialog));
    MapperState m;
    // Copies the mapper state on the dialog thread. Both the stored key and the modified flag must
    // show the change from the part dialog.
    UiRunOnDialogThread(s.Main(), [&] { m = Mapper(); });
    EXPECT_EQ(m.image.Step(73, 0).code, 0x43u);
    EXPECT_TRUE(m.MapModified);
}

} // namespace
