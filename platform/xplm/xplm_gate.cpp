// The main-thread gate (xplm_gate.h): calls from other threads wait in a queue that the
// gate's flight-loop callback empties on the simulator's main thread.
//
// A waiting call lives on its caller's stack. The callback marks the calls it takes as
// running, runs them with the lock released, then marks each done; a caller whose bound
// has passed withdraws its call only while it is still queued, and otherwise waits for the
// running call to end, so the callback never touches a call that has gone.
#include "xplm_gate.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

enum class CallState { Queued, Running, Done, Failed };

struct PendingCall {
    XplmGateWork work;
    void* context;
    CallState state;
};

struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<PendingCall*> queue;
    bool running = false;
    bool everStarted = false;
    std::thread::id mainThread;
    int boundMs = kXplmGateDefaultBoundMs;
};

Gate& TheGate() {
    static Gate gate;
    return gate;
}

// Runs one piece of work; false when it threw.
bool RunWork(XplmGateWork work, void* context) {
    try {
        work(context);
        return true;
    } catch (...) {
        return false;
    }
}

// The gate's flight-loop callback: runs every call queued so far, then asks to be called
// again at the next flight loop.
float GateFlightLoop(float, float, int, void*) {
    Gate& gate = TheGate();
    std::vector<PendingCall*> taken;
    {
        std::lock_guard<std::mutex> hold(gate.lock);
        taken.assign(gate.queue.begin(), gate.queue.end());
        gate.queue.clear();
        for (PendingCall* call : taken)
            call->state = CallState::Running;
    }
    for (PendingCall* call : taken) {
        bool ok = RunWork(call->work, call->context);
        {
            std::lock_guard<std::mutex> hold(gate.lock);
            call->state = ok ? CallState::Done : CallState::Failed;
        }
        gate.changed.notify_all();
    }
    return -1.0f;
}

} // namespace

bool XplmGateStart() {
    Gate& gate = TheGate();
    {
        std::lock_guard<std::mutex> hold(gate.lock);
        gate.mainThread = std::this_thread::get_id();
        gate.everStarted = true;
        if (gate.running)
            return true;
        gate.running = true;
    }
    XPLMRegisterFlightLoopCallback(GateFlightLoop, -1.0f, nullptr);
    return true;
}

void XplmGateStop() {
    Gate& gate = TheGate();
    {
        std::lock_guard<std::mutex> hold(gate.lock);
        if (!gate.running)
            return;
        gate.running = false;
        for (PendingCall* call : gate.queue)
            call->state = CallState::Failed;
        gate.queue.clear();
    }
    gate.changed.notify_all();
    XPLMUnregisterFlightLoopCallback(GateFlightLoop, nullptr);
}

bool XplmGateRunning() {
    Gate& gate = TheGate();
    std::lock_guard<std::mutex> hold(gate.lock);
    return gate.running;
}

bool XplmGateOnMainThread() {
    Gate& gate = TheGate();
    std::lock_guard<std::mutex> hold(gate.lock);
    return gate.everStarted && std::this_thread::get_id() == gate.mainThread;
}

void XplmGateSetBoundMs(int ms) {
    Gate& gate = TheGate();
    std::lock_guard<std::mutex> hold(gate.lock);
    gate.boundMs = std::max(1, ms);
}

int XplmGateBoundMs() {
    Gate& gate = TheGate();
    std::lock_guard<std::mutex> hold(gate.lock);
    return gate.boundMs;
}

int XplmGateWaiting() {
    Gate& gate = TheGate();
    std::lock_guard<std::mutex> hold(gate.lock);
    return static_cast<int>(gate.queue.size());
}

bool XplmGateRun(XplmGateWork work, void* context) {
    if (work == nullptr)
        return false;
    if (XplmGateOnMainThread())
        return RunWork(work, context);

    Gate& gate = TheGate();
    PendingCall call{work, context, CallState::Queued};
    std::unique_lock<std::mutex> hold(gate.lock);
    if (!gate.running)
        return false;
    gate.queue.push_back(&call);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(gate.boundMs);
    auto ended = [&] { return call.state == CallState::Done || call.state == CallState::Failed; };
    if (!gate.changed.wait_until(hold, deadline, ended)) {
        if (call.state == CallState::Queued) {
            gate.queue.erase(std::find(gate.queue.begin(), gate.queue.end(), &call));
            return false;
        }
        // Already running on the main thread: it ends within one SDK call.
        gate.changed.wait(hold, ended);
    }
    return call.state == CallState::Done;
}

XPLMDataRef XplmGateFindDataRef(const char* path) {
    XPLMDataRef ref = nullptr;
    if (!XplmGateCall([&] { ref = XPLMFindDataRef(path); }))
        return nullptr;
    return ref;
}

XplmIntRead XplmGateGetDatai(XPLMDataRef ref) {
    int value = 0;
    if (!XplmGateCall([&] { value = XPLMGetDatai(ref); }))
        return {false, 0};
    return {true, value};
}

XplmFloatRead XplmGateGetDataf(XPLMDataRef ref) {
    float value = 0.0f;
    if (!XplmGateCall([&] { value = XPLMGetDataf(ref); }))
        return {false, 0.0f};
    return {true, value};
}

bool XplmGateSetDatai(XPLMDataRef ref, int value) {
    return XplmGateCall([&] { XPLMSetDatai(ref, value); });
}

bool XplmGateSetDataf(XPLMDataRef ref, float value) {
    return XplmGateCall([&] { XPLMSetDataf(ref, value); });
}
