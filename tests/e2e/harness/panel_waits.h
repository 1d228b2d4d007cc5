// Waiting for a panel emulator's frames in end-to-end tests, on top of the shared waits
// (waits.h): a deadline for each, the frame's index or -1 when it did not come.
#pragma once

#include "waits.h"

#include <cstddef>
#include <string>

class PanelEmulator;

namespace e2e {

// Waits until the panel has received a frame with exactly this text at or after index
// from; its index, or -1 at the deadline.
int WaitForFrame(PanelEmulator& panel, const char* text, int timeoutMs = kEventTimeoutMs,
                 std::size_t from = 0);

// The texts of the frames the panel has received, in order, joined by spaces (for
// failure messages).
std::string FrameTexts(PanelEmulator& panel);

} // namespace e2e
