// Waiting for events in end-to-end tests: a condition, a file's content, a panel frame.
//
// Every wait has a deadline and returns as soon as its event is there; the deadlines are
// generous (a loaded machine makes a test slower, not red). A wait that gives up returns
// false (or -1) and the test says what it was waiting for.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class PanelEmulator;

namespace e2e {

// Deadline for an event that normally takes well under a second: a line of output, a
// file, a frame, the end of a program that was told to stop.
constexpr int kEventTimeoutMs = 60000;
// Deadline for things that take long even on a quiet machine (a new Wine prefix).
constexpr int kSlowTimeoutMs = 300000;

// Checks condition every pollMs until it holds (true) or timeoutMs have passed (false).
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kEventTimeoutMs,
               int pollMs = 20);

// Waits until the file exists and its content contains text.
bool WaitForFileContent(const std::string& path, const std::string& text,
                        int timeoutMs = kEventTimeoutMs);

// Waits until the panel has received a frame with exactly this text at or after index
// from; its index, or -1 at the deadline.
int WaitForFrame(PanelEmulator& panel, const char* text, int timeoutMs = kEventTimeoutMs,
                 std::size_t from = 0);

// The texts of the frames the panel has received, in order, joined by spaces (for
// failure messages).
std::string FrameTexts(PanelEmulator& panel);

} // namespace e2e
