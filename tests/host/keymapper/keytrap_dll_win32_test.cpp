// KeytrapDll.dll under Wine: its hooks see key strokes and clicks that another thread makes
// through the system's input queue, and post them to the hooked window: one key message per
// press (the auto-repeat folded, the extended flag in bit 8), the mouse messages with their
// point, and nothing once the hook is cleared. This program links the library's import
// library, as the mappers do. Needs a display (Xvfb under Wine); without one every test
// skips, and keytrap_wine_tests runs it with one.
#include "keytrap_exports_win32.h"
#include "send_input_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<Seen> gSeen;

LRESULT CALLBACK RecordProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != 0 && (msg == UWM_KEYINPUT || msg == UWM_MSINPUT)) {
        gSeen.push_back(Seen{msg, wp, lp});
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

HWND MakeTarget() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "KeytrapTestTarget";
        registered = RegisterClassA(&wc) != 0;
    }
    return CreateWindowExA(0, "KeytrapTestTarget", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Sends inputs from another thread while this one (the hooks' thread) keeps pumping its
// messages, as a hooked thread must; returns when done holds or after a generous deadline.
bool InjectAndPump(const std::vector<INPUT>& inputs, const std::function<bool()>& done) {
    std::atomic<bool> sent{false};
    std::thread injector([&] {
        for (INPUT in : inputs)
            SendInput(1, &in, sizeof in);
        sent = true;
    });
    const DWORD start = GetTickCount();
    bool ok = false;
    while (GetTickCount() - start < 20000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (sent && done()) {
            ok = true;
            break;
        }
    }
    injector.join();
    return ok;
}

std::vector<Seen> Keys() {
    std::vector<Seen> keys;
    for (const Seen& s : gSeen)
        if (s.message == UWM_KEYINPUT)
            keys.push_back(s);
    return keys;
}

bool SawMouse(WPARAM message) {
    for (const Seen& s : gSeen)
        if (s.message == UWM_MSINPUT && s.wParam == message)
            return true;
    return false;
}

class KeytrapDll : public ::testing::Test {
  protected:
    void SetUp() override {
        gSeen.clear();
        target_ = MakeTarget();
        if (!target_)
            GTEST_SKIP() << "no display: no window can be made here (CreateWindowEx failed, error "
                         << GetLastError() << ")";
    }
    void TearDown() override {
        ClearKeytrap(target_);
        DestroyWindow(target_);
    }
    HWND target_ = nullptr;
};

TEST_F(KeytrapDll, MessageNumbersAreRegisteredAndDistinct) {
    EXPECT_GE(UWM_KEYINPUT, 0xC000u);
    EXPECT_GE(UWM_MSINPUT, 0xC000u);
    EXPECT_NE(UWM_KEYINPUT, UWM_MSINPUT);
}

TEST_F(KeytrapDll, EachKeyPressPostsOneMessageWithScanCodeAndExtendedFlag) {
    ASSERT_NE(SetWinNTHook(target_), 0);
    const std::vector<INPUT> inputs = {
        KeyboardInput('A', 0x1e, 0),
        KeyboardInput('A', 0x1e, 0),
        KeyboardInput('A', 0x1e, KEYEVENTF_KEYUP), // held: one
        KeyboardInput(VK_RETURN, 0x1c, KEYEVENTF_EXTENDEDKEY),
        KeyboardInput(VK_RETURN, 0x1c, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP),
        KeyboardInput('A', 0x1e, 0),
        KeyboardInput('A', 0x1e, KEYEVENTF_KEYUP)};
    EXPECT_TRUE(InjectAndPump(inputs, [] { return Keys().size() >= 3; }));
    const std::vector<Seen> keys = Keys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(keys[0].lParam, 0x1e);
    EXPECT_EQ(keys[1].wParam, static_cast<WPARAM>(VK_RETURN));
    EXPECT_EQ(keys[1].lParam, 0x11c);
    EXPECT_EQ(keys[2].wParam, static_cast<WPARAM>('A'));
}

TEST_F(KeytrapDll, ClicksPostTheMouseMessages) {
    ASSERT_NE(SetWinNTHook(target_), 0);
    const std::vector<INPUT> inputs = {
        MouseInput(20000, 20000, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE),
        MouseInput(0, 0, MOUSEEVENTF_LEFTDOWN), MouseInput(0, 0, MOUSEEVENTF_LEFTUP)};
    EXPECT_TRUE(InjectAndPump(inputs, [] { return SawMouse(WM_LBUTTONUP); }));
    EXPECT_TRUE(SawMouse(WM_MOUSEMOVE));
    EXPECT_TRUE(SawMouse(WM_LBUTTONDOWN));
    // Each message carries the screen point of its event: the move's point is the absolute
    // position mapped onto the screen (to within the system's rounding), and the click
    // happened there. (The cursor read back afterwards is no witness: under Wine it can
    // follow the X server's own pointer once the events are done.)
    const int screenX = GetSystemMetrics(SM_CXSCREEN), screenY = GetSystemMetrics(SM_CYSCREEN);
    LPARAM moved = -1;
    for (const Seen& s : gSeen) {
        if (s.message != UWM_MSINPUT)
            continue;
        if (s.wParam == WM_MOUSEMOVE && moved == -1) {
            moved = s.lParam;
            EXPECT_NEAR(static_cast<short>(LOWORD(s.lParam)), 20000.0 * screenX / 65536, 1.0);
            EXPECT_NEAR(static_cast<short>(HIWORD(s.lParam)), 20000.0 * screenY / 65536, 1.0);
        } else if (s.wParam == WM_LBUTTONDOWN || s.wParam == WM_LBUTTONUP) {
            EXPECT_EQ(s.lParam, moved) << "a click away from the point it was moved to";
        }
    }
}

TEST_F(KeytrapDll, NothingIsPostedOnceCleared) {
    EXPECT_EQ(SetWinNTHook(nullptr), 0);
    ASSERT_NE(SetWinNTHook(target_), 0);
    EXPECT_EQ(ClearKeytrap(nullptr), 0) << "another window's clear removes nothing";
    EXPECT_NE(ClearKeytrap(target_), 0);
    EXPECT_EQ(ClearKeytrap(target_), 0);
    // A key while cleared, then the hook again and a second key: only the second arrives.
    const std::vector<INPUT> first = {KeyboardInput('Q', 0x10, 0),
                                      KeyboardInput('Q', 0x10, KEYEVENTF_KEYUP)};
    std::atomic<bool> sent{false};
    std::thread injector([&] {
        for (INPUT in : first)
            SendInput(1, const_cast<INPUT*>(&in), sizeof in);
        sent = true;
    });
    injector.join();
    ASSERT_NE(SetWinNTHook(target_), 0);
    EXPECT_TRUE(
        InjectAndPump({KeyboardInput('W', 0x11, 0), KeyboardInput('W', 0x11, KEYEVENTF_KEYUP)},
                      [] { return !Keys().empty(); }));
    ASSERT_EQ(Keys().size(), 1u);
    EXPECT_EQ(Keys()[0].wParam, static_cast<WPARAM>('W'));
}

} // namespace
