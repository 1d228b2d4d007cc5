// The X-Plane stand-in's program: options, the simulator's datarefs, the main thread's
// message loop with its flight-loop timer, and the commands (README.md).
//
//   xplane-standin [--plugin PATH] [--datarefs FILE] [--title TEXT] [--frame-ms N]
//                  [--no-timer] [--no-load]
//
// The thread that runs this is the simulator's main thread: it loads the plug-in and calls
// its entry points, runs flight loops (every N ms, default 20, while the plug-in is enabled)
// and chooses menu items. Any SDK call from another thread is carried out but reported
// ("other-thread ...") and counted.
#include "xplane_standin.h"
#include "xplane_standin_win32.h"

#include "standin_common_win32.h"
#include "xplane_standin_words.h"
#include "xplm_fake.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

namespace {

constexpr char kDefaultPlugin[] = "Resources\\plugins\\Kestov2_XPLM.xpl";
constexpr char kDefaultDatarefs[] = "xplane-standin-datarefs.txt";
constexpr UINT_PTR kLoopTimer = 1;

struct Options {
    std::string plugin = kDefaultPlugin;
    std::string datarefs; // empty: the default file beside the program, when there is one
    std::string title = "X-Plane Stand-in";
    int frameMs = 20;
    bool timer = true;
    bool load = true;
};

Options g_options;
bool g_logSdk = false;
bool g_logWrites = true;
std::chrono::steady_clock::time_point g_lastFrame;

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--plugin" && hasValue) {
            o->plugin = argv[++i];
        } else if (arg == "--datarefs" && hasValue) {
            o->datarefs = argv[++i];
        } else if (arg == "--title" && hasValue) {
            o->title = argv[++i];
        } else if (arg == "--frame-ms" && hasValue) {
            if (!XplaneStandinInt(argv[++i], &o->frameMs) || o->frameMs < 1)
                return false;
        } else if (arg == "--no-timer") {
            o->timer = false;
        } else if (arg == "--no-load") {
            o->load = false;
        } else {
            return false;
        }
    }
    return true;
}

// Defines one dataref from words: int|float PATH VALUE. False when they are not that.
bool Define(const std::vector<std::string>& w, std::size_t at) {
    if (w.size() != at + 3)
        return false;
    int i = 0;
    float f = 0.0f;
    if (w[at] == "int" && XplaneStandinInt(w[at + 2], &i))
        XplmFakeDefineInt(w[at + 1], i);
    else if (w[at] == "float" && XplaneStandinFloat(w[at + 2], &f))
        XplmFakeDefineFloat(w[at + 1], f);
    else
        return false;
    return true;
}

// The simulator's datarefs from a file of lines "int|float PATH VALUE" (blank lines and
// lines starting with # are skipped). False when a given file cannot be read or a line
// is bad; a missing default file is no error.
bool LoadDatarefs(const Options& o) {
    std::string path = o.datarefs;
    if (path.empty()) {
        char self[MAX_PATH];
        DWORD length = GetModuleFileNameA(nullptr, self, sizeof self);
        if (length == 0 || length >= sizeof self)
            return true;
        path.assign(self, length);
        path = path.substr(0, path.find_last_of("\\/") + 1) + kDefaultDatarefs;
        if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
            return true;
    }
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "xplane-standin: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line, error;
    std::vector<std::string> words;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!XplaneStandinSplit(line, &words, &error) ||
            (!words.empty() && words[0][0] != '#' && !Define(words, 0))) {
            std::fprintf(stderr, "xplane-standin: %s line %d is not a dataref\n", path.c_str(),
                         number);
            return false;
        }
    }
    return true;
}

// Reports the SDK calls as the core logs them: writes, calls from other threads, and with
// "log sdk on" every call. Called on the thread that made the call.
void ObserveCall(const std::string& line) {
    const bool other = line.compare(0, 1, "@") == 0;
    const std::size_t verb = other ? 1 : 0;
    if (other)
        XsReport("other-thread %s", line.c_str() + 1);
    if (g_logSdk)
        XsReport("sdk %s", line.c_str());
    else if (g_logWrites &&
             (line.compare(verb, 5, "seti ") == 0 || line.compare(verb, 5, "setf ") == 0))
        XsReport("write %s", line.c_str() + verb);
}

