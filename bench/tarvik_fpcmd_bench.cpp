// The cost of one FP_CMD call of the Tarvik module on the dispatcher thread, against the
// in-memory simulator (each value one exchange through the host transport), with pauses
// recorded instead of waited. The link steps every 10 ms; these figures show how far below
// that one message or poll stays.
#include "desktop_fake.h"
#include "fsuipc_fake.h"
#include "tarvik_display.h"
#include "tarvik_fpcmd.h"
#include "tarvik_state.h"

#include <benchmark/benchmark.h>

namespace {

// A started module: simulator window, FSUIPC open, empty key map, the label stream done.
void StartModule(TarvikPageMode page, std::int32_t displaySource) {
    FakeDesktopReset();
    FsuipcFakeReset();
    FakeWindowSetup main;
    main.className = "FS98MAIN";
    main.caption = "Flight Simulator";
    SimMainWindow = FakeDesktopCreateWindow(main);
    FsuipcClient::Open(nullptr);
    SimLinkOpen = true;
    SimVersion = 8;
    ModuleReady = true;
    for (bool& sent : PageLabelSent)
        sent = true;
    ResetDisplayCaches();
    PageMode = page;
    DisplaySource = displaySource;
}

// The fakes log every request and pause; forgotten now and then so the logs stay small.
void TrimLogs(benchmark::State& state, std::int64_t& count) {
    if (++count % 1024 != 0)
        return;
    state.PauseTiming();
    FsuipcFakeClearLog();
    FakeDesktopClearLog();
    state.ResumeTiming();
}

// Reports the exchanges each call cost, so the figures show what they measured.
void Run(benchmark::State& state, const char* text) {
    std::int64_t count = 0;
    const int triesBefore = FsuipcFakeTryCount();
    PanelRecord record;
    for (auto _ : state) {
        RecordSet(record, text);
        DispatchPanelRecord(record);
        benchmark::DoNotOptimize(record);
        TrimLogs(state, count);
    }
    state.counters["exchanges"] =
        benchmark::Counter(static_cast<double>(FsuipcFakeTryCount() - triesBefore) /
                           static_cast<double>(state.iterations()));
}

// A knob step with an empty slot: one FSUIPC write and its exchange.
void HeadingKnobStep(benchmark::State& state) {
    StartModule(kPageApValues, kDisplayCom1);
    Run(state, "HDG090+");
}

// A COM1 frequency: the active frequency read, then two writes.
void ComFrequency(benchmark::State& state) {
    StartModule(kPageRadio, kDisplayCom1);
    Run(state, "COMx1895");
}

// A poll on the autopilot-values page with COM1 followed when nothing changed: every item
// is read (about 25 exchanges) and the simulator's window looked up.
void PollNothingChanged(benchmark::State& state) {
    StartModule(kPageApValues, kDisplayCom1);
    PanelRecord record;
    for (int i = 0; i < 64; ++i) { // let every cache take the simulator's values
        RecordSet(record, "DSPALL");
        DispatchPanelRecord(record);
    }
    Run(state, "DSPALL");
}

} // namespace

BENCHMARK(HeadingKnobStep);
BENCHMARK(ComFrequency);
BENCHMARK(PollNothingChanged);
BENCHMARK_MAIN();
