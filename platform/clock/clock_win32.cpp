// Windows clock: Sleep and GetTickCount, with the timer resolution raised to 1 ms for the
// life of the process from the first pause on.
#include "clock.h"

#include <windows.h>
#include <mmsystem.h>

namespace {
struct TimerResolution {
    TimerResolution() { timeBeginPeriod(1); }
    ~TimerResolution() { timeEndPeriod(1); }
};
} // namespace

void PauseMs(std::uint32_t ms) {
    static TimerResolution resolution;
    Sleep(ms);
}

std::uint32_t TickMs() {
    return static_cast<std::uint32_t>(GetTickCount());
}
