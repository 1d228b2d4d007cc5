// The dialog framework's Windows backend on real dialogs made from the hub's resource
// script: control access, posted texts and closes from another thread, the quit through
// nested loops, key-downs through PreTranslateKeyDown, timers, the system menu and icon.
// Needs a display (Xvfb under Wine); without one every test skips.
#include "resource.h"
#include "ui_test_dialog.h"
#include "ui_win32_impl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

namespace {
HWND WindowOf(CUiDialog& d) {
    // Reaches into the backend's impl for the window handle that the raw Win32 calls below need.
    return d.impl()->hwnd;
}

class RealDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tried once: under Wine without a window manager every window's end takes a while.
        static const bool haveDisplay = [] {
            CUiDialog probe(IDD_ABOUTBOX);
            return probe.CreateModeless();
        }();
        if (!haveDisplay)
            GTEST_SKIP() << "no display: dialogs cannot be made here";
    }
    void TearDown() override {
        MSG msg;
        // Removes WM_QUIT messages left in this thread's queue, one per pass, until none are left.
        while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        } // a test's quit must not end the next test's loops
    }
};

std::string Text(TestDialog& d, int id, int size = 64) {
    // Keeps the n characters that GetItemText reports. A size of 3 gives two characters and the
    // terminator.
    std::string buffer(static_cast<std::size_t>(size), '\0');
    int n = d.GetItemText(id, &buffer[0], size);
    return buffer.substr(0, static_cast<std::size_t>(n));
}
} // namespace

TEST_F(RealDialog, ControlsOfTheMainDialogAreSetAndReadBack) {
    TestDialog d(IDD_MAIN);
    ASSERT_TRUE(d.CreateModeless());
    EXPECT_FALSE(d.IsItemEnabled(IDC_LOAD_MODULE)) << "disabled by the template";
    EXPECT_TRUE(d.IsItemEnabled(IDC_PORT));
    char title[8];
    // The template's title "Kestov2" is seven characters, which the 8-byte buffer just holds. The
    // longer title set next is cut to the same seven.
    EXPECT_EQ(d.GetTitle(title, sizeof title), 7);
    EXPECT_STREQ(title, "Kestov2");
    d.SetTitle("Kestov2-Searching...");
    EXPECT_EQ(d.GetTitle(title, sizeof title), 7) << "cut to the buffer";

    d.SetItemText(IDC_TX_HEAD, "CMD");
    EXPECT_EQ(Text(d, IDC_TX_HEAD), "CMD");
    EXPECT_EQ(Text(d, IDC_TX_HEAD, 3), "CM");
    d.CheckItem(IDC_RETRY, true);
    EXPECT_TRUE(d.IsItemChecked(IDC_RETRY));
    d.CheckItem(IDC_RETRY, false);
    EXPECT_FALSE(d.IsItemChecked(IDC_RETRY));
    d.EnableItem(IDC_LOAD_MODULE, true);
    EXPECT_TRUE(d.IsItemEnabled(IDC_LOAD_MODULE));

    EXPECT_EQ(d.ListAdd(IDC_PORT, "AUTO"), 0);
    // AUTO at 0 and COM1 to COM99 at 1 to 99 make 100 items. Item 99, "COM99", cut to a 4-byte
    // buffer is "COM", and 3 is returned.
    for (int n = 1; n <= 99; ++n)
        EXPECT_EQ(d.ListAdd(IDC_PORT, ("COM" + std::to_string(n)).c_str()), n);
    EXPECT_EQ(d.ListCount(IDC_PORT), 100);
    d.ListSelect(IDC_PORT, 3);
    EXPECT_EQ(d.ListSelection(IDC_PORT), 3);
    EXPECT_EQ(Text(d, IDC_PORT), "COM3");
    char item[4];
    EXPECT_EQ(d.ListItemText(IDC_PORT, 99, item, sizeof item), 3);
    EXPECT_STREQ(item, "COM");
    EXPECT_EQ(d.ListItemText(IDC_PORT, 100, item, sizeof item), -1);
    EXPECT_EQ(d.ListAdd(IDC_TX_HEAD, "x"), -1) << "an edit has no list";
    // The aircraft list has nothing selected, and setting its text shows the prompt without
    // selecting anything.
    EXPECT_EQ(d.ListSelection(IDC_AIRCRAFT), -1);
    d.SetItemText(IDC_AIRCRAFT, "Select Aircraft");
    EXPECT_EQ(Text(d, IDC_AIRCRAFT), "Select Aircraft");
    d.ListReset(IDC_PORT);
    EXPECT_EQ(d.ListCount(IDC_PORT), 0);

    char about[32];
    EXPECT_EQ(UiLoadString(IDS_ABOUTBOX, about, sizeof about), 17);
    EXPECT_STREQ(about, "&About Kestov2...");
    d.Minimize();
    EXPECT_TRUE(d.IsMinimized());
    d.DestroyWindow();
    EXPECT_FALSE(d.HasWindow());
}

