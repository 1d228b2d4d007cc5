// The in-memory desktop that module tests stand on: searches, geometry, z-order and the
// ordered event log must behave as the system does wherever a module can tell.
#include "clock.h"
#include "desktop.h"
#include "desktop_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Each test starts from a reset desktop; TearDown stops recording pauses, so code running after
// the fixture sleeps for real.
class FakeDesktopTest : public ::testing::Test {
  protected:
    void SetUp() override { FakeDesktopReset(); }
    void TearDown() override { FakeDesktopStopRecordingPauses(); }

    // Makes a window whose client area is at (x, y) with size w by h, leaving the frame sizes at
    // their defaults.
    static DesktopWindow Make(const char* cls, const char* caption, DesktopWindow parent = nullptr,
                              int x = 0, int y = 0, int w = 100, int h = 50) {
        FakeWindowSetup setup;
        setup.className = cls;
        setup.caption = caption;
        setup.parent = parent;
        setup.clientX = x;
        setup.clientY = y;
        setup.clientWidth = w;
        setup.clientHeight = h;
        return FakeDesktopCreateWindow(setup);
    }
};

// Each new window goes on top, so among equal matches the newest is found; a null class or caption
// matches any, which makes (nullptr, nullptr) return main, the last created.
TEST_F(FakeDesktopTest, SearchesGoTopmostFirstAndNullMatchesAny) {
    DesktopWindow older = Make("FS98FLOAT", "Radio");
    DesktopWindow newer = Make("FS98FLOAT", "Radio");
    DesktopWindow main = Make("FS98MAIN", "Sim");

    EXPECT_EQ(DesktopFindWindow("FS98FLOAT", "Radio"), newer);
    EXPECT_EQ(DesktopFindWindow(nullptr, "Sim"), main);
    EXPECT_EQ(DesktopFindWindow("FS98MAIN", nullptr), main);
    EXPECT_EQ(DesktopFindWindow(nullptr, nullptr), main);
    // Captions compare whole and case-sensitively: neither "radio" nor the prefix "Radi" matches.
    EXPECT_EQ(DesktopFindWindow("FS98FLOAT", "radio"), nullptr); // captions match exactly
    EXPECT_EQ(DesktopFindWindow("FS98FLOAT", "Radi"), nullptr);

    // With newer closed, the same search falls through to older beneath it.
    FakeDesktopCloseWindow(newer);
    EXPECT_EQ(DesktopFindWindow("FS98FLOAT", "Radio"), older);
}

TEST_F(FakeDesktopTest, ChildSearchLooksOnlyAtDirectChildrenOfTheParent) {
    DesktopWindow main = Make("FS98MAIN", "Sim");
    DesktopWindow other = Make("FS98MAIN", "Other");
    // panel is main's child and Deep is panel's child, so Deep is a grandchild that the child
    // search of main does not reach.
    DesktopWindow panel = Make("FS98CHILD", "Radio", main);
    Make("FS98CHILD", "Deep", panel);
    Make("FS98CHILD", "Elsewhere", other);

    EXPECT_EQ(DesktopFindChildWindow(main, "FS98CHILD", "Radio"), panel);
    EXPECT_EQ(DesktopFindChildWindow(main, "FS98CHILD", "Deep"), nullptr);
    EXPECT_EQ(DesktopFindChildWindow(main, "FS98CHILD", "Elsewhere"), nullptr);
    EXPECT_EQ(DesktopFindWindow(nullptr, "Radio"), nullptr); // a child is not top-level
    // A null parent makes the child search look among the top-level windows.
    EXPECT_EQ(DesktopFindChildWindow(nullptr, "FS98MAIN", "Other"), other);

    // The stale handle of main finds nothing afterwards, and its child is gone with it.
    FakeDesktopCloseWindow(main); // closes its children with it
    EXPECT_FALSE(DesktopWindowExists(panel));
    EXPECT_EQ(DesktopFindChildWindow(main, "FS98CHILD", "Radio"), nullptr);
}