// One flight loop of elapsed seconds, while the plug-in is enabled; the callbacks called.
// Never inside another: a callback's modal loop (a message box) still dispatches the timer.
int RunFlightLoop(float elapsed) {
    static bool running = false;
    if (running || !XsPluginEnabled())
        return 0;
    running = true;
    int called = XplmFakeRunFlightLoop(elapsed);
    running = false;
    return called;
}

void ListMenus() {
    std::vector<std::string> menus = XplmFakeMenus();
    for (const std::string& menu : menus) {
        std::string line = "menu " + XplaneStandinQuote(menu);
        for (const std::string& item : XplmFakeMenuItems(menu))
            line += " " + XplaneStandinQuote(item);
        XsReport("%s", line.c_str());
    }
    XsReport("listed %d", static_cast<int>(menus.size()));
}

void Quit() {
    XsUnloadPlugin();
    XsReport("bye");
    DestroyWindow(XsMainWindow());
}

// Executes one command line; every command answers one line (README.md).
void Execute(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    const std::size_t n = w.size();
    int a = 0, b = 0, x = 0, y = 0;
    float f = 0.0f;
    if (verb == "define" && Define(w, 1)) {
        XsReport("ok define %s", w[2].c_str());
    } else if (verb == "set" && n == 3) {
        std::string type = XplmFakeTypeOf(w[1]);
        bool ok = (type == "int" && XplaneStandinInt(w[2], &a) && XplmFakeSetInt(w[1], a)) ||
                  (type == "float" && XplaneStandinFloat(w[2], &f) && XplmFakeSetFloat(w[1], f));
        if (ok)
            XsReport("ok set %s", w[1].c_str());
        else
            XsReport("error set %s: %s", w[1].c_str(), type.empty() ? "no such dataref" : "value");
    } else if (verb == "get" && n == 2) {
        if (XplmFakeGetInt(w[1], &a))
            XsReport("value %s int %d", w[1].c_str(), a);
        else if (XplmFakeGetFloat(w[1], &f))
            XsReport("value %s float %.9g", w[1].c_str(), static_cast<double>(f));
        else
            XsReport("error get %s: no such dataref", w[1].c_str());
    } else if (verb == "remove" && n == 2) {
        XplmFakeRemove(w[1]);
        XsReport("ok remove %s", w[1].c_str());
    } else if (verb == "menus" && n == 1) {
        ListMenus();
    } else if (verb == "choose" && n == 3) {
        if (XsPluginEnabled() && XplmFakeChooseMenuItem(w[1], w[2]))
            XsReport("chosen %s %s", XplaneStandinQuote(w[1]).c_str(),
                     XplaneStandinQuote(w[2]).c_str());
        else
            XsReport("error choose %s %s: %s", XplaneStandinQuote(w[1]).c_str(),
                     XplaneStandinQuote(w[2]).c_str(),
                     XsPluginEnabled() ? "no such item" : "no plug-in enabled");
    } else if (verb == "loop" && (n == 1 || (n == 2 && XplaneStandinInt(w[1], &a) && a > 0))) {
        int loops = n == 1 ? 1 : a, called = 0;
        for (int i = 0; i < loops; ++i)
            called += RunFlightLoop(static_cast<float>(g_options.frameMs) / 1000.0f);
        XsReport("looped %d called=%d", loops, called);
    } else if (verb == "timer" && n == 2 && (w[1] == "on" || w[1] == "off")) {
        if (w[1] == "on")
            SetTimer(XsMainWindow(), kLoopTimer, static_cast<UINT>(g_options.frameMs), nullptr);
        else
            KillTimer(XsMainWindow(), kLoopTimer);
        g_lastFrame = std::chrono::steady_clock::now();
        XsReport("ok timer %s", w[1].c_str());
    } else if (verb == "message" && (n == 3 || n == 4) && XplaneStandinInt(w[1], &a) &&
               XplaneStandinInt(w[2], &b) && (n == 3 || XplaneStandinInt(w[3], &x))) {
        if (XsSendPluginMessage(a, b, x))
            XsReport("ok message %d %d", a, b);
        else
            XsReport("error message: no plug-in enabled");
    } else if (verb == "window" && (n == 4 || n == 6) && XplaneStandinInt(w[2], &a) &&
               XplaneStandinInt(w[3], &b) &&
               (n == 4 || (XplaneStandinInt(w[4], &x) && XplaneStandinInt(w[5], &y)))) {
        XsCreateInputWindow(w[1], a, b, n == 6, x, y);
    } else if (verb == "front" && n == 2) {
        XsFrontWindow(w[1]);
    } else if (verb == "close" && n == 2) {
        XsCloseWindow(w[1]);
    } else if (verb == "load" && n <= 2) {
        XsLoadPlugin(n == 2 ? w[1] : g_options.plugin);
    } else if (verb == "unload" && n == 1) {
        if (XsPluginLoaded())
            XsUnloadPlugin();
        else
            XsReport("error unload: no plug-in loaded");
    } else if (verb == "stats" && n == 1) {
        XsReport("stats enabled=%d flightloops=%d menus=%d plugins-items=%d other-thread-calls=%d",
                 XsPluginEnabled() ? 1 : 0, XplmFakeFlightLoopCount(),
                 static_cast<int>(XplmFakeMenus().size()) - 1,
                 static_cast<int>(XplmFakeMenuItems("Plugins").size()), XplmFakeOtherThreadCalls());
    } else if (verb == "log" && n == 3 && (w[1] == "sdk" || w[1] == "writes") &&
               (w[2] == "on" || w[2] == "off")) {
        (w[1] == "sdk" ? g_logSdk : g_logWrites) = w[2] == "on";
        XsReport("ok log %s %s", w[1].c_str(), w[2].c_str());
    } else if (verb == "echo") {
        std::string text;
        for (std::size_t i = 1; i < n; ++i)
            text += (i > 1 ? " " : "") + w[i];
        XsReport("echo %s", text.c_str());
    } else if (verb == "quit" && n == 1) {
        Quit();
    } else {
        XsReport("error not a command");
    }
}

