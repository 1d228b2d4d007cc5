// The cost of one FP_CMD call of the Tarvik module for X-Plane, against the in-memory
// simulator core, with pauses recorded instead of waited: a knob step (one dataref write)
// and a display poll (three dataref reads, nothing changed), each once on the simulator's
// main thread, where the main-thread gate calls the SDK directly, and once from another
// thread, as the plug-in hub's dispatcher calls it, where the gate hands the work to the
// main thread's flight loop and waits for it. The main thread here runs flight loops back
// to back, so the hand-over figures are the gate's own cost, not a simulator's frame time.
#include "desktop_fake.h"
#include "tarvik_display.h"
#include "tarvik_fpcmd.h"
#include "tarvik_state.h"
#include "tarvik_xplm_datarefs.h"
#include "tarvik_xplm_link.h"
#include "xplm_fake.h"
#include "xplm_gate.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

// A started module on the calling thread's simulator: datarefs defined, the lamps as the
// simulator shows them, the label stream done.
void StartModule(TarvikPageMode page) {
    FakeDesktopReset();
    XplmFakeReset();
    for (const char* path : {xplm_path::kAutopilotMode, xplm_path::kAutopilotState,
                             xplm_path::kBackcourseOn, xplm_path::kAudioPanelOut})
        XplmFakeDefineInt(path, 0);
    XplmFakeDefineFloat(xplm_path::kApHeading, 0.0f);
    StartXplmSimLink();
    ModuleReady = true;
    for (bool& sent : PageLabelSent)
        sent = true;
    ResetDisplayCaches();
    PageMode = page;
}

// The fakes log every call and pause; forgotten now and then so the logs stay small.
void TrimLogs(benchmark::State& state, std::int64_t& count) {
    if (++count % 1024 != 0)
        return;
    state.PauseTiming();
    XplmFakeClearCalls();
    FakeDesktopClearLog();
    state.ResumeTiming();
}

void Run(benchmark::State& state, const char* text) {
    std::int64_t count = 0;
    PanelRecord record;
    for (auto _ : state) {
        RecordSet(record, text);
        DispatchPanelRecord(record);
        benchmark::DoNotOptimize(record);
        TrimLogs(state, count);
    }
}

// Runs text on the benchmark's thread while a thread of its own plays the simulator's main
// thread: it starts the module (and with it the gate) and runs flight loops until done.
void RunHandedOver(benchmark::State& state, TarvikPageMode page, const char* text) {
    std::atomic<bool> started{false}, done{false};
    std::thread simulator([&] {
        StartModule(page);
        started = true;
        while (!done) {
            XplmFakeRunFlightLoop(0.0f);
            std::this_thread::yield();
        }
        CloseXplmSimLink();
    });
    while (!started)
        std::this_thread::yield();
    Run(state, text);
    done = true;
    simulator.join();
    state.counters["other_thread_sdk_calls"] = XplmFakeOtherThreadCalls();
}

void KnobStepOnMainThread(benchmark::State& state) {
    StartModule(kPageApValues);
    Run(state, "HDG090+");
    CloseXplmSimLink();
}

void KnobStepHandedOver(benchmark::State& state) {
    RunHandedOver(state, kPageApValues, "HDG090+");
}

void PollOnMainThread(benchmark::State& state) {
    StartModule(kPageApModes);
    Run(state, "DSPALL");
    CloseXplmSimLink();
}

void PollHandedOver(benchmark::State& state) {
    RunHandedOver(state, kPageApModes, "DSPALL");
}

} // namespace

BENCHMARK(KnobStepOnMainThread);
BENCHMARK(KnobStepHandedOver)->UseRealTime();
BENCHMARK(PollOnMainThread);
BENCHMARK(PollHandedOver)->UseRealTime();
BENCHMARK_MAIN();
