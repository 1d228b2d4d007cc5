// Millisecond pauses and tick counts.
//
// The system's timings (10 ms link steps, 100 ms pauses, the 5 s retry) are behaviour, so
// pauses are real sleeps. On Windows the timer resolution is raised to 1 ms while the
// program runs, so that a 10 ms step lasts 10 ms and not a 15.6 ms scheduler tick.
#pragma once

#include <cstdint>

// Blocks the calling thread for ms milliseconds; 0 only yields the processor.
void PauseMs(std::uint32_t ms);

// Milliseconds from an arbitrary start; wraps around after about 49 days.
std::uint32_t TickMs();
