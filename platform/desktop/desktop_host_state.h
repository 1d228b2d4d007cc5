// Host desktop internals shared by its two source files: the window table, the z-order,
// foreground, cursor, screen, refusal counter and event log. Not for use outside the backend.
#pragma once

#include "desktop.h"
#include "desktop_fake.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ksv2_desktop_host {

struct FakeWindow {
    std::string className;
    std::string caption;
    std::uintptr_t parent = 0; // 0: top level
    DesktopRect outer{0, 0, 0, 0};
    int frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
    bool visible = true;
    bool minimized = false;
    bool open = true;          // closed windows stay in the table so that the log can name them
    bool otherProcess = false; // FakeWindowSetup::otherProcess
};

inline int ClientWidth(const FakeWindow& w) {
    return std::max(0, w.outer.right - w.outer.left - w.frameLeft - w.frameRight);
}
inline int ClientHeight(const FakeWindow& w) {
    return std::max(0, w.outer.bottom - w.outer.top - w.frameTop - w.frameBottom);
}

struct Desktop {
    std::map<std::uintptr_t, FakeWindow> windows; // by id, so in creation order
    std::vector<std::uintptr_t> zOrder;           // open top-level windows, topmost first
    std::uintptr_t foreground = 0;
    int cursorX = 0, cursorY = 0;
    int screenWidth = 1024, screenHeight = 768;
    int refuseInput = 0;
    bool systemCursorCross = false; // the system's normal cursor is the cross
    std::vector<FakeDesktopEvent> log;
};

// The one lock and the one desktop.
std::mutex& Lock();
Desktop& State();

DesktopWindow Handle(std::uintptr_t id);
// The open window behind a handle, or nullptr. Call with the lock held.
FakeWindow* Find(DesktopWindow window);
// Puts top-level window id directly behind insertAfter (0: on top). Lock held.
void PlaceInZOrder(std::uintptr_t id, std::uintptr_t insertAfter);

} // namespace ksv2_desktop_host
