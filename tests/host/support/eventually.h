// Waiting for an event in tests: poll a condition until it holds or a generous deadline
// passes, so a slow machine makes a test slower, never red.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Polls pred every millisecond until it holds (true) or timeoutMs passes (false).
inline bool Eventually(const std::function<bool()>& pred, int timeoutMs = 10000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
