// The main-thread gate's cost: a dataref read made directly on the main thread, and the
// same read from another thread handed over to the main thread's flight loop and waited
// for, alone and three in one hand-over. The main thread here runs flight loops without
// pause, so the hand-over figures are the gate's own cost; in the simulator a hand-over
// also waits for the next flight loop (up to one frame).
#include "xplm_fake.h"
#include "xplm_gate.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

// The simulator's main thread, looping flight loops until the benchmark ends.
class SpinningMainThread {
  public:
    SpinningMainThread() {
        thread_ = std::thread([this] {
            XplmFakeReset();
            XplmFakeKeepLog(false);
            XplmFakeDefineInt("sim/cockpit/autopilot/autopilot_mode", 2);
            XplmGateStart();
            ready_ = true;
            while (!stop_)
                XplmFakeRunFlightLoop(0.001f);
            XplmGateStop();
        });
        while (!ready_)
            std::this_thread::yield();
    }
    ~SpinningMainThread() {
        stop_ = true;
        thread_.join();
    }

  private:
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_GateReadOnMainThread(benchmark::State& state) {
    XplmFakeReset();
    XplmFakeKeepLog(false);
    XplmFakeDefineInt("sim/cockpit/autopilot/autopilot_mode", 2);
    XplmGateStart();
    XPLMDataRef ref = XPLMFindDataRef("sim/cockpit/autopilot/autopilot_mode");
    for (auto _ : state)
        benchmark::DoNotOptimize(XplmGateGetDatai(ref));
    XplmGateStop();
}
BENCHMARK(BM_GateReadOnMainThread)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GateReadHandedOver(benchmark::State& state) {
    SpinningMainThread main;
    XPLMDataRef ref = XplmGateFindDataRef("sim/cockpit/autopilot/autopilot_mode");
    for (auto _ : state)
        benchmark::DoNotOptimize(XplmGateGetDatai(ref));
}
BENCHMARK(BM_GateReadHandedOver)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void BM_GateThreeReadsInOneHandOver(benchmark::State& state) {
    SpinningMainThread main;
    XPLMDataRef ref = XplmGateFindDataRef("sim/cockpit/autopilot/autopilot_mode");
    int a = 0, b = 0, c = 0;
    for (auto _ : state) {
        XplmGateCall([&] {
            a = XPLMGetDatai(ref);
            b = XPLMGetDatai(ref);
            c = XPLMGetDatai(ref);
        });
        benchmark::DoNotOptimize(a + b + c);
    }
}
BENCHMARK(BM_GateThreeReadsInOneHandOver)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
