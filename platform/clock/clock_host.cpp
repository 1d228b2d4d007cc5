// Host clock: real sleeps on the monotonic clock, or the recorded mode of clock_fake.h.
#include "clock.h"
#include "clock_fake.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {
// Guards pauseHook between ClockSetPauseHook and PauseMs on any thread.
std::mutex hookLock;
std::function<void(std::uint32_t)> pauseHook;
} // namespace

void ClockSetPauseHook(std::function<void(std::uint32_t)> hook) {
    std::lock_guard<std::mutex> guard(hookLock);
    pauseHook = std::move(hook);
}

// The hook is copied under the lock and called outside it, so a hook may itself pause or set a new
// hook without deadlocking.
void PauseMs(std::uint32_t ms) {
    std::function<void(std::uint32_t)> hook;
    {
        std::lock_guard<std::mutex> guard(hookLock);
        hook = pauseHook;
    }
    if (hook) {
        hook(ms);
        return;
    }
    if (ms == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// steady_clock milliseconds cut to 32 bits, so the value wraps after 2^32 ms, about 49.7 days.
std::uint32_t TickMs() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
