// dlg-probe: finding windows, reading their controls and acting on them.
//
// Reads go through SendMessageTimeout (the target may be busy: a probe must not hang);
// the user's actions are posted as the notifications a real click or pick would send, so
// that a handler that opens a modal box does not block the probe.
#include "dlg_probe.h"

#include <cstdio>
#include <vector>

namespace {
constexpr UINT kAnswerMs = 5000;

LRESULT Ask(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool* answered = nullptr) {
    DWORD_PTR result = 0;
    LRESULT ok = SendMessageTimeoutA(hwnd, msg, wp, lp, SMTO_ABORTIFHUNG, kAnswerMs, &result);
    if (answered)
        *answered = ok != 0;
    return ok ? static_cast<LRESULT>(result) : -1;
}

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// An item of a combo or list box. Read as wide text: Wine passes the narrow form of these
// messages to another process cut to one character.
std::string ItemText(HWND control, UINT lenMsg, UINT textMsg, int index) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, lenMsg, static_cast<WPARAM>(index), 0, SMTO_ABORTIFHUNG,
                             kAnswerMs, &length) ||
        static_cast<LRESULT>(length) < 0)
        return std::string();
    std::vector<wchar_t> wide(length + 1, L'\0');
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(control, textMsg, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(wide.data()), SMTO_ABORTIFHUNG, kAnswerMs,
                        &ignored);
    wide.back() = L'\0';
    int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::vector<char> narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, narrow.data(), size, nullptr, nullptr);
    return narrow.data();
}

