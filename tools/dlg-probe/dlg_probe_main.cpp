// dlg-probe: the command line.
//
//   dlg-probe [--wait MS] (--title TEXT | --prefix TEXT) ACTION...
//   dlg-probe [--wait MS] msgbox [--caption TEXT] [--press BUTTON]
//
// The first form waits up to MS milliseconds (default 10000) for a visible top-level
// window with that exact title (or title prefix), then runs the actions in order on it:
//   dump               its title and state, then every direct child control
//   click ID           a user's click on a button (automatic check boxes change their mark)
//   pick ID INDEX      a user's pick of entry INDEX in a combo or list box (CBN_SELCHANGE)
//   settext ID TEXT    sets a control's text
//   syscmd CMD         posts a system command: close, minimize, restore or a number
//   waittext ID TEXT   waits until the control shows TEXT
//   gone               waits until the window has disappeared (nothing to find is gone)
//   focus ID           waits until the window is in front and its control ID (0: any)
//                      holds the keyboard focus
//   waitenabled ID 0|1 waits until the control is disabled (0) or enabled (1)
//   key VK SCAN EXT    a key stroke through the input queue: virtual key, scan code and
//                      extended flag (0 or 1); it goes to the window in front
//   clickat X Y        a left click at the screen point X, Y through the input queue
// The second form waits for a message box (with that caption), prints it, and when asked
// presses one of its buttons (ok, cancel, abort, retry, ignore, yes, no or a number) and
// waits for the box to go. Exit code 0 when everything succeeded, else 1.
#include "dlg_probe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <vector>

namespace {

struct Action {
    std::string name;
    std::vector<std::string> args;
};

struct Options {
    DWORD waitMs = 10000;
    WindowMatch match;
    bool haveMatch = false;
    bool messageBox = false;
    std::string caption;
    std::string press;
    std::vector<Action> actions;
};

bool ParseNumber(const std::string& text, long* value) {
    char* end = nullptr;
    *value = std::strtol(text.c_str(), &end, 0);
    return !text.empty() && end && *end == '\0';
}

int ArgCount(const std::string& action) {
    if (action == "dump" || action == "gone")
        return 0;
    if (action == "click" || action == "syscmd" || action == "focus")
        return 1;
    if (action == "pick" || action == "settext" || action == "waittext" ||
        action == "waitenabled" || action == "clickat")
        return 2;
    if (action == "key")
        return 3;
    return -1;
}

bool Usage(const char* what) {
    PrintError(std::string("usage: ") + what);
    return false;
}

bool ParseArgs(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--wait" && hasValue) {
            long ms;
            if (!ParseNumber(argv[++i], &ms) || ms < 0)
                return Usage("--wait takes milliseconds");
            o->waitMs = static_cast<DWORD>(ms);
        } else if ((a == "--title" || a == "--prefix") && hasValue) {
            o->match.title = argv[++i];
            o->match.prefix = a == "--prefix";
            o->haveMatch = true;
        } else if (a == "msgbox") {
            o->messageBox = true;
        } else if (a == "--caption" && hasValue && o->messageBox) {
            o->caption = argv[++i];
        } else if (a == "--press" && hasValue && o->messageBox) {
            o->press = argv[++i];
        } else if (ArgCount(a) >= 0 && !o->messageBox) {
            Action action{a, {}};
            for (int n = ArgCount(a); n > 0; --n) {
                if (++i >= argc)
                    return Usage("missing argument of an action");
                action.args.push_back(argv[i]);
            }
            o->actions.push_back(action);
        } else {
            return Usage(("unknown argument " + a).c_str());
        }
    }
    if (!o->messageBox && (!o->haveMatch || o->actions.empty()))
        return Usage("dlg-probe [--wait MS] (--title TEXT | --prefix TEXT) ACTION...");
    return true;
}

bool Gone(HWND hwnd) {
    return !IsWindow(hwnd) || !IsWindowVisible(hwnd);
}

bool ButtonId(const std::string& name, int* id) {
    static const struct {
        const char* name;
        int id;
    } kButtons[] = {{"ok", IDOK},       {"cancel", IDCANCEL}, {"abort", IDABORT},
                    {"retry", IDRETRY}, {"ignore", IDIGNORE}, {"yes", IDYES},
                    {"no", IDNO}};
    for (const auto& b : kButtons) {
        if (name == b.name) {
            *id = b.id;
            return true;
        }
    }
    long value;
    if (!ParseNumber(name, &value))
        return false;
    *id = static_cast<int>(value);
    return true;
}

