// Dataref writes through the main-thread gate (tarvik_xplm_access.h). Each function hands
// its whole lookup-and-write over at once: one wait for the main thread per message.
#include "tarvik_xplm_access.h"

#include "xplm_gate.h"

void WriteIntDataref(const char* path, int value) {
    XplmGateCall([&] {
        if (XPLMDataRef ref = XPLMFindDataRef(path))
            XPLMSetDatai(ref, value);
    });
}

void WriteFloatDataref(const char* path, float value) {
    XplmGateCall([&] {
        if (XPLMDataRef ref = XPLMFindDataRef(path))
            XPLMSetDataf(ref, value);
    });
}

void WriteIntHandle(XPLMDataRef handle, int value) {
    XplmGateSetDatai(handle, value);
}

void SwapInFrequency(const char* activePath, const char* standbyPath, int frequency) {
    XplmGateCall([&] {
        XPLMDataRef active = XPLMFindDataRef(activePath);
        if (active == nullptr)
            return;
        if (XPLMDataRef standby = XPLMFindDataRef(standbyPath))
            XPLMSetDatai(standby, XPLMGetDatai(active));
        XPLMSetDatai(active, frequency);
    });
}

void ChangeIntDataref(const char* path, int (*change)(int value)) {
    XplmGateCall([&] {
        if (XPLMDataRef ref = XPLMFindDataRef(path))
            XPLMSetDatai(ref, change(XPLMGetDatai(ref)));
    });
}
