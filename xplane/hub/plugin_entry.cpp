// The five entry points, the menu and the flight-loop callback of Kestov2_XPLM.
#include "plugin_entry.h"

#include "panel_links.h"

#include <cstdint>
#include <cstdio>

namespace {
void* ItemRef(long reference) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(reference));
}

bool callbackRegistered = false;
} // namespace

KSV2_PLUGIN_EXPORT int XPluginStart(char* outName, char* outSignature, char* outDescription) {
    std::snprintf(outName, kXplmPluginTextSize, "Kestov");
    std::snprintf(outSignature, kXplmPluginTextSize, "kestov.panel");
    std::snprintf(outDescription, kXplmPluginTextSize, "Kestov/Parvane");
    // Tested first: a plug-in that does not start must leave nothing behind.
    if (XPLMFindDataRef(kNav1FreqDataRef) == nullptr)
        return 0;

    int parvane = XPLMAppendMenuItem(XPLMFindPluginsMenu(), "Parvane", ItemRef(0), 1);
    XPLMMenuID menu =
        XPLMCreateMenu("Kestov2", XPLMFindPluginsMenu(), parvane, PluginMenuHandler, nullptr);
    XPLMAppendMenuItem(menu, "Connect", ItemRef(kMenuConnect), 1);
    XPLMAppendMenuItem(menu, "Reset", ItemRef(kMenuReset), 1);
    XPLMAppendMenuItem(menu, "Load KeyMap", ItemRef(kMenuLoadKeyMap), 1);
    XPLMRegisterFlightLoopCallback(FlightLoopCallback, 0.0f, nullptr);
    callbackRegistered = true;
    return 1;
}

KSV2_PLUGIN_EXPORT void XPluginStop(void) {
    // The simulator unloads the library next: no thread, port, module or window of ours
    // may outlive this call.
    ShutDownPanels();
    if (callbackRegistered)
        XPLMUnregisterFlightLoopCallback(FlightLoopCallback, nullptr);
    callbackRegistered = false;
}

KSV2_PLUGIN_EXPORT int XPluginEnable(void) {
    return 1;
}

KSV2_PLUGIN_EXPORT void XPluginDisable(void) {
    ResetAndStopLiveLink();
}

KSV2_PLUGIN_EXPORT void XPluginReceiveMessage(XPLMPluginID, int, void*) {}

void PluginMenuHandler(void*, void* inItemRef) {
    if (reinterpret_cast<std::intptr_t>(inItemRef) == kMenuConnect)
        ConnectPanel();
}

float FlightLoopCallback(float, float, int, void*) {
    return 0.0f;
}