TEST_F(RealDialog, SystemMenuEntryIconAndIconPaint) {
    TestDialog d(IDD_MAIN);
    ASSERT_TRUE(d.CreateModeless());
    HMENU menu = GetSystemMenu(WindowOf(d), FALSE);
    int before = GetMenuItemCount(menu);
    d.AppendSystemMenuEntry(IDM_ABOUTBOX, "&About Kestov2...");
    // The item count is taken before the append, so the difference is what AppendSystemMenuEntry
    // added.
    EXPECT_EQ(GetMenuItemCount(menu), before + 2) << "a separator and the entry";
    char text[32] = {};
    GetMenuStringA(menu, IDM_ABOUTBOX, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&About Kestov2...");

    d.SetIconResource(IDR_MAINFRAME);
    LRESULT big = SendMessageA(WindowOf(d), WM_GETICON, ICON_BIG, 0);
    EXPECT_NE(big, 0);
    // The drag icon must be the same handle as the big icon set from IDR_MAINFRAME.
    EXPECT_EQ(SendMessageA(WindowOf(d), WM_QUERYDRAGICON, 0, 0), big);

    // The system paints no minimised window here, so the icon is painted into the normal
    // one: the icon's blue top edge must be where the centring puts it.
    d.alwaysPaintIcon = true;
    RedrawWindow(WindowOf(d), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_NE(std::find(d.log.begin(), d.log.end(), "paint icon"), d.log.end());
    RECT rc;
    GetClientRect(WindowOf(d), &rc);
    // Centres the system icon size in the client area, then samples the centre column three pixels
    // inside and three pixels above the icon's top.
    int x = (rc.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (rc.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
    HDC dc = GetDC(WindowOf(d));
    COLORREF iconTop = GetPixel(dc, x + GetSystemMetrics(SM_CXICON) / 2, y + 3);
    COLORREF above = GetPixel(dc, x + GetSystemMetrics(SM_CXICON) / 2, y - 3);
    ReleaseDC(WindowOf(d), dc);
    EXPECT_LT(GetRValue(iconTop), 0x40) << std::hex << iconTop;
    EXPECT_GT(GetBValue(iconTop), 0x50) << std::hex << iconTop;
    EXPECT_GT(GetRValue(above), 0xA0) << "the dialog's own background: " << std::hex << above;
}

TEST_F(RealDialog, PostedTextsFromAWorkerThenPostCloseEndDoModal) {
    TestDialog d(IDD_MAIN);
    std::thread worker;
    std::string shownAtClose;
    // A worker started from OnInitDialog posts 1000 texts and then the close. The Cancel handler
    // reads the count field as the close arrives, and the worker is joined only after DoModal
    // returns.
    d.onInit = [&](TestDialog& self) {
        worker = std::thread([&self] {
            for (int i = 0; i < 1000; ++i)
                self.PostItemText(IDC_RX_COUNT, std::to_string(i).c_str());
            self.PostClose();
        });
    };
    d.onCommand = [&](TestDialog& self, int id, int) {
        if (id == kIdCancel)
            shownAtClose = Text(self, IDC_RX_COUNT);
    };
    EXPECT_EQ(d.DoModal(), kIdCancel);
    worker.join();
    EXPECT_EQ(shownAtClose, "999") << "every text is applied before the close that followed it";
    ASSERT_GE(d.log.size(), 2u);
    EXPECT_EQ(d.log[d.log.size() - 2], "syscmd 0xF060");
    EXPECT_EQ(d.log.back(), "command 2 0");
    // DoModal ran on the test thread, so the command handlers ran there and not on the worker.
    EXPECT_EQ(d.lastCommandThread, std::this_thread::get_id());
}

TEST_F(RealDialog, PostQuitEndsTheNestedAndTheOuterLoopAndIsPostedAgain) {
    TestDialog main(IDD_MAIN);
    TestDialog about(IDD_ABOUTBOX);
    int aboutResult = 0;
    bool ownerDisabled = false;
    std::thread worker;
    main.onInit = [](TestDialog& self) {
        // Posted from OnInitDialog so that it runs inside main's loop. Its handler then nests
        // about.DoModal, whose init records whether main got disabled and starts the worker that
        // posts the quit.
        PostMessageA(WindowOf(self), WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    };
    main.onSysCommand = [&](TestDialog& self, unsigned command) {
        if (command != IDM_ABOUTBOX)
            return false;
        aboutResult = about.DoModal(&self);
        return true;
    };
    about.onInit = [&](TestDialog&) {
        ownerDisabled = !IsWindowEnabled(WindowOf(main));
        worker = std::thread([&main] { main.PostQuit(); });
    };
    EXPECT_EQ(main.DoModal(), kIdCancel);
    worker.join();
    EXPECT_EQ(aboutResult, kIdCancel);
    EXPECT_TRUE(ownerDisabled);
    MSG msg;
    // With both loops ended, the quit is still in the thread's queue, so the loops around would
    // end too.
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        << "the quit is handed on to the loops around";
}

TEST_F(RealDialog, EnterAndEscGoThroughPreTranslateKeyDown) {
    struct Case {
        bool swallow;
        WPARAM key;
        int result;
        const char* lastLog;
    };
    // Swallowed keys do nothing, so the posted close ends the dialog as Cancel. Without
    // swallowing, Esc ends it as Cancel and Enter as OK with command 1, and no close is logged.
    const Case cases[] = {{true, VK_ESCAPE, kIdCancel, "command 2 0"},
                          {true, VK_RETURN, kIdCancel, "command 2 0"},
                          {false, VK_ESCAPE, kIdCancel, "command 2 0"},
                          {false, VK_RETURN, kIdOk, "command 1 0"}};
    for (const Case& c : cases) {
        TestDialog d(IDD_MAIN);
        d.swallowEnterAndEsc = c.swallow;
        d.onInit = [&c](TestDialog& self) {
            // A key-down to a control, then (for the swallowed ones) a close to end it.
            HWND edit = GetDlgItem(WindowOf(self), IDC_TX_HEAD);
            // The key-down is posted to the edit control, not to the dialog window.
            PostMessageA(edit, WM_KEYDOWN, c.key, 1);
            if (c.swallow)
                self.PostClose();
        };
        EXPECT_EQ(d.DoModal(), c.result) << c.swallow << " " << c.key;
        EXPECT_EQ(d.log.back(), c.lastLog);
        bool closed = std::find(d.log.begin(), d.log.end(), "syscmd 0xF060") != d.log.end();
        EXPECT_EQ(closed, c.swallow) << "only the close ends a dialog that swallows the key";
    }
}

TEST_F(RealDialog, TimersFireUntilKilled) {
    TestDialog d(IDD_MAIN);
    int ticks = 0;
    // A 10 ms timer whose third tick kills it and ends the dialog from the handler, so exactly
    // three ticks are logged.
    d.onInit = [](TestDialog& self) { self.SetTimer(5, 10); };
    d.onTimer = [&](TestDialog& self, unsigned) {
        if (++ticks == 3) {
            self.KillTimer(5);
            self.EndDialog(kIdOk);
        }
    };
    EXPECT_EQ(d.DoModal(), kIdOk);
    EXPECT_EQ(std::count(d.log.begin(), d.log.end(), "timer 5"), 3);
}
