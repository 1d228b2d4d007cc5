// The plug-in as the simulator drives it: the library loaded, its five entry points bound
// by name and called in the simulator's order, the library unloaded at the end.
//
//   loaded "PATH"
//   started result=1 name="..." signature="..." description="..."
//   enabled result=1       disabled       stopped
//   unloaded flightloops=0 menus=1 plugins-items=1 other-thread-calls=0
// flightloops, menus (beyond the Plugins menu) and plugins-items count what the plug-in
// left registered when its library went; the simulator drops them with the plug-in.
#include "xplane_standin_win32.h"

#include "xplane_standin_words.h"
#include "xplm.h"
#include "xplm_fake.h"

#include <cstring>

namespace {

struct Plugin {
    HMODULE library = nullptr;
    XPluginStart_f start = nullptr;
    XPluginStop_f stop = nullptr;
    XPluginEnable_f enable = nullptr;
    XPluginDisable_f disable = nullptr;
    XPluginReceiveMessage_f receive = nullptr;
    bool enabled = false;
};

Plugin g_plugin;

template <class F> bool Bind(HMODULE library, const char* name, F* function) {
    *function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return *function != nullptr;
}

// The text a plug-in wrote into a buffer, never read past its end.
std::string BufferText(const char* buffer) {
    return std::string(buffer, strnlen(buffer, kXplmPluginTextSize));
}

// Unloads the library and reports what the plug-in left behind, then drops it.
void Release() {
    FreeLibrary(g_plugin.library);
    g_plugin = Plugin();
    std::vector<std::string> menus = XplmFakeMenus();
    XsReport("unloaded flightloops=%d menus=%d plugins-items=%d other-thread-calls=%d",
             XplmFakeFlightLoopCount(), static_cast<int>(menus.size()) - 1,
             static_cast<int>(XplmFakeMenuItems("Plugins").size()), XplmFakeOtherThreadCalls());
    XplmFakeDropPlugin();
}

} // namespace

void XsLoadPlugin(const std::string& path) {
    if (g_plugin.library != nullptr) {
        XsReport("error load: a plug-in is loaded");
        return;
    }
    // As the simulator does, by its full path: a relative one counts from the working folder.
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    HMODULE library = length > 0 && length < sizeof full ? LoadLibraryA(full) : nullptr;
    if (library == nullptr) {
        XsReport("error load %s: code %lu", XplaneStandinQuote(path).c_str(),
                 static_cast<unsigned long>(GetLastError()));
        return;
    }
    Plugin p;
    p.library = library;
    const char* missing = nullptr;
    if (!Bind(library, "XPluginStart", &p.start))
        missing = "XPluginStart";
    else if (!Bind(library, "XPluginStop", &p.stop))
        missing = "XPluginStop";
    else if (!Bind(library, "XPluginEnable", &p.enable))
        missing = "XPluginEnable";
    else if (!Bind(library, "XPluginDisable", &p.disable))
        missing = "XPluginDisable";
    else if (!Bind(library, "XPluginReceiveMessage", &p.receive))
        missing = "XPluginReceiveMessage";
    if (missing != nullptr) {
        FreeLibrary(library);
        XsReport("error load %s: no %s", XplaneStandinQuote(path).c_str(), missing);
        return;
    }
    g_plugin = p;
    XsReport("loaded %s", XplaneStandinQuote(path).c_str());

    char name[kXplmPluginTextSize] = {};
    char signature[kXplmPluginTextSize] = {};
    char description[kXplmPluginTextSize] = {};
    int started = g_plugin.start(name, signature, description);
    XsReport("started result=%d name=%s signature=%s description=%s", started,
             XplaneStandinQuote(BufferText(name)).c_str(),
             XplaneStandinQuote(BufferText(signature)).c_str(),
             XplaneStandinQuote(BufferText(description)).c_str());
    if (started == 0) {
        Release();
        return;
    }
    int enabled = g_plugin.enable();
    g_plugin.enabled = enabled != 0;
    XsReport("enabled result=%d", enabled);
}

void XsUnloadPlugin() {
    if (g_plugin.library == nullptr)
        return;
    if (g_plugin.enabled) {
        g_plugin.disable();
        g_plugin.enabled = false;
        XsReport("disabled");
    }
    g_plugin.stop();
    XsReport("stopped");
    Release();
}

bool XsPluginLoaded() {
    return g_plugin.library != nullptr;
}

bool XsPluginEnabled() {
    return g_plugin.enabled;
}

bool XsSendPluginMessage(int from, int message, long long param) {
    if (!g_plugin.enabled)
        return false;
    g_plugin.receive(from, message, reinterpret_cast<void*>(static_cast<intptr_t>(param)));
    return true;
}