TEST_F(FakeDesktopTest, ClosedWindowsAndHandlesFromBeforeAResetStayInvalid) {
    DesktopWindow w = Make("A", "a");
    // Closing the foreground window leaves none; a size query on the closed handle fails and
    // zeroes both outputs, which start at -1 here.
    FakeDesktopSetForeground(w);
    FakeDesktopCloseWindow(w);
    EXPECT_FALSE(DesktopWindowExists(w));
    EXPECT_EQ(DesktopGetForegroundWindow(), nullptr);
    EXPECT_FALSE(DesktopSetForegroundWindow(w));
    int width = -1, height = -1;
    EXPECT_FALSE(DesktopGetClientSize(w, &width, &height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);

    DesktopWindow kept = Make("B", "b");
    // Reset invalidates every handle, and a window made again with the same setup gets a new one.
    FakeDesktopReset();
    DesktopWindow fresh = Make("B", "b");
    EXPECT_NE(fresh, kept);
    EXPECT_FALSE(DesktopWindowExists(kept));
    EXPECT_FALSE(DesktopWindowExists(nullptr));
}

TEST_F(FakeDesktopTest, WindowsBelongToTheProcessUnderTestUnlessSetUpOtherwise) {
    DesktopWindow own = Make("A", "a");
    FakeWindowSetup setup;
    setup.className = "Notepad";
    // otherProcess marks a window as another process's; null and closed handles report false like
    // foreign ones.
    setup.otherProcess = true;
    DesktopWindow foreign = FakeDesktopCreateWindow(setup);
    EXPECT_TRUE(DesktopWindowInOwnProcess(own));
    EXPECT_FALSE(DesktopWindowInOwnProcess(foreign));
    EXPECT_FALSE(DesktopWindowInOwnProcess(nullptr));
    FakeDesktopCloseWindow(own);
    EXPECT_FALSE(DesktopWindowInOwnProcess(own));
}

TEST_F(FakeDesktopTest, ClientPointsMapThroughTheFrameBothWays) {
    FakeWindowSetup setup;
    setup.className = "FS98FLOAT";
    setup.caption = "Radio";
    setup.clientX = 200;
    setup.clientY = 130;
    setup.clientWidth = 400;
    setup.clientHeight = 300;
    // Client (200,130) 400 by 300 with frames 4, 4, 4 and top 30 gives outer left 200-4=196, top
    // 130-30=100, right 200+400+4=604, bottom 130+300+4=434.
    setup.frameLeft = setup.frameRight = setup.frameBottom = 4;
    setup.frameTop = 30;
    DesktopWindow w = FakeDesktopCreateWindow(setup);

    DesktopRect r{};
    ASSERT_TRUE(DesktopGetWindowRect(w, &r));
    EXPECT_EQ(r.left, 196);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.right, 604);
    EXPECT_EQ(r.bottom, 434);

    // Client (-10,25) maps to the screen by adding the client origin, (-10+200, 25+130) =
    // (190,155); mapping back subtracts it again.
    int x = -10, y = 25;
    ASSERT_TRUE(DesktopClientToScreen(w, &x, &y));
    EXPECT_EQ(x, 190);
    EXPECT_EQ(y, 155);
    ASSERT_TRUE(DesktopScreenToClient(w, &x, &y));
    EXPECT_EQ(x, -10);
    EXPECT_EQ(y, 25);

    // Placing sets the outer rectangle; the client area is what the frame leaves.
    ASSERT_TRUE(DesktopSetWindowPos(w, nullptr, 10, 20, 508, 334, kDesktopPosNoZOrder));
    // Outer 508 by 334 at (10,20) leaves 508-4-4=500 by 334-30-4=300, and the client origin moves
    // to (10+4, 20+30) = (14,50).
    int width = 0, height = 0;
    ASSERT_TRUE(DesktopGetClientSize(w, &width, &height));
    EXPECT_EQ(width, 500);
    EXPECT_EQ(height, 300);
    x = y = 0;
    ASSERT_TRUE(DesktopClientToScreen(w, &x, &y));
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 50);
}

