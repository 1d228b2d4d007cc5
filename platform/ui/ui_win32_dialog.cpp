// Windows backend of CUiDialog: creation from a resource template, the dialog procedure
// that turns messages into the handlers, the modal loop, and the posts from other threads.
//
// DoModal makes the dialog modeless and runs its own loop (the system's DialogBox has no
// place for PreTranslateKeyDown): the owner is disabled, GetMessage, key-downs to our
// dialogs go to PreTranslateKeyDown, then IsDialogMessage, then the usual translate and
// dispatch, until EndDialog or WM_QUIT. A quit is posted again after the loop, as the
// system's modal loops do, so that every loop around it ends too and the program ends.
#include "ui_win32_impl.h"

#include <cstdio>

namespace {
CUiDialog::Impl* ImplOf(HWND hwnd) {
    return static_cast<CUiDialog::Impl*>(GetPropA(hwnd, UiDialogProp()));
}

bool IsDialogWindow(HWND hwnd) {
    char name[16] = {};
    return GetClassNameA(hwnd, name, sizeof name) && lstrcmpA(name, "#32770") == 0;
}
} // namespace

const char* UiDialogProp() {
    static char tag;
    static char name[48];
    static bool made = [] {
        std::snprintf(name, sizeof name, "Ksv2UiDialog%p", static_cast<void*>(&tag));
        return true;
    }();
    (void)made;
    return name;
}

INT_PTR CALLBACK CUiDialog::Impl::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // Nothing may be thrown through the system's frames: a handler's exception ends here.
    try {
        if (msg == WM_INITDIALOG) {
            Impl* impl = reinterpret_cast<Impl*>(lp);
            impl->hwnd = hwnd;
            SetPropA(hwnd, UiDialogProp(), impl);
            return impl->self->OnInitDialog() ? TRUE : FALSE;
        }
        Impl* impl = ImplOf(hwnd);
        if (!impl)
            return FALSE; // the messages before WM_INITDIALOG
        if (msg == WM_NCDESTROY) {
            RemovePropA(hwnd, UiDialogProp());
            impl->hwnd = nullptr;
            return FALSE;
        }
        return impl->Dispatch(msg, wp, lp);
    } catch (...) {
        return msg == WM_INITDIALOG ? TRUE : FALSE;
    }
}

INT_PTR CUiDialog::Impl::Dispatch(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND:
        self->OnCommand(LOWORD(wp), HIWORD(wp));
        return TRUE;
    case WM_CLOSE:
        // What the system's dialog does with a close: the Cancel command.
        self->OnCommand(kIdCancel, kNotifyClicked);
        return TRUE;
    case WM_SYSCOMMAND: {
        bool outerIn = inSysCommand;
        WPARAM outerW = sysWParam;
        LPARAM outerL = sysLParam;
        inSysCommand = true;
        sysWParam = wp;
        sysLParam = lp;
        self->OnSysCommand(static_cast<unsigned>(wp & 0xFFF0));
        inSysCommand = outerIn;
        sysWParam = outerW;
        sysLParam = outerL;
        return TRUE;
    }
    case WM_TIMER:
        self->OnTimer(static_cast<unsigned>(wp));
        return TRUE;
    case WM_PAINT: {
        inPaint = true;
        painted = false;
        self->OnPaint();
        inPaint = false;
        if (!painted)
            ValidateRect(hwnd, nullptr);
        return TRUE;
    }
    case WM_QUERYDRAGICON:
        // One of the messages whose result a dialog procedure returns directly.
        return reinterpret_cast<INT_PTR>(bigIcon);
    case kUiMsgApplyTexts:
        ApplyPostedTexts();
        return TRUE;
    case kUiMsgQuit:
        PostQuitMessage(0);
        return TRUE;
    default:
        return FALSE;
    }
}

void CUiDialog::Impl::ApplyPostedTexts() {
    UiPostedText texts[kUiPostedTextSlots];
    int count = postedTexts.Take(texts);
    for (int i = 0; i < count; ++i)
        SetDlgItemTextA(hwnd, texts[i].controlId, texts[i].text);
}

