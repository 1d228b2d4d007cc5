// A plug-in built only for the tests of the X-Plane stand-in: it does what a real plug-in
// does with the SDK, on the main thread and from a thread of its own through the
// main-thread gate, and shows every result in datarefs the test reads back.
//
//   start    fails (0) when "sim/cockpit/radios/nav1_freq_hz" is missing, registering
//            nothing; else starts the gate, adds "XPLM Test" to the Plugins menu with the
//            submenu "XPLM Test": "Write", "Gate", "Direct"; registers a flight loop
//   enable / disable    test/enabled := 1 / 0
//   message  test/message := the message number
//   flight loop         every loop: test/loops := the number of its calls so far
//   "Write"  test/out := test/in + 1, on the main thread
//   "Gate"   a thread of the plug-in reads test/in through the gate and writes
//            test/thread := 2 * test/in and test/float := test/in / 2 (-1 when the read failed)
//   "Direct" a thread of the plug-in reads test/in without the gate (a fault the stand-in
//            must count)
//   "Key"    types the key A into the window in front, as a module plays a key-map slot
//   stop     stops the gate (a call still waiting fails at once), joins its thread and
//            unregisters the flight loop
#include "xplm.h"
#include "xplm_gate.h"

#include <windows.h>

#include <cstdio>
#include <cstdint>
#include <thread>

namespace {

constexpr intptr_t kWrite = 1;
constexpr intptr_t kGate = 2;
constexpr intptr_t kDirect = 3;
constexpr intptr_t kKey = 4;

std::thread g_worker;
int g_loops = 0;

void SetInt(const char* path, int value) {
    if (XPLMDataRef ref = XPLMFindDataRef(path))
        XPLMSetDatai(ref, value);
}

void JoinWorker() {
    if (g_worker.joinable())
        g_worker.join();
}

void ThroughGate() {
    XplmIntRead in = XplmGateGetDatai(XplmGateFindDataRef("test/in"));
    XplmGateSetDatai(XplmGateFindDataRef("test/thread"), in.ok ? in.value * 2 : -1);
    XplmGateSetDataf(XplmGateFindDataRef("test/float"), in.ok ? in.value / 2.0f : -1.0f);
}

void Direct() {
    XPLMGetDatai(XPLMFindDataRef("test/in"));
}

void TypeKeyA() {
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = 'A';
        key.ki.wScan = static_cast<WORD>(MapVirtualKeyA('A', MAPVK_VK_TO_VSC));
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

void MenuHandler(void*, void* itemRef) {
    intptr_t item = reinterpret_cast<intptr_t>(itemRef);
    try {
        if (item == kWrite) {
            XPLMDataRef in = XPLMFindDataRef("test/in");
            SetInt("test/out", XPLMGetDatai(in) + 1);
        } else if (item == kGate || item == kDirect) {
            JoinWorker();
            g_worker = std::thread(item == kGate ? ThroughGate : Direct);
        } else if (item == kKey) {
            TypeKeyA();
        }
    } catch (...) {
        // No thread could be started: the test sees no result.
    }
}

float FlightLoop(float, float, int, void*) {
    SetInt("test/loops", ++g_loops);
    return -1.0f;
}

} // namespace

extern "C" __declspec(dllexport) int XPluginStart(char* outName, char* outSignature,
                                                  char* outDescription) {
    std::snprintf(outName, kXplmPluginTextSize, "%s", "XPLM Test");
    std::snprintf(outSignature, kXplmPluginTextSize, "%s", "kestov.xplmtest");
    std::snprintf(outDescription, kXplmPluginTextSize, "%s", "Tests the X-Plane stand-in");
    if (XPLMFindDataRef("sim/cockpit/radios/nav1_freq_hz") == nullptr)
        return 0;
    XplmGateStart();
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    int item = XPLMAppendMenuItem(plugins, "XPLM Test", nullptr, 1);
    XPLMMenuID menu = XPLMCreateMenu("XPLM Test", plugins, item, MenuHandler, nullptr);
    XPLMAppendMenuItem(menu, "Write", reinterpret_cast<void*>(kWrite), 1);
    XPLMAppendMenuItem(menu, "Gate", reinterpret_cast<void*>(kGate), 1);
    XPLMAppendMenuItem(menu, "Direct", reinterpret_cast<void*>(kDirect), 1);
    XPLMAppendMenuItem(menu, "Key", reinterpret_cast<void*>(kKey), 1);
    g_loops = 0;
    XPLMRegisterFlightLoopCallback(FlightLoop, -1.0f, nullptr);
    return 1;
}

extern "C" __declspec(dllexport) void XPluginStop(void) {
    XplmGateStop();
    JoinWorker();
    XPLMUnregisterFlightLoopCallback(FlightLoop, nullptr);
}

extern "C" __declspec(dllexport) int XPluginEnable(void) {
    SetInt("test/enabled", 1);
    return 1;
}

extern "C" __declspec(dllexport) void XPluginDisable(void) {
    SetInt("test/enabled", 0);
}

extern "C" __declspec(dllexport) void XPluginReceiveMessage(XPLMPluginID, int inMessage, void*) {
    SetInt("test/message", inMessage);
}
