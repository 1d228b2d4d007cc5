// Waiting for an event in tests: a condition polled until it holds or a generous deadline
// passes, so that a loaded machine makes a test slower, never red. Nothing waits a fixed
// time in place of an event.
//
// A wait that gives up returns false and the test says what it was waiting for.
#pragma once

#include <functional>
#include <string>

// Deadline for an event that normally takes well under a second: a line of output, a
// file, a frame, a record reaching a thread, the end of a program that was told to stop.
constexpr int kEventTimeoutMs = 60000;
// Deadline for things that take long even on a quiet machine (a new Wine prefix).
constexpr int kSlowTimeoutMs = 300000;

// Checks condition every pollMs until it holds (true) or timeoutMs have passed (false).
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kEventTimeoutMs,
               int pollMs = 5);

// Waits until the file exists and its content contains text.
bool WaitForFileContent(const std::string& path, const std::string& text,
                        int timeoutMs = kEventTimeoutMs);
