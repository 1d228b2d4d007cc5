// Deadline-bound waits for the end-to-end tests.
#include "waits.h"

#include "panel_emulator.h"
#include "process.h"

#include <chrono>
#include <thread>

namespace e2e {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is checked before the clock, so even a timeout of 0 checks it once; the last
    // sleep can carry the wait past the deadline by up to pollMs.
    for (;;) {
        if (condition())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
}

bool WaitForFileContent(const std::string& path, const std::string& text, int timeoutMs) {
    // A missing file reads as empty, so it never matches; the text may span lines because the
    // whole content is searched.
    return WaitUntil([&] { return ReadWholeFile(path).find(text) != std::string::npos; },
                     timeoutMs);
}

int WaitForFrame(PanelEmulator& panel, const char* text, int timeoutMs, std::size_t from) {
    return panel.WaitForRecord(text, timeoutMs, from);
}

std::string FrameTexts(PanelEmulator& panel) {
    std::string out;
    for (const ReceivedFrame& frame : panel.Frames()) {
        if (!out.empty())
            out += ' ';
        // A frame whose text begins with NUL is shown as "(empty)" so the joined texts keep one
        // word per frame.
        out += frame.record.text[0] ? frame.record.text : "(empty)";
    }
    return out;
}

} // namespace e2e
