#include "dialog_capture_win32.h"

#include <windows.h>

#include <cstring>
#include <cwchar>

namespace layout {
namespace {

// Room a text needs beyond its own extent: a tenth of it, at least two pixels, so that a
// font a little wider than this one (Windows' against Wine's) still fits.
int Spare(int width) {
    return width / 10 > 2 ? width / 10 : 2;
}

// A push button's border and the gap to its focus frame, per side.
constexpr int kButtonPad = 4;
// Gap between a check box's square and its text.
constexpr int kCheckGap = 4;
// A group title starts this far from the frame's left end, and the frame goes on as far
// after it.
constexpr int kGroupTitleInset = 8;

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text)
        out += (*text < 0x80) ? static_cast<char>(*text) : '?';
    return out;
}

std::wstring Widen(const std::string& text) {
    std::wstring out;
    for (char c : text)
        out += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return out;
}

ControlKind KindOf(const wchar_t* cls, LONG style) {
    if (_wcsicmp(cls, L"Button") == 0) {
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            return ControlKind::GroupBox;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return ControlKind::PushButton;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return (style & BS_PUSHLIKE) ? ControlKind::PushButton : ControlKind::CheckBox;
        default:
            return ControlKind::Other;
        }
    }
    if (_wcsicmp(cls, L"Static") == 0) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return ControlKind::Text;
        default:
            return ControlKind::Picture;
        }
    }
    if (_wcsicmp(cls, L"Edit") == 0)
        return ControlKind::Edit;
    if (_wcsicmp(cls, L"ComboBox") == 0 || _wcsicmp(cls, L"ListBox") == 0)
        return ControlKind::List;
    return ControlKind::Other;
}

// A control's device context with the control's own font selected, for as long as it lives.
class FontDC {
  public:
    explicit FontDC(HWND window) : window_(window), dc_(GetDC(window)) {
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
        old_ = SelectObject(dc_, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    }
    ~FontDC() {
        SelectObject(dc_, old_);
        ReleaseDC(window_, dc_);
    }
    FontDC(const FontDC&) = delete;
    FontDC& operator=(const FontDC&) = delete;
    HDC dc() const { return dc_; }
    int LineHeight() const {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return metrics.tmHeight;
    }

  private:
    HWND window_;
    HDC dc_;
    HGDIOBJ old_;
};

// The room the control's text needs in its own font, and the font's line height.
void Measure(HWND window, Control* c, LONG style) {
    FontDC font(window);
    c->lineHeight = font.LineHeight();
    if (c->text.empty())
        return;
    const std::wstring text = Widen(c->text);
    UINT format = DT_CALCRECT | DT_EXPANDTABS;
    if (c->kind == ControlKind::Text && (style & SS_NOPREFIX))
        format |= DT_NOPREFIX;
    RECT r{0, 0, 0, 0};
    DrawTextW(font.dc(), text.c_str(), -1, &r, format);
    const int w = r.right - r.left, h = r.bottom - r.top;
    switch (c->kind) {
    case ControlKind::Text:
        c->needWidth = w + Spare(w);
        c->needHeight = h;
        break;
    case ControlKind::PushButton:
        c->needWidth = w + Spare(w) + 2 * kButtonPad;
        c->needHeight = h + 2;
        break;
    case ControlKind::CheckBox: {
        const int box = GetSystemMetrics(SM_CXMENUCHECK);
        c->needWidth = box + kCheckGap + w + Spare(w);
        c->needHeight = h;
        break;
    }
    case ControlKind::GroupBox:
        c->needWidth = w + Spare(w) + 2 * kGroupTitleInset;
        break;
    default:
        break;
    }
}

// The widest of the texts a field is filled with, in the field's own font, and the room the
// field shows it in: its client area less its left and right margins.
void MeasureField(HWND window, const std::vector<std::string>& texts, Control* c) {
    FontDC font(window);
    int widest = -1;
    for (const std::string& text : texts) {
        const std::wstring wide = Widen(text);
        SIZE size{};
        GetTextExtentPoint32W(font.dc(), wide.c_str(), static_cast<int>(wide.size()), &size);
        if (size.cx > widest) {
            widest = size.cx;
            c->shows = text;
        }
    }
    if (widest < 0)
        return;
    c->needWidth = widest + Spare(widest);
    c->needHeight = font.LineHeight();
    RECT client;
    GetClientRect(window, &client);
    const LRESULT margins = SendMessageW(window, EM_GETMARGINS, 0, 0);
    c->roomWidth = client.right - client.left - LOWORD(margins) - HIWORD(margins);
    c->roomHeight = client.bottom - client.top;
}

INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Skips a name-or-ordinal field of a dialog template.
const WORD* SkipNameOrOrdinal(const WORD* p) {
    if (*p == 0x0000)
        return p + 1;
    if (*p == 0xFFFF)
        return p + 2;
    while (*p)
        ++p;
    return p + 1;
}

// A template's window class, when it names one by text (a dialog of its own class): the
// class is registered here as a plain dialog class so that the template can be created.
void RegisterTemplateClass(const WORD* words, bool extended) {
    const WORD* p = words + (extended ? 13 : 9); // the menu field
    p = SkipNameOrOrdinal(p);
    if (*p == 0x0000 || *p == 0xFFFF)
        return;
    const wchar_t* name = reinterpret_cast<const wchar_t*>(p);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &existing))
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = DefDlgProcW;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

