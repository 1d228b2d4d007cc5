// Windows backend of CUiDialog's services: title, controls by id, combo and list boxes,
// timers, minimising, the system menu, the icon and painting.
#include "ui_win32_impl.h"

#include <string>

namespace {
enum class ListKind { None, Combo, List };

// Tells a combo box from a list box by window class name, ignoring case. A null handle, a failed
// lookup or any other class gives None, so the list methods leave other controls alone.
ListKind KindOf(HWND control) {
    char name[32] = {};
    if (!control || !GetClassNameA(control, name, sizeof name))
        return ListKind::None;
    if (lstrcmpiA(name, "ComboBox") == 0)
        return ListKind::Combo;
    if (lstrcmpiA(name, "ListBox") == 0)
        return ListKind::List;
    return ListKind::None;
}

// The message of a list operation for a combo box or a list box.
struct ListMessages {
    // The seven operations that each list method chooses from, one message apiece.
    UINT reset, add, setSel, getSel, count, textLen, text;
};
// Both tables give the same operations in the same field order, so one list method serves either
// kind of control.
constexpr ListMessages kComboMessages{CB_RESETCONTENT, CB_ADDSTRING,    CB_SETCURSEL, CB_GETCURSEL,
                                      CB_GETCOUNT,     CB_GETLBTEXTLEN, CB_GETLBTEXT};
constexpr ListMessages kListMessages{LB_RESETCONTENT, LB_ADDSTRING,  LB_SETCURSEL, LB_GETCURSEL,
                                     LB_GETCOUNT,     LB_GETTEXTLEN, LB_GETTEXT};

const ListMessages* MessagesOf(HWND control) {
    switch (KindOf(control)) {
    case ListKind::Combo:
        return &kComboMessages;
    case ListKind::List:
        return &kListMessages;
    default:
        return nullptr;
    }
}

// Copies at most size - 1 characters and a zero, and returns the count copied; with no buffer or
// size <= 0 it writes nothing and returns 0. text must not be null. Example: "abcdef" with size 4
// gives "abc" and returns 3.
int CopyOut(const char* text, char* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    int n = 0;
    while (n < size - 1 && text[n]) {
        buffer[n] = text[n];
        ++n;
    }
    buffer[n] = '\0';
    return n;
}

// Loads the icon at the given pixel size, or returns null if the resource is missing. LR_SHARED
// hands back an icon the system shares, and this code never destroys it.
HICON LoadIconOfSize(HINSTANCE module, int iconId, int cx, int cy) {
    return static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(iconId), IMAGE_ICON, cx, cy,
                                         LR_DEFAULTCOLOR | LR_SHARED));
}
} // namespace

// Hands a command to the default window procedure. When called from OnSysCommand for the same
// command, the original parameters are passed on: a caption drag arrives as 0xF012, which masks to
// 0xF010, so the full 0xF012 and its lParam are sent on.
void CUiDialog::DefaultSysCommand(unsigned command) {
    HWND hwnd = impl_->hwnd;
    if (!hwnd)
        return;
    WPARAM wp = command;
    LPARAM lp = 0;
    // Any other command, or a call made outside a WM_SYSCOMMAND, goes on with lParam 0.
    if (impl_->inSysCommand && (impl_->sysWParam & 0xFFF0) == command) {
        wp = impl_->sysWParam;
        lp = impl_->sysLParam;
    }
    // SC_CLOSE comes back as WM_CLOSE, which the dialog procedure turns into Cancel.
    DefWindowProcA(hwnd, WM_SYSCOMMAND, wp, lp);
}

// Works only inside OnPaint (inPaint), and does nothing when there is no window.
void CUiDialog::DefaultPaint() {
    HWND hwnd = impl_->hwnd;
    if (!hwnd || !impl_->inPaint)
        return;
    // What the dialog's default procedure does with WM_PAINT: begin (erasing with the
    // dialog's brush) and end the paint.
    DefWindowProcA(hwnd, WM_PAINT, 0, 0);
    // Tells Dispatch the paint was handled, so it skips its own ValidateRect.
    impl_->painted = true;
}