bool CUiDialog::Impl::TranslateForDialog(MSG& msg) {
    if (!msg.hwnd)
        return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root)
        return false;
    Impl* impl = ImplOf(root);
    if (!impl) // another library's dialog (a module's modeless one) gets its navigation
        return IsDialogWindow(root) && IsDialogMessageA(root, &msg);
    if (msg.message == WM_KEYDOWN) {
        bool swallowed = false;
        try {
            swallowed = impl->self->PreTranslateKeyDown(static_cast<int>(msg.wParam));
        } catch (...) {
        }
        if (swallowed)
            return true;
    }
    return IsDialogMessageA(root, &msg) != FALSE;
}

CUiDialog::CUiDialog(int templateId, UiModule module) : impl_(new Impl(this, templateId, module)) {}

CUiDialog::~CUiDialog() {
    DestroyWindow();
    delete impl_;
}

int CUiDialog::DoModal(CUiDialog* parent) {
    if (impl_->hwnd)
        return -1; // already on the screen
    HWND owner = parent ? parent->impl_->hwnd.load() : nullptr;
    impl_->modal = true;
    impl_->ended = false;
    impl_->result = kIdCancel;
    // As the system's modal dialogs: the owner is disabled before the dialog starts.
    HWND ownerRoot = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    bool ownerDisabled = ownerRoot && IsWindowEnabled(ownerRoot);
    if (ownerDisabled)
        EnableWindow(ownerRoot, FALSE);
    HWND hwnd = CreateDialogParamA(impl_->Instance(), MAKEINTRESOURCEA(impl_->templateId), owner,
                                   &Impl::DialogProc, reinterpret_cast<LPARAM>(impl_));
    if (!hwnd) {
        if (ownerDisabled)
            EnableWindow(ownerRoot, TRUE);
        impl_->modal = false;
        return -1;
    }
    // Shown only now, so that a dialog that minimised itself in OnInitDialog stays so.
    if (!impl_->ended && impl_->hwnd && !IsWindowVisible(hwnd))
        ShowWindow(hwnd, SW_SHOW);

    bool quit = false;
    WPARAM quitCode = 0;
    while (!impl_->ended && impl_->hwnd) {
        MSG msg;
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            quit = true;
            quitCode = msg.wParam;
            break;
        }
        if (got == -1)
            break;
        if (!Impl::TranslateForDialog(msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // The owner is enabled before the dialog goes, so that it becomes the active window.
    if (ownerDisabled)
        EnableWindow(ownerRoot, TRUE);
    DestroyWindow();
    impl_->modal = false;
    if (quit) {
        PostQuitMessage(static_cast<int>(quitCode));
        return kIdCancel;
    }
    return impl_->result;
}

bool CUiDialog::CreateModeless(CUiDialog* parent) {
    if (impl_->hwnd)
        return true;
    HWND owner = parent ? parent->impl_->hwnd.load() : nullptr;
    impl_->modal = false;
    HWND hwnd = CreateDialogParamA(impl_->Instance(), MAKEINTRESOURCEA(impl_->templateId), owner,
                                   &Impl::DialogProc, reinterpret_cast<LPARAM>(impl_));
    if (!hwnd)
        return false;
    if (!IsWindowVisible(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    return true;
}

void CUiDialog::DestroyWindow() {
    HWND hwnd = impl_->hwnd;
    if (hwnd)
        ::DestroyWindow(hwnd); // WM_NCDESTROY clears impl_->hwnd
}

bool CUiDialog::HasWindow() const {
    return impl_->hwnd.load() != nullptr;
}

void CUiDialog::EndDialog(int result) {
    if (!impl_->modal) {
        HWND hwnd = impl_->hwnd;
        if (hwnd)
            ShowWindow(hwnd, SW_HIDE);
        return;
    }
    impl_->result = result;
    impl_->ended = true;
}

void CUiDialog::PostItemText(int controlId, const char* text) {
    if (!impl_->postedTexts.Put(controlId, text))
        return; // a wake-up is on its way already (or the text was dropped)
    HWND hwnd = impl_->hwnd;
    if (!hwnd || !PostMessageA(hwnd, kUiMsgApplyTexts, 0, 0))
        impl_->postedTexts.WakeFailed();
}

void CUiDialog::PostClose() {
    HWND hwnd = impl_->hwnd;
    if (hwnd)
        PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CUiDialog::PostQuit() {
    // Through the window, because the quit message belongs to the thread that runs it.
    HWND hwnd = impl_->hwnd;
    if (hwnd)
        PostMessageA(hwnd, kUiMsgQuit, 0, 0);
}