struct Capture {
    HMODULE module = nullptr;
    std::string binary;
    const std::vector<FilledField>* fields = nullptr;
    std::vector<Dialog>* dialogs = nullptr;
    std::string error;
};

bool CaptureOne(Capture* cap, int id, HRSRC resource) {
    const DWORD size = SizeofResource(cap->module, resource);
    HGLOBAL loaded = LoadResource(cap->module, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes || size < 26) {
        cap->error = "dialog " + std::to_string(id) + ": template not readable";
        return false;
    }
    // A copy on DWORD bounds, created hidden whatever the template says.
    std::vector<DWORD> copy((size + 3) / 4);
    std::memcpy(copy.data(), bytes, size);
    WORD* words = reinterpret_cast<WORD*>(copy.data());
    const bool extended = words[0] == 1 && words[1] == 0xFFFF;
    DWORD* style = reinterpret_cast<DWORD*>(reinterpret_cast<char*>(words) + (extended ? 12 : 0));
    *style &= ~static_cast<DWORD>(WS_VISIBLE);
    RegisterTemplateClass(words, extended);

    HWND dialog = CreateDialogIndirectParamW(
        cap->module, reinterpret_cast<LPCDLGTEMPLATEW>(copy.data()), nullptr, QuietDialogProc, 0);
    if (!dialog) {
        cap->error = "dialog " + std::to_string(id) + ": not created, error " +
                     std::to_string(GetLastError());
        return false;
    }
    Dialog d;
    d.binary = cap->binary;
    d.id = id;
    RECT client;
    GetClientRect(dialog, &client);
    d.client = {client.left, client.top, client.right, client.bottom};
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG childStyle = GetWindowLongW(child, GWL_STYLE);
        if (!(childStyle & WS_VISIBLE))
            continue;
        wchar_t cls[64] = L"";
        GetClassNameW(child, cls, 64);
        wchar_t text[512] = L"";
        GetWindowTextW(child, text, 512);
        Control c;
        c.id = static_cast<int>(static_cast<short>(GetDlgCtrlID(child)));
        c.kind = KindOf(cls, childStyle);
        // A picture's window text names its image, an edit's is what the user types.
        if (c.kind != ControlKind::Edit && c.kind != ControlKind::List &&
            c.kind != ControlKind::Picture)
            c.text = Narrow(text);
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        c.rect = {r.left, r.top, r.right, r.bottom};
        Measure(child, &c, childStyle);
        for (const FilledField& field : *cap->fields)
            if (c.kind == ControlKind::Edit && field.dialog == id && field.id == c.id)
                MeasureField(child, field.texts, &c);
        if (c.kind == ControlKind::Picture &&
            ((childStyle & SS_TYPEMASK) == SS_BITMAP || (childStyle & SS_TYPEMASK) == SS_ICON)) {
            const WPARAM type = (childStyle & SS_TYPEMASK) == SS_BITMAP ? IMAGE_BITMAP : IMAGE_ICON;
            if (!SendMessageW(child, STM_GETIMAGE, type, 0)) {
                cap->error = "dialog " + std::to_string(id) + ": a picture's image did not load";
                DestroyWindow(dialog);
                return false;
            }
        }
        d.controls.push_back(c);
    }
    DestroyWindow(dialog);
    cap->dialogs->push_back(d);
    return true;
}

BOOL CALLBACK OnDialogName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) {
    Capture* cap = reinterpret_cast<Capture*>(param);
    if (!IS_INTRESOURCE(name)) {
        cap->error = "a dialog with a text name: " + Narrow(name);
        return FALSE;
    }
    HRSRC resource = FindResourceW(cap->module, name, MAKEINTRESOURCEW(5)); // RT_DIALOG
    const int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    if (!resource) {
        cap->error = "dialog " + std::to_string(id) + ": not found";
        return FALSE;
    }
    return CaptureOne(cap, id, resource) ? TRUE : FALSE;
}

} // namespace

bool CaptureDialogs(const std::string& path, const std::vector<FilledField>& fields,
                    std::vector<Dialog>* dialogs, std::string* error) {
    Capture cap;
    cap.fields = &fields;
    cap.dialogs = dialogs;
    const std::size_t slash = path.find_last_of("\\/");
    cap.binary = slash == std::string::npos ? path : path.substr(slash + 1);
    cap.module = LoadLibraryExW(Widen(path).c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!cap.module) {
        *error = cap.binary + ": not loaded, error " + std::to_string(GetLastError());
        return false;
    }
    // A binary without dialogs has no dialog type (ERROR_RESOURCE_TYPE_NOT_FOUND) or no
    // resources at all (ERROR_RESOURCE_DATA_NOT_FOUND): there is nothing to check.
    SetLastError(0);
    const BOOL all = EnumResourceNamesW(cap.module, MAKEINTRESOURCEW(5), OnDialogName,
                                        reinterpret_cast<LONG_PTR>(&cap));
    const DWORD enumError = GetLastError();
    FreeLibrary(cap.module);
    if (!cap.error.empty()) {
        *error = cap.binary + " " + cap.error;
        return false;
    }
    if (!all && enumError != ERROR_RESOURCE_TYPE_NOT_FOUND &&
        enumError != ERROR_RESOURCE_DATA_NOT_FOUND && enumError != 0) {
        *error = cap.binary + ": dialogs not listed, error " + std::to_string(enumError);
        return false;
    }
    return true;
}

} // namespace layout