// Paints the dialog's client area as a centred icon at the system's large-icon size; works only
// inside OnPaint.
void CUiDialog::DrawIconCentred(int iconId) {
    HWND hwnd = impl_->hwnd;
    if (!hwnd || !impl_->inPaint)
        return;
    int cx = GetSystemMetrics(SM_CXICON);
    int cy = GetSystemMetrics(SM_CYICON);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc) {
        // Lets the dialog erase the background behind the icon before it is drawn.
        SendMessageA(hwnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        RECT rc;
        GetClientRect(hwnd, &rc);
        // Adding 1 before halving rounds an odd leftover up: a 101-pixel-wide client area and a
        // 32-pixel icon give x = (101 - 32 + 1) / 2 = 35.
        int x = (rc.right - rc.left - cx + 1) / 2;
        int y = (rc.bottom - rc.top - cy + 1) / 2;
        HICON icon = LoadIconOfSize(impl_->Instance(), iconId, cx, cy);
        if (icon)
            DrawIcon(dc, x, y, icon);
        EndPaint(hwnd, &ps);
    }
    // Set whether or not a device context was obtained, so Dispatch does not validate the window
    // after this call.
    impl_->painted = true;
}

void CUiDialog::SetTitle(const char* text) {
    if (impl_->hwnd)
        SetWindowTextA(impl_->hwnd, text ? text : "");
}

// The buffer is emptied first, so a dialog without a window, or a failed read, leaves an empty
// string. Returns the number of characters copied.
int CUiDialog::GetTitle(char* buffer, int size) const {
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    return impl_->hwnd ? GetWindowTextA(impl_->hwnd, buffer, size) : 0;
}

void CUiDialog::SetItemText(int controlId, const char* text) {
    if (impl_->hwnd)
        SetDlgItemTextA(impl_->hwnd, controlId, text ? text : "");
}

// Same contract as GetTitle: empty string and 0 when there is no window or no such control.
int CUiDialog::GetItemText(int controlId, char* buffer, int size) const {
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    if (!impl_->hwnd)
        return 0;
    return static_cast<int>(GetDlgItemTextA(impl_->hwnd, controlId, buffer, size));
}