void DumpList(HWND control, bool combo) {
    LRESULT count = Ask(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    if (count < 0)
        count = 0;
    std::printf("items: %d\n", static_cast<int>(count));
    for (int i = 0; i < count; ++i)
        PrintValue("item", combo ? ItemText(control, CB_GETLBTEXTLEN, CB_GETLBTEXT, i)
                                 : ItemText(control, LB_GETTEXTLEN, LB_GETTEXT, i));
    LRESULT selection = Ask(control, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
    std::printf("selection: %d\n", selection < 0 ? -1 : static_cast<int>(selection));
}

void DumpControl(HWND parent, HWND control) {
    std::printf("control: %d\n", GetDlgCtrlID(control));
    std::string cls = ClassOf(control);
    PrintValue("class", cls);
    // An image static's text is its resource reference, not a text: shown empty.
    LONG staticType = GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK;
    bool image =
        lstrcmpiA(cls.c_str(), "Static") == 0 && (staticType == SS_ICON || staticType == SS_BITMAP);
    PrintValue("text", image ? std::string() : WindowText(control));
    std::printf("style: 0x%08lx\n", static_cast<unsigned long>(GetWindowLongA(control, GWL_STYLE)));
    std::printf("enabled: %d\n", IsWindowEnabled(control) ? 1 : 0);
    std::printf("visible: %d\n", IsWindowVisible(control) ? 1 : 0);
    RECT rc;
    GetWindowRect(control, &rc);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    std::printf("rect: %ld %ld %ld %ld\n", rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    if (lstrcmpiA(cls.c_str(), "Button") == 0)
        std::printf("checked: %d\n", static_cast<int>(Ask(control, BM_GETCHECK, 0, 0)));
    else if (lstrcmpiA(cls.c_str(), "ComboBox") == 0)
        DumpList(control, true);
    else if (lstrcmpiA(cls.c_str(), "ListBox") == 0)
        DumpList(control, false);
}

struct FindState {
    const WindowMatch* match;
    const std::string* caption;
    HWND found;
};

bool IsMessageBox(HWND hwnd) {
    if (ClassOf(hwnd) != "#32770")
        return false;
    bool anyButton = false;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        std::string cls = ClassOf(c);
        if (lstrcmpiA(cls.c_str(), "Button") == 0)
            anyButton = true;
        else if (lstrcmpiA(cls.c_str(), "Static") != 0)
            return false;
    }
    return anyButton;
}

BOOL CALLBACK MatchTitle(HWND hwnd, LPARAM lp) {
    auto* state = reinterpret_cast<FindState*>(lp);
    if (!IsWindowVisible(hwnd))
        return TRUE;
    std::string title = WindowText(hwnd);
    const WindowMatch& m = *state->match;
    bool hit = m.prefix ? title.compare(0, m.title.size(), m.title) == 0 : title == m.title;
    if (!hit)
        return TRUE;
    state->found = hwnd;
    return FALSE;
}

BOOL CALLBACK MatchMessageBox(HWND hwnd, LPARAM lp) {
    auto* state = reinterpret_cast<FindState*>(lp);
    if (!IsWindowVisible(hwnd) || !IsMessageBox(hwnd))
        return TRUE;
    if (!state->caption->empty() && WindowText(hwnd) != *state->caption)
        return TRUE;
    state->found = hwnd;
    return FALSE;
}

HWND Control(HWND hwnd, int id) {
    HWND control = GetDlgItem(hwnd, id);
    if (!control)
        PrintError("no control " + std::to_string(id));
    return control;
}

bool Usable(HWND hwnd, HWND control, int id) {
    if (IsWindowEnabled(hwnd) && IsWindowEnabled(control))
        return true;
    PrintError("control " + std::to_string(id) + " is disabled");
    return false;
}
} // namespace

void PrintValue(const char* key, const std::string& value) {
    std::printf("%s: %s\n", key, Escape(value).c_str());
}

void PrintError(const std::string& what) {
    PrintValue("error", what);
}

std::string WindowText(HWND hwnd) {
    LRESULT length = Ask(hwnd, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    Ask(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.back() = '\0';
    return buffer.data();
}

HWND FindTopWindow(const WindowMatch& match) {
    FindState state{&match, nullptr, nullptr};
    EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

HWND FindMessageBox(const std::string& caption) {
    FindState state{nullptr, &caption, nullptr};
    EnumWindows(MatchMessageBox, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

void DumpWindow(HWND hwnd) {
    std::printf("window: 0x%llx\n",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)));
    PrintValue("title", WindowText(hwnd));
    PrintValue("class", ClassOf(hwnd));
    std::printf("minimized: %d\n", IsIconic(hwnd) ? 1 : 0);
    std::printf("enabled: %d\n", IsWindowEnabled(hwnd) ? 1 : 0);
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        DumpControl(hwnd, c);
}

void DumpMessageBox(HWND box) {
    std::printf("window: 0x%llx\n",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(box)));
    PrintValue("caption", WindowText(box));
    bool textShown = false;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!IsWindowVisible(c))
            continue;
        std::string cls = ClassOf(c);
        std::string text = WindowText(c);
        if (lstrcmpiA(cls.c_str(), "Static") == 0) {
            bool icon = (GetWindowLongA(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
            if (!icon && !text.empty() && !textShown) {
                PrintValue("text", text);
                textShown = true;
            }
        } else {
            PrintValue("button", std::to_string(GetDlgCtrlID(c)) + " " + text);
        }
    }
}

bool ClickControl(HWND hwnd, int id) {
    HWND control = Control(hwnd, id);
    if (!control || !Usable(hwnd, control, id))
        return false;
    // What the button itself does on a click: an automatic check box or radio button
    // changes its mark, then the parent hears BN_CLICKED.
    LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    if (lstrcmpiA(ClassOf(control).c_str(), "Button") == 0) {
        LRESULT check = Ask(control, BM_GETCHECK, 0, 0);
        if (type == BS_AUTOCHECKBOX)
            Ask(control, BM_SETCHECK, check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        else if (type == BS_AUTO3STATE)
            Ask(control, BM_SETCHECK, (check + 1) % 3, 0);
        else if (type == BS_AUTORADIOBUTTON)
            Ask(control, BM_SETCHECK, BST_CHECKED, 0);
    }
    if (!PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                      reinterpret_cast<LPARAM>(control))) {
        PrintError("cannot post to the window");
        return false;
    }
    std::printf("clicked: %d\n", id);
    return true;
}

bool PickListEntry(HWND hwnd, int id, int index) {
    HWND control = Control(hwnd, id);
    if (!control || !Usable(hwnd, control, id))
        return false;
    bool combo = lstrcmpiA(ClassOf(control).c_str(), "ComboBox") == 0;
    if (!combo && lstrcmpiA(ClassOf(control).c_str(), "ListBox") != 0) {
        PrintError("control " + std::to_string(id) + " is no combo or list box");
        return false;
    }
    LRESULT count = Ask(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    if (index < 0 || index >= count) {
        PrintError("no entry " + std::to_string(index) + " in control " + std::to_string(id));
        return false;
    }
    Ask(control, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    WORD notification = combo ? CBN_SELCHANGE : LBN_SELCHANGE;
    PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(control));
    std::printf("picked: %d %d\n", id, index);
    return true;
}

bool SetControlText(HWND hwnd, int id, const std::string& text) {
    HWND control = Control(hwnd, id);
    if (!control)
        return false;
    bool answered = false;
    Ask(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), &answered);
    if (!answered) {
        PrintError("control " + std::to_string(id) + " does not answer");
        return false;
    }
    std::printf("text-set: %d\n", id);
    return true;
}

bool PostSystemCommand(HWND hwnd, unsigned command) {
    if (!PostMessageA(hwnd, WM_SYSCOMMAND, command, 0)) {
        PrintError("cannot post to the window");
        return false;
    }
    std::printf("syscmd: 0x%04X\n", command);
    return true;
}

bool PressMessageBoxButton(HWND box, int buttonId) {
    HWND button = GetDlgItem(box, buttonId);
    if (!button || !IsWindowVisible(button)) {
        PrintError("no button " + std::to_string(buttonId));
        return false;
    }
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    std::printf("pressed: %d\n", buttonId);
    return true;
}
