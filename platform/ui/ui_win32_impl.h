// Windows backend of the dialog framework: the window data behind a CUiDialog.
//
// Internal to platform/ui's win32 files. The dialog procedure finds the Impl through a
// window property, so that a modal loop here can route key-downs and dialog navigation to
// the dialog they belong to, a modeless one included.
#pragma once

#include "ui.h"
#include "ui_posted_texts.h"

#include <atomic>

#include <windows.h>

// Private messages of our dialog windows.
constexpr UINT kUiMsgApplyTexts = WM_APP + 0x2C1; // posted texts are waiting
constexpr UINT kUiMsgQuit = WM_APP + 0x2C2;       // post the quit message on the UI thread

struct CUiDialog::Impl {
    Impl(CUiDialog* owner, int id, UiModule mod) : self(owner), templateId(id), module(mod) {}

    CUiDialog* self;
    int templateId;
    UiModule module;
    std::atomic<HWND> hwnd{nullptr}; // read by the Post* members on any thread

    bool modal = false;
    bool ended = false;
    int result = kIdCancel;

    // The WM_SYSCOMMAND being handled, so that DefaultSysCommand passes on its full
    // parameters (a caption drag is SC_MOVE with the hit-test code in the low bits).
    bool inSysCommand = false;
    WPARAM sysWParam = 0;
    LPARAM sysLParam = 0;

    bool inPaint = false;
    bool painted = false;

    HICON bigIcon = nullptr; // shared icons: never destroyed

    UiPostedTexts postedTexts;

    HINSTANCE Instance() const {
        return module ? static_cast<HINSTANCE>(module) : GetModuleHandleA(nullptr);
    }

    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    INT_PTR Dispatch(UINT msg, WPARAM wp, LPARAM lp);
    void ApplyPostedTexts();
    // Key-downs for PreTranslateKeyDown, then the dialog's navigation keys; true when msg
    // was used and must not be dispatched.
    static bool TranslateForDialog(MSG& msg);
};

// The name of the window property that links a dialog window to its Impl. Each copy of
// this library (the program's, each module library's) has a name of its own, so that a
// loop never takes another copy's dialog for one of its own.
const char* UiDialogProp();