bool SystemCommand(const std::string& name, unsigned* command) {
    if (name == "close")
        *command = SC_CLOSE;
    else if (name == "minimize")
        *command = SC_MINIMIZE;
    else if (name == "restore")
        *command = SC_RESTORE;
    else {
        long value;
        if (!ParseNumber(name, &value))
            return false;
        *command = static_cast<unsigned>(value);
    }
    return true;
}

bool RunMessageBox(const Options& o, DWORD start) {
    HWND box = nullptr;
    if (!WaitUntil(start, o.waitMs, [&] { return (box = FindMessageBox(o.caption)) != nullptr; })) {
        PrintError("no message box");
        return false;
    }
    DumpMessageBox(box);
    if (o.press.empty())
        return true;
    int id;
    if (!ButtonId(o.press, &id))
        return Usage("--press ok|cancel|abort|retry|ignore|yes|no|ID");
    if (!PressMessageBoxButton(box, id))
        return false;
    if (!WaitUntil(GetTickCount(), o.waitMs, [&] { return Gone(box); })) {
        PrintError("the message box stays");
        return false;
    }
    return true;
}

bool RunAction(const Action& a, HWND hwnd, DWORD waitMs) {
    long id = 0, index = 0;
    if (!a.args.empty() && a.name != "syscmd" && !ParseNumber(a.args[0], &id))
        return Usage("a control id is a number");
    if (a.name == "dump") {
        DumpWindow(hwnd);
        return true;
    }
    if (a.name == "click")
        return ClickControl(hwnd, static_cast<int>(id));
    if (a.name == "pick") {
        if (!ParseNumber(a.args[1], &index))
            return Usage("pick ID INDEX");
        return PickListEntry(hwnd, static_cast<int>(id), static_cast<int>(index));
    }
    if (a.name == "settext")
        return SetControlText(hwnd, static_cast<int>(id), a.args[1]);
    if (a.name == "syscmd") {
        unsigned command;
        if (!SystemCommand(a.args[0], &command))
            return Usage("syscmd close|minimize|restore|NUMBER");
        return PostSystemCommand(hwnd, command);
    }
    if (a.name == "focus")
        return WaitForFocus(hwnd, static_cast<int>(id), waitMs);
    if (a.name == "waitenabled") {
        long enabled;
        if (!ParseNumber(a.args[1], &enabled))
            return Usage("waitenabled ID 0|1");
        return WaitForEnabled(hwnd, static_cast<int>(id), enabled != 0, waitMs);
    }
    if (a.name == "key") {
        long scan, extended;
        if (!ParseNumber(a.args[1], &scan) || !ParseNumber(a.args[2], &extended))
            return Usage("key VK SCAN EXT");
        return SendKeyStroke(static_cast<unsigned>(id), static_cast<unsigned>(scan), extended != 0);
    }
    if (a.name == "clickat") {
        long y;
        if (!ParseNumber(a.args[1], &y))
            return Usage("clickat X Y");
        return SendClickAt(static_cast<int>(id), static_cast<int>(y));
    }
    if (a.name == "waittext") {
        HWND control = GetDlgItem(hwnd, static_cast<int>(id));
        std::string text;
        bool shown = WaitUntil(GetTickCount(), waitMs, [&] {
            text = control ? WindowText(control) : std::string();
            return text == a.args[1];
        });
        PrintValue("text", text);
        if (!shown)
            PrintError("control " + a.args[0] + " does not show the text");
        return shown;
    }
    return false;
}

bool RunOnWindow(const Options& o, DWORD start) {
    HWND hwnd = nullptr;
    for (const Action& a : o.actions) {
        if (a.name == "gone") {
            bool gone = WaitUntil(GetTickCount(), o.waitMs, [&] {
                return hwnd ? Gone(hwnd) : FindTopWindow(o.match) == nullptr;
            });
            std::printf("gone: %d\n", gone ? 1 : 0);
            if (!gone) {
                PrintError("the window stays");
                return false;
            }
            continue;
        }
        if (!hwnd && !WaitUntil(start, o.waitMs,
                                [&] { return (hwnd = FindTopWindow(o.match)) != nullptr; })) {
            PrintError("no window " + o.match.title);
            return false;
        }
        if (!RunAction(a, hwnd, o.waitMs))
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    // Plain line feeds, so that the output reads the same on every side of Wine.
    _setmode(_fileno(stdout), _O_BINARY);
    Options o;
    bool ok = ParseArgs(argc, argv, &o);
    if (ok) {
        DWORD start = GetTickCount();
        ok = o.messageBox ? RunMessageBox(o, start) : RunOnWindow(o, start);
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}