TEST_F(FakeDesktopTest, PlacementHonoursItsFlagsAndTheZOrder) {
    DesktopWindow panel = Make("FS98FLOAT", "Radio", nullptr, 0, 0, 100, 50);
    DesktopWindow main = Make("FS98MAIN", "Sim");
    DesktopWindow dialog = Make("#32770", "Panel Config");
    // FakeDesktopZOrder lists the topmost first, so the creation order panel, main, dialog reads
    // back reversed.
    EXPECT_THAT(FakeDesktopZOrder(), ElementsAre(dialog, main, panel));

    // Putting panel behind main, where it already sits, leaves the order as it was while
    // kDesktopPosNoSize keeps its 100 by 50 client.
    ASSERT_TRUE(DesktopSetWindowPos(panel, main, 30, 40, 0, 0, kDesktopPosNoSize));
    EXPECT_THAT(FakeDesktopZOrder(), ElementsAre(dialog, main, panel));
    // Inserting dialog behind main moves it from the top to second place.
    ASSERT_TRUE(DesktopSetWindowPos(dialog, main, 0, 0, 0, 0, kDesktopPosNoSize));
    EXPECT_THAT(FakeDesktopZOrder(), ElementsAre(main, dialog, panel));
    // A null insert-after without kDesktopPosNoZOrder brings the window to the top, even with
    // moving and sizing both turned off.
    ASSERT_TRUE(
        DesktopSetWindowPos(panel, nullptr, 0, 0, 0, 0, kDesktopPosNoMove | kDesktopPosNoSize));
    EXPECT_THAT(FakeDesktopZOrder(), ElementsAre(panel, main, dialog));

    FakeWindowState s = FakeDesktopWindowState(panel);
    EXPECT_EQ(s.outer.left, 30);
    EXPECT_EQ(s.outer.top, 40);
    EXPECT_EQ(s.clientWidth, 100); // size kept
    EXPECT_EQ(s.clientHeight, 50);

    ASSERT_TRUE(DesktopSetWindowPos(panel, nullptr, 0, 0, 640, 480, kDesktopPosNoMove));
    s = FakeDesktopWindowState(panel);
    EXPECT_EQ(s.outer.left, 30); // position kept
    EXPECT_EQ(s.clientWidth, 640);

    FakeDesktopCloseWindow(dialog);
    // Placing relative to a closed window fails as a whole.
    EXPECT_FALSE(DesktopSetWindowPos(panel, dialog, 0, 0, 1, 1, 0)); // behind a closed window
}

// Main's client starts at (100,50); the child's position (20,30) is read in that client area, so
// its client origin lands at (120,80) on screen.
TEST_F(FakeDesktopTest, ChildPlacementIsRelativeToTheParentClientArea) {
    DesktopWindow main = Make("FS98MAIN", "Sim", nullptr, 100, 50, 800, 600);
    DesktopWindow panel = Make("FS98CHILD", "Radio", main, 110, 60, 200, 100);
    ASSERT_TRUE(DesktopSetWindowPos(panel, nullptr, 20, 30, 0, 0, kDesktopPosNoSize));
    int x = 0, y = 0;
    ASSERT_TRUE(DesktopClientToScreen(panel, &x, &y));
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 80);
}

TEST_F(FakeDesktopTest, ShowCommandsSetVisibilityAndMinimisedState) {
    DesktopWindow w = Make("A", "a");
    // Minimize sets the minimised state and only Restore clears it; Hide clears visibility, and a
    // placement with kDesktopPosShow sets it again without moving or sizing.
    DesktopShowWindow(w, DesktopShow::Minimize);
    EXPECT_TRUE(DesktopIsMinimized(w));
    DesktopShowWindow(w, DesktopShow::Show); // showing does not restore
    EXPECT_TRUE(DesktopIsMinimized(w));
    DesktopShowWindow(w, DesktopShow::Restore);
    EXPECT_FALSE(DesktopIsMinimized(w));
    DesktopShowWindow(w, DesktopShow::Hide);
    EXPECT_FALSE(FakeDesktopWindowState(w).visible);
    ASSERT_TRUE(DesktopSetWindowPos(w, nullptr, 0, 0, 0, 0,
                                    kDesktopPosNoMove | kDesktopPosNoSize | kDesktopPosShow));
    EXPECT_TRUE(FakeDesktopWindowState(w).visible);
}