void CUiDialog::CheckItem(int controlId, bool checked) {
    if (impl_->hwnd)
        CheckDlgButton(impl_->hwnd, controlId, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool CUiDialog::IsItemChecked(int controlId) const {
    // An indeterminate check box counts as unchecked, as does a dialog without a window.
    return impl_->hwnd && IsDlgButtonChecked(impl_->hwnd, controlId) == BST_CHECKED;
}

void CUiDialog::EnableItem(int controlId, bool enabled) {
    // GetDlgItem gives null for an id the dialog lacks, so unknown ids are ignored here and in the
    // methods that follow.
    HWND control = impl_->hwnd ? GetDlgItem(impl_->hwnd, controlId) : nullptr;
    if (control)
        EnableWindow(control, enabled ? TRUE : FALSE);
}

bool CUiDialog::IsItemEnabled(int controlId) const {
    HWND control = impl_->hwnd ? GetDlgItem(impl_->hwnd, controlId) : nullptr;
    return control && IsWindowEnabled(control);
}

void CUiDialog::SetFocusItem(int controlId) {
    HWND control = impl_->hwnd ? GetDlgItem(impl_->hwnd, controlId) : nullptr;
    if (control)
        SetFocus(control);
}

void CUiDialog::ListReset(int controlId) {
    HWND control = impl_->hwnd ? GetDlgItem(impl_->hwnd, controlId) : nullptr;
    if (const ListMessages* m = MessagesOf(control))
        SendMessageA(control, m->reset, 0, 0);
}

// Returns the index where the item went, which can differ from the end in a sorted control.
// Returns -1 when the control is not a combo or list box, or when the system reports an error.
int CUiDialog::ListAdd(int controlId, const char* text) {
    HWND control = impl_->hwnd ? GetDlgItem(impl_->hwnd, controlId) : nullptr;
    const ListMessages* m = MessagesOf(control);
    if (!m)
        return -1;
    LRESULT index = SendMessageA(control, m->add, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    return index < 0 ? -1 : static_cast<int>(index);
}

// An index of -1 clears the selection.
void CUiDialog::ListSelect(int controlId, int index) {
    HWND control = impl_->hwnd ? GetDlgItem(impl_->hwnd, controlId) : nullptr;
    if (const ListMessages* m = MessagesOf(control))
        SendMessageA(control, m->setSel, static_cast<WPARAM>(index), 0);
}

// -1 when nothing is selected or the control is not a combo or list box.
int CUiDialog::ListSelection(int controlId) const {
    HWND control = impl_->hwnd ? GetDlgItem(impl_->hwnd, controlId) : nullptr;
    const ListMessages* m = MessagesOf(control);
    if (!m)
        return -1;
    LRESULT index = SendMessageA(control, m->getSel, 0, 0);
    return index < 0 ? -1 : static_cast<int>(index);
}

int CUiDialog::ListCount(int controlId) const {
    HWND control = impl_->hwnd ? GetDlgItem(impl_->hwnd, controlId) : nullptr;
    const ListMessages* m = MessagesOf(control);
    if (!m)
        return 0;
    LRESULT count = SendMessageA(control, m->count, 0, 0);
    return count < 0 ? 0 : static_cast<int>(count);
}

// The buffer is emptied before anything can fail. Returns -1 for a non-list control, a negative
// index or an out-of-range index; otherwise returns the number of characters copied.
int CUiDialog::ListItemText(int controlId, int index, char* buffer, int size) const {
    if (buffer && size > 0)
        buffer[0] = '\0';
    HWND control = impl_->hwnd ? GetDlgItem(impl_->hwnd, controlId) : nullptr;
    const ListMessages* m = MessagesOf(control);
    if (!m || index < 0)
        return -1;
    LRESULT length = SendMessageA(control, m->textLen, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return -1;
    // The item is read whole (the system has no bounded form), then cut to the buffer.
    std::string item(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(control, m->text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item[0]));
    // Example: a 10-character item read into a size-4 buffer gives its first 3 characters and
    // returns 3.
    return CopyOut(item.c_str(), buffer, size);
}

// With no callback, the timer arrives as WM_TIMER, which Dispatch passes to OnTimer. Setting an id
// that is already running replaces its period.
void CUiDialog::SetTimer(unsigned timerId, unsigned periodMs) {
    if (impl_->hwnd)
        ::SetTimer(impl_->hwnd, timerId, periodMs, nullptr);
}

void CUiDialog::KillTimer(unsigned timerId) {
    if (impl_->hwnd)
        ::KillTimer(impl_->hwnd, timerId);
}

void CUiDialog::Minimize() {
    if (impl_->hwnd)
        ShowWindow(impl_->hwnd, SW_MINIMIZE);
}

bool CUiDialog::IsMinimized() const {
    return impl_->hwnd && IsIconic(impl_->hwnd);
}

// Keeps the window's size and z-order, and also shows the window.
void CUiDialog::MoveWindowTo(int x, int y) {
    if (impl_->hwnd)
        SetWindowPos(impl_->hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

bool CUiDialog::IsShown() const {
    return impl_->hwnd && IsWindowVisible(impl_->hwnd);
}

// Each call adds both a separator and the entry, so two calls give two separators.
void CUiDialog::AppendSystemMenuEntry(unsigned command, const char* text) {
    HMENU menu = impl_->hwnd ? GetSystemMenu(impl_->hwnd, FALSE) : nullptr;
    if (!menu)
        return;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, command, text ? text : "");
}

// Loads both icon sizes from the dialog's module. The big icon is kept so that WM_QUERYDRAGICON
// can return it. If the resource is missing, null is sent, which clears that icon.
void CUiDialog::SetIconResource(int iconId) {
    HWND hwnd = impl_->hwnd;
    if (!hwnd)
        return;
    HINSTANCE module = impl_->Instance();
    HICON bigIcon =
        LoadIconOfSize(module, iconId, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    HICON smallIcon = LoadIconOfSize(module, iconId, GetSystemMetrics(SM_CXSMICON),
                                     GetSystemMetrics(SM_CYSMICON));
    impl_->bigIcon = bigIcon;
    SendMessageA(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageA(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
}
