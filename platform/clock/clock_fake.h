// Host only: the recorded clock for unit tests.
//
// While a hook is set, PauseMs does not wait: it hands the pause to the hook, so a test
// can log the pauses in order with whatever else it records. Clear it with nullptr.
#pragma once

#include <cstdint>
#include <functional>

void ClockSetPauseHook(std::function<void(std::uint32_t ms)> hook);