void ExecuteLine(const std::string& line) {
    try {
        std::vector<std::string> words;
        std::string error;
        if (!XplaneStandinSplit(line, &words, &error))
            XsReport("error %s: %s", error.c_str(), line.c_str());
        else if (!words.empty())
            Execute(words);
    } catch (const std::exception& e) {
        XsReport("error %s: %s", e.what(), line.c_str());
    }
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case kXsCommandMessage: {
        std::string* line = reinterpret_cast<std::string*>(l);
        ExecuteLine(*line);
        delete line;
        return 0;
    }
    case kXsInputEndMessage:
        Quit();
        return 0;
    case WM_TIMER:
        if (w == kLoopTimer) {
            auto now = std::chrono::steady_clock::now();
            std::chrono::duration<float> elapsed = now - g_lastFrame;
            g_lastFrame = now;
            RunFlightLoop(elapsed.count());
        } else if (w == kXsFrontTimer) {
            XsCheckFront();
        }
        return 0;
    case WM_CLOSE:
        Quit();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        if (XsReportInput(window, message, w, l) &&
            (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP))
            return 0;
        return DefWindowProcA(window, message, w, l);
    }
}

// Reads standard input line by line and hands each line to the main thread.
HMODULE ThisLibrary() {
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&MainWindowProc), &self);
    return self;
}

} // namespace

extern "C" int XplaneStandinRun(int argc, char** argv) {
    try {
        if (!ParseOptions(argc, argv, &g_options)) {
            std::fprintf(stderr, "usage: xplane-standin [--plugin PATH] [--datarefs FILE] "
                                 "[--title TEXT] [--frame-ms N] [--no-timer] [--no-load]\n");
            return 2;
        }
        XplmFakeReset(); // this thread is the simulator's main thread
        if (!LoadDatarefs(g_options))
            return 2;
        XplmFakeObserve(ObserveCall);
        if (!XsCreateMainWindow(ThisLibrary(), g_options.title, MainWindowProc)) {
            std::fprintf(stderr,
                         "xplane-standin: cannot create the main window: RegisterClass or "
                         "CreateWindowEx failed (error %lu)\n",
                         static_cast<unsigned long>(GetLastError()));
            return 1;
        }
        // The reader blocks in the C library until a line or the end comes; it is never
        // joined, the process ends with it still waiting.
        std::thread(StandinReadInput, XsMainWindow(), kXsCommandMessage, kXsInputEndMessage)
            .detach();
        XsReport("ready %s hwnd=0x%llX", XplaneStandinQuote(g_options.title).c_str(),
                 static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(XsMainWindow())));
        g_lastFrame = std::chrono::steady_clock::now();
        if (g_options.timer)
            SetTimer(XsMainWindow(), kLoopTimer, static_cast<UINT>(g_options.frameMs), nullptr);
        if (g_options.load)
            XsLoadPlugin(g_options.plugin);

        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        XplmFakeObserve(nullptr);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "xplane-standin: %s\n", e.what());
        return 1;
    }
}
