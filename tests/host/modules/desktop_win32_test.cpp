// The Windows desktop backend against real windows under Wine: the test creates its own
// windows and finds and measures them through desktop.h.
#include "desktop.h"
#include "desktop_testwin.h"

#include <gtest/gtest.h>

namespace {

constexpr char kClass[] = "Ksv2DesktopTest";
constexpr char kCaption[] = "Kestov2 desktop test";

class DesktopWin32Test : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test starts with one top-level window of kClass and kCaption at (120, 90) whose
        // client area is 320 x 200; the assert stops the test here when the window cannot be made.
        main_ = TestWindowCreate(kClass, kCaption, nullptr, 120, 90, 320, 200);
        ASSERT_NE(main_, nullptr) << "no window: is there a display?";
    }
    void TearDown() override {
        // PlacesTheWindowAndSeesItGo destroys the window itself and sets main_ to null, so this
        // check keeps TearDown from destroying it a second time.
        if (main_)
            TestWindowDestroy(main_);
    }
    DesktopWindow main_ = nullptr;
};

TEST_F(DesktopWin32Test, FindsItsWindowByClassAndCaptionAndReadsTheClientSize) {
    EXPECT_EQ(DesktopFindWindow(kClass, kCaption), main_);
    // A null class or a null caption matches any value, so each of these three searches finds the
    // same window.
    EXPECT_EQ(DesktopFindWindow(nullptr, kCaption), main_);
    EXPECT_EQ(DesktopFindWindow(kClass, nullptr), main_);
    // A caption that is only the start of kCaption finds nothing, so the caption must match in
    // full.
    EXPECT_EQ(DesktopFindWindow(kClass, "Kestov2 desktop"), nullptr);
    EXPECT_EQ(DesktopFindWindow("Ksv2NoSuchClass", kCaption), nullptr);

    int width = 0, height = 0;
    ASSERT_TRUE(DesktopGetClientSize(main_, &width, &height));
    // The client size is the size given at creation, 320 x 200, without the frame.
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
    EXPECT_TRUE(DesktopWindowExists(main_));
    EXPECT_TRUE(DesktopWindowInOwnProcess(main_));
    // A null handle is never reported as a window of this process.
    EXPECT_FALSE(DesktopWindowInOwnProcess(nullptr));
}

TEST_F(DesktopWin32Test, FindsAChildAndMapsItsClientPoints) {
    DesktopWindow child = TestWindowCreate(kClass, "Radio", main_, 10, 20, 80, 40);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(DesktopFindChildWindow(main_, kClass, "Radio"), child);
    EXPECT_EQ(DesktopFindChildWindow(main_, kClass, "Other"), nullptr);
    // DesktopFindWindow looks only at top-level windows, so the child "Radio" is not found even
    // though its class matches.
    EXPECT_EQ(DesktopFindWindow(kClass, "Radio"), nullptr); // not top-level

    int px = 0, py = 0, cx = 5, cy = 6;
    ASSERT_TRUE(DesktopClientToScreen(main_, &px, &py));
    ASSERT_TRUE(DesktopClientToScreen(child, &cx, &cy));
    // The child's client area starts at (10, 20) in the parent's client area, so its point (5, 6)
    // lies at the parent's client origin plus (15, 26).
    EXPECT_EQ(cx, px + 15);
    EXPECT_EQ(cy, py + 26);
    // Mapping the screen point back through the same child gives the original (5, 6).
    ASSERT_TRUE(DesktopScreenToClient(child, &cx, &cy));
    EXPECT_EQ(cx, 5);
    EXPECT_EQ(cy, 6);
}

TEST_F(DesktopWin32Test, PlacesTheWindowAndSeesItGo) {
    // kDesktopPosNoZOrder moves and sizes the window without changing its place in the stacking
    // order.
    ASSERT_TRUE(DesktopSetWindowPos(main_, nullptr, 40, 30, 500, 400, kDesktopPosNoZOrder));
    TestWindowPumpMessages();
    DesktopRect r{};
    // The window rectangle includes the frame, so its width and height are the 500 and 400 just
    // set, not the client size.
    ASSERT_TRUE(DesktopGetWindowRect(main_, &r));
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right - r.left, 500);
    EXPECT_EQ(r.bottom - r.top, 400);

    TestWindowDestroy(main_);
    // After destruction the handle no longer names a window and the search by class and caption
    // fails; main_ is then set to null so that TearDown skips it.
    EXPECT_FALSE(DesktopWindowExists(main_));
    EXPECT_EQ(DesktopFindWindow(kClass, kCaption), nullptr);
    main_ = nullptr;
}

TEST_F(DesktopWin32Test, AnAbsoluteMouseMoveIsInsertedAndMovesTheCursor) {
    int width = 0, height = 0;
    DesktopGetScreenSize(&width, &height);
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    // The cursor starts at (1, 1) so that a move to the middle of the screen is plain to see.
    ASSERT_TRUE(DesktopSetCursorPos(1, 1));
    // Absolute coordinates run from 0 to 65535 across the screen, so 32768 is the middle; the 1
    // returned is the one record inserted.
    EXPECT_EQ(DesktopSendInput(
                  DesktopMouseInput(32768, 32768, kDesktopMouseMove | kDesktopMouseAbsolute)),
              1u);
    TestWindowPumpMessages();
    int x = 0, y = 0;
    ASSERT_TRUE(DesktopGetCursorPos(&x, &y));
    // The tolerance of 2 pixels allows for rounding in the scaling of the normalised coordinates.
    EXPECT_NEAR(x, width / 2, 2);
    EXPECT_NEAR(y, height / 2, 2);
}

} // namespace
