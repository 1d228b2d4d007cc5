// Windows backend of the framework's free functions: common controls, string resources,
// message boxes and the common open/save file dialogs.
#include "ui_win32_impl.h"

#include <commctrl.h>
#include <commdlg.h>

#include <vector>

// Registers the window classes of all the listed common-control families for this process, so that
// creating those controls by class name can succeed afterwards. The result of InitCommonControlsEx
// is not checked.
void UiInitCommonControls() {
    INITCOMMONCONTROLSEX init{};
    init.dwSize = sizeof init;
    init.dwICC = ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES | ICC_COOL_CLASSES |
                 ICC_INTERNET_CLASSES | ICC_PAGESCROLLER_CLASS | ICC_NATIVEFNTCTL_CLASS |
                 ICC_STANDARD_CLASSES | ICC_LINK_CLASS;
    InitCommonControlsEx(&init);
}

// Copies string resource id into buffer, truncated to size - 1 characters. The resource comes from
// the given module, or from the program's own executable when module is null. Returns
// LoadStringA's character count, which is 0 for a missing id; the buffer then stays empty because
// a terminator is written first.
int UiLoadString(int id, char* buffer, int size, UiModule module) {
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    HINSTANCE instance = module ? static_cast<HINSTANCE>(module) : GetModuleHandleA(nullptr);
    return LoadStringA(instance, static_cast<UINT>(id), buffer, size);
}

namespace {
// An icon value not listed maps to 0, which gives a box without an icon.
UINT IconFlags(UiIcon icon) {
    switch (icon) {
    case UiIcon::Stop:
        return MB_ICONSTOP;
    case UiIcon::Exclamation:
        return MB_ICONEXCLAMATION;
    case UiIcon::Question:
        return MB_ICONQUESTION;
    case UiIcon::Information:
        return MB_ICONINFORMATION;
    default:
        return 0;
    }
}

// Any value other than YesNo and OkCancel gets a single OK button.
UINT ButtonFlags(UiButtons buttons) {
    switch (buttons) {
    case UiButtons::YesNo:
        return MB_YESNO;
    case UiButtons::OkCancel:
        return MB_OKCANCEL;
    default:
        return MB_OK;
    }
}

// A null dialog, or one without impl, gives a null owner, so the box or file dialog is tied to no
// window.
HWND WindowOf(CUiDialog* dialog) {
    return dialog && dialog->impl() ? dialog->impl()->hwnd.load() : nullptr;
}

bool RunFileDialog(bool save, const char* filter, const char* title, const char* defaultExt,
                   char* path, int pathSize, unsigned options, CUiDialog* owner) {
    if (!path || pathSize <= 0)
        return false;
    // The dialog works on a copy, so that a cancel leaves the caller's name as it was.
    std::vector<char> name(static_cast<std::size_t>(pathSize), '\0');
    // Copies at most pathSize - 1 characters. The vector is zero-filled, so the copy stays
    // terminated even when path is longer.
    for (int i = 0; i < pathSize - 1 && path[i]; ++i)
        name[static_cast<std::size_t>(i)] = path[i];
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = WindowOf(owner);
    ofn.lpstrFilter = filter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    // Capacity in characters, terminator included, so the chosen name always fits back into the
    // caller's buffer.
    ofn.nMaxFile = static_cast<DWORD>(pathSize);
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = defaultExt;
    ofn.Flags = options;
    BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    if (!chosen)
        return false;
    // Forces a terminator into the last slot, so the copy-back below stops within pathSize
    // characters.
    name[static_cast<std::size_t>(pathSize) - 1] = '\0';
    for (int i = 0; i < pathSize; ++i) {
        path[i] = name[static_cast<std::size_t>(i)];
        if (!path[i])
            break;
    }
    return true;
}
} // namespace

int UiMessageBox(CUiDialog* owner, const char* text, const char* caption, UiIcon icon,
                 UiButtons buttons) {
    // Returns MessageBoxA's result: the id of the pressed button, or 0 on failure. A null text or
    // caption shows as empty.
    return MessageBoxA(WindowOf(owner), text ? text : "", caption ? caption : "",
                       IconFlags(icon) | ButtonFlags(buttons));
}

bool UiOpenFileDialog(const char* filter, const char* title, const char* defaultExt, char* path,
                      int pathSize, unsigned options, CUiDialog* owner) {
    return RunFileDialog(false, filter, title, defaultExt, path, pathSize, options, owner);
}

bool UiSaveFileDialog(const char* filter, const char* title, const char* defaultExt, char* path,
                      int pathSize, unsigned options, CUiDialog* owner) {
    return RunFileDialog(true, filter, title, defaultExt, path, pathSize, options, owner);
}
