// Deadline-bound waits of the tests.
#include "waits.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

// The condition is checked before the deadline, so a zero timeout still checks it once, and after
// the last sleep it gets one more check past the deadline.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
}

bool WaitForFileContent(const std::string& path, const std::string& text, int timeoutMs) {
    return WaitUntil(
        [&] {
            // A missing file reads as empty, so the wait goes on; the whole file is read again
            // each poll.
            std::ifstream in(path, std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
            return content.find(text) != std::string::npos;
        },
        timeoutMs);
}