TEST_F(FakeDesktopTest, OneLogHoldsInputPausesForegroundCursorAndSearchesInOrder) {
    DesktopWindow main = Make("FS98MAIN", "Sim");
    // Clearing after Make leaves only the calls below, and the one log keeps searches, foreground,
    // input, pauses and cursor in the order they were made.
    FakeDesktopClearLog();

    // A null caption is written "*" in the log, and a search without a match ends in "-> none".
    DesktopFindWindow("FS98MAIN", nullptr);
    DesktopFindChildWindow(main, "FS98CHILD", "Radio");
    DesktopSetForegroundWindow(main);
    DesktopSendInput(DesktopKeyInput(0x11, 0x1d, 0));
    // kDesktopKeyExtended appears as "ext", while flag bits the log does not name, such as 0x0008,
    // appear as a hex number after "flags".
    DesktopSendInput(DesktopKeyInput(0x2e, 0x53, kDesktopKeyExtended));
    PauseMs(250);
    DesktopSendInput(DesktopKeyInput(0x2e, 0x53, kDesktopKeyUp));
    DesktopSendInput(DesktopKeyInput(0x11, 0x1d, kDesktopKeyUp | 0x0008));
    DesktopSendInput(DesktopMouseInput(
        100, 200, kDesktopMouseMove | kDesktopMouseAbsolute | kDesktopMouseRightDown));
    DesktopSendInput(DesktopMouseInput(
        1, 2, kDesktopMouseMove | kDesktopMouseAbsolute | kDesktopMouseWheel, -kDesktopWheelDelta));
    DesktopSetCursorPos(10, 20);

    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("find FS98MAIN * -> \"Sim\"",
                            "find in \"Sim\" FS98CHILD \"Radio\" -> none", "front \"Sim\"",
                            "key 0x11/0x1d down", "key 0x2e/0x53 down ext", "pause 250",
                            "key 0x2e/0x53 up", "key 0x11/0x1d up flags 0x0008",
                            "mouse 100,200 move abs right-down", "mouse 1,2 move abs wheel -120",
                            "cursor 10,20"));
    // The mask kFakeInput | kFakePause keeps only inputs and pauses, dropping the search,
    // foreground and cursor entries but keeping their order.
    EXPECT_THAT(FakeDesktopLog(kFakeInput | kFakePause),
                ElementsAre("key 0x11/0x1d down", "key 0x2e/0x53 down ext", "pause 250",
                            "key 0x2e/0x53 up", "key 0x11/0x1d up flags 0x0008",
                            "mouse 100,200 move abs right-down", "mouse 1,2 move abs wheel -120"));
}

TEST_F(FakeDesktopTest, RefusedInputIsLoggedAndCountsDown) {
    // The refusals count down: the first two sends return 0 and are logged as "refused", and the
    // third gets through and returns 1.
    FakeDesktopRefuseInput(2);
    const DesktopInput key = DesktopKeyInput(0x41, 0x1e, 0);
    EXPECT_EQ(DesktopSendInput(key), 0u);
    EXPECT_EQ(DesktopSendInput(key), 0u);
    EXPECT_EQ(DesktopSendInput(key), 1u);
    EXPECT_THAT(FakeDesktopLog(), ElementsAre("refused key 0x41/0x1e down",
                                              "refused key 0x41/0x1e down", "key 0x41/0x1e down"));
}

TEST_F(FakeDesktopTest, AbsoluteMovesPutTheCursorOnTheScreen) {
    FakeDesktopSetScreenSize(1280, 1024);
    FakeDesktopSetCursor(5, 5);
    // Absolute coordinates are a fraction of the screen: 32768 is half of the range on 1280 pixels
    // and 16384 a quarter on 1024, giving (640,256).
    DesktopSendInput(DesktopMouseInput(32768, 16384, kDesktopMouseMove | kDesktopMouseAbsolute));
    int x = 0, y = 0;
    ASSERT_TRUE(DesktopGetCursorPos(&x, &y));
    EXPECT_EQ(x, 640);
    EXPECT_EQ(y, 256);

    // A relative record or a refused one leaves the cursor alone.
    DesktopSendInput(DesktopMouseInput(65535, 65535, kDesktopMouseMove));
    // One refusal swallows the absolute move to (0,0), so the cursor stays where the first move
    // put it.
    FakeDesktopRefuseInput(1);
    DesktopSendInput(DesktopMouseInput(0, 0, kDesktopMouseMove | kDesktopMouseAbsolute));
    ASSERT_TRUE(DesktopGetCursorPos(&x, &y));
    EXPECT_EQ(x, 640);
    EXPECT_EQ(y, 256);
}

TEST_F(FakeDesktopTest, PausesWaitForRealOnceRecordingStops) {
    // Once recording stops, PauseMs sleeps instead of writing a "pause" entry to the log.
    FakeDesktopStopRecordingPauses();
    PauseMs(1);
    EXPECT_TRUE(FakeDesktopLog().empty());
}

} // namespace
