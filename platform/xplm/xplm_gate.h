// The main-thread gate: SDK calls from any thread, made on the simulator's main thread.
//
// The SDK may be called only on the thread that called the plug-in, but a module's FP_CMD
// runs on the hub's dispatcher thread and reads and writes datarefs. Code that may run off
// the main thread makes its SDK calls through the gate: on the main thread a call is made
// directly; from any other thread it is queued to the gate's flight-loop callback (which
// the simulator runs on its main thread every flight loop) and waited for, at most the
// bound (XplmGateSetBoundMs). A call that has not started when the bound has passed is
// withdrawn and fails: a read gives ok = false, a write is not made, a lookup gives null.
// A call already running when the bound passes is waited for to its end (one SDK call).
//
// Lifecycle: each binary that links the gate starts it on the main thread before its other
// threads use it (a plug-in in XPluginStart or XPluginEnable, a module in init_FP_CMD) and
// stops it on the main thread before its code may be unloaded (XPluginStop, close_FP_CMD).
// Start registers the callback, stop unregisters it and fails every queued call at once:
// stop the gate before joining threads that use it, so none waits out its bound.
// While the gate is stopped every call fails except on the thread that last started it.
// Both are idempotent. All other functions may be called from any thread. On Windows each
// binary has a gate of its own; on the host a module library uses the gate of the program
// that loads it (modules leave the platform functions to that program).
#pragma once

#include "xplm.h"

#include <type_traits>

// How long a call from another thread waits for the main thread by default.
constexpr int kXplmGateDefaultBoundMs = 250;

// Starts the gate on the calling thread, which becomes the main thread: registers the
// gate's flight-loop callback (run every flight loop). True once started (also when it was).
bool XplmGateStart();
// Stops the gate: unregisters its callback and fails every call still waiting. Call on the
// main thread.
void XplmGateStop();
// True while the gate is started.
bool XplmGateRunning();
// True on the thread that last started the gate.
bool XplmGateOnMainThread();
// Sets the bound of a call from another thread (milliseconds, at least 1); any thread.
void XplmGateSetBoundMs(int ms);
int XplmGateBoundMs();
// The number of calls from other threads waiting for the main thread now.
int XplmGateWaiting();

// Work the gate runs on the main thread; it must not throw.
typedef void (*XplmGateWork)(void* context);
// Runs work(context) on the main thread: directly there, else through the callback within
// the bound. True when the work ran to its end; false when it was not run (gate stopped,
// bound passed) or threw.
bool XplmGateRun(XplmGateWork work, void* context);

// XplmGateRun for a callable, e.g. several reads in one hand-over:
//   bool ok = XplmGateCall([&] { mode = XPLMGetDatai(modeRef); state = XPLMGetDatai(stateRef); });
template <class Callable> bool XplmGateCall(Callable&& callable) {
    using Stored = std::remove_reference_t<Callable>;
    return XplmGateRun([](void* context) { (*static_cast<Stored*>(context))(); },
                       const_cast<void*>(static_cast<const void*>(&callable)));
}

// The result of a dataref read through the gate: ok false (value 0) when the read failed.
struct XplmIntRead {
    bool ok;
    int value;
};
struct XplmFloatRead {
    bool ok;
    float value;
};

// XPLMFindDataRef through the gate; null when not found or when the call failed.
XPLMDataRef XplmGateFindDataRef(const char* path);
// XPLMGetDatai / XPLMGetDataf through the gate.
XplmIntRead XplmGateGetDatai(XPLMDataRef ref);
XplmFloatRead XplmGateGetDataf(XPLMDataRef ref);
// XPLMSetDatai / XPLMSetDataf through the gate; true when the write was made.
bool XplmGateSetDatai(XPLMDataRef ref, int value);
bool XplmGateSetDataf(XPLMDataRef ref, float value);
