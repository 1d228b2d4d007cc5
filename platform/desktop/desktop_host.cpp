// Host desktop: the in-memory desktop of desktop_fake.h behind the functions of desktop.h.
//
// Windows are numbered from 1 and never reused, so a handle kept past a close or a reset
// stays invalid. Closed windows keep their record (marked closed) so that the log can still
// name them. One lock guards everything; the clock's pause hook takes it too.
#include "desktop.h"
#include "desktop_fake.h"
#include "desktop_host_state.h"

namespace ksv2_desktop_host {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

Desktop& State() {
    static Desktop desktop;
    return desktop;
}

DesktopWindow Handle(std::uintptr_t id) {
    return reinterpret_cast<DesktopWindow>(id);
}

FakeWindow* Find(DesktopWindow window) {
    Desktop& d = State();
    const auto id = reinterpret_cast<std::uintptr_t>(window);
    auto it = d.windows.find(id);
    return it == d.windows.end() || !it->second.open ? nullptr : &it->second;
}

} // namespace ksv2_desktop_host

using namespace ksv2_desktop_host;

namespace {

bool Matches(const FakeWindow& w, const char* className, const char* caption) {
    return (className == nullptr || w.className == className) &&
           (caption == nullptr || w.caption == caption);
}

void LogFind(bool child, DesktopWindow parent, const char* className, const char* caption,
             DesktopWindow result) {
    FakeDesktopEvent e;
    e.kind = kFakeFind;
    e.child = child;
    e.parent = parent;
    e.anyClass = className == nullptr;
    e.anyCaption = caption == nullptr;
    e.className = className ? className : "";
    e.caption = caption ? caption : "";
    e.window = result;
    State().log.push_back(e);
}

DesktopWindow FindTopLevel(const char* className, const char* caption) {
    for (std::uintptr_t id : State().zOrder) {
        const FakeWindow* w = Find(Handle(id));
        if (w != nullptr && Matches(*w, className, caption))
            return Handle(id);
    }
    return nullptr;
}

int ClientLeft(const FakeWindow& w) {
    return w.outer.left + w.frameLeft;
}
int ClientTop(const FakeWindow& w) {
    return w.outer.top + w.frameTop;
}

} // namespace

DesktopWindow DesktopFindWindow(const char* className, const char* caption) {
    std::lock_guard<std::mutex> guard(Lock());
    DesktopWindow result = FindTopLevel(className, caption);
    LogFind(false, nullptr, className, caption, result);
    return result;
}

DesktopWindow DesktopFindChildWindow(DesktopWindow parent, const char* className,
                                     const char* caption) {
    std::lock_guard<std::mutex> guard(Lock());
    DesktopWindow result = nullptr;
    if (parent == nullptr) {
        result = FindTopLevel(className, caption);
    } else if (Find(parent) != nullptr) {
        for (auto& entry : State().windows) { // ordered by id: creation order
            const FakeWindow& w = entry.second;
            if (w.open && w.parent == reinterpret_cast<std::uintptr_t>(parent) &&
                Matches(w, className, caption)) {
                result = Handle(entry.first);
                break;
            }
        }
    }
    LogFind(true, parent, className, caption, result);
    return result;
}

bool DesktopWindowExists(DesktopWindow window) {
    std::lock_guard<std::mutex> guard(Lock());
    return Find(window) != nullptr;
}

bool DesktopGetClientSize(DesktopWindow window, int* width, int* height) {
    std::lock_guard<std::mutex> guard(Lock());
    const FakeWindow* w = Find(window);
    *width = w ? ClientWidth(*w) : 0;
    *height = w ? ClientHeight(*w) : 0;
    return w != nullptr;
}

bool DesktopClientToScreen(DesktopWindow window, int* x, int* y) {
    std::lock_guard<std::mutex> guard(Lock());
    const FakeWindow* w = Find(window);
    if (w == nullptr)
        return false;
    *x += ClientLeft(*w);
    *y += ClientTop(*w);
    return true;
}

bool DesktopScreenToClient(DesktopWindow window, int* x, int* y) {
    std::lock_guard<std::mutex> guard(Lock());
    const FakeWindow* w = Find(window);
    if (w == nullptr)
        return false;
    *x -= ClientLeft(*w);
    *y -= ClientTop(*w);
    return true;
}

bool DesktopGetWindowRect(DesktopWindow window, DesktopRect* rect) {
    std::lock_guard<std::mutex> guard(Lock());
    const FakeWindow* w = Find(window);
    if (w == nullptr)
        return false;
    *rect = w->outer;
    return true;
}

bool DesktopSetWindowPos(DesktopWindow window, DesktopWindow insertAfter, int x, int y, int width,
                         int height, unsigned flags) {
    std::lock_guard<std::mutex> guard(Lock());
    FakeWindow* w = Find(window);
    const bool zOrder = (flags & kDesktopPosNoZOrder) == 0;
    if (w == nullptr || (zOrder && insertAfter != nullptr && Find(insertAfter) == nullptr))
        return false;
    if ((flags & kDesktopPosNoMove) == 0) {
        // A child is placed in its parent's client coordinates.
        const FakeWindow* parent = w->parent ? Find(Handle(w->parent)) : nullptr;
        const int originX = parent ? ClientLeft(*parent) : 0;
        const int originY = parent ? ClientTop(*parent) : 0;
        const int oldWidth = w->outer.right - w->outer.left;
        const int oldHeight = w->outer.bottom - w->outer.top;
        w->outer =
            DesktopRect{originX + x, originY + y, originX + x + oldWidth, originY + y + oldHeight};
    }
    if ((flags & kDesktopPosNoSize) == 0) {
        w->outer.right = w->outer.left + width;
        w->outer.bottom = w->outer.top + height;
    }
    if ((flags & kDesktopPosShow) != 0)
        w->visible = true;
    if (zOrder && w->parent == 0)
        PlaceInZOrder(reinterpret_cast<std::uintptr_t>(window),
                      reinterpret_cast<std::uintptr_t>(insertAfter));
    return true;
}

void DesktopShowWindow(DesktopWindow window, DesktopShow command) {
    std::lock_guard<std::mutex> guard(Lock());
    FakeWindow* w = Find(window);
    if (w == nullptr)
        return;
    switch (command) {
    case DesktopShow::Hide:
        w->visible = false;
        break;
    case DesktopShow::Show:
        w->visible = true;
        break;
    case DesktopShow::Minimize:
        w->visible = true;
        w->minimized = true;
        break;
    case DesktopShow::ShowNormal:
    case DesktopShow::Restore:
    case DesktopShow::ShowDefault:
        w->visible = true;
        w->minimized = false;
        break;
    }
}

bool DesktopIsMinimized(DesktopWindow window) {
    std::lock_guard<std::mutex> guard(Lock());
    const FakeWindow* w = Find(window);
    return w != nullptr && w->minimized;
}

DesktopWindow DesktopGetForegroundWindow() {
    std::lock_guard<std::mutex> guard(Lock());
    return Handle(State().foreground);
}

bool DesktopSetForegroundWindow(DesktopWindow window) {
    std::lock_guard<std::mutex> guard(Lock());
    if (Find(window) == nullptr)
        return false;
    State().foreground = reinterpret_cast<std::uintptr_t>(window);
    FakeDesktopEvent e;
    e.kind = kFakeForeground;
    e.window = window;
    State().log.push_back(e);
    return true;
}

bool DesktopWindowInOwnProcess(DesktopWindow window) {
    std::lock_guard<std::mutex> guard(Lock());
    const FakeWindow* w = Find(window);
    return w != nullptr && !w->otherProcess;
}

bool DesktopGetCursorPos(int* x, int* y) {
    std::lock_guard<std::mutex> guard(Lock());
    *x = State().cursorX;
    *y = State().cursorY;
    return true;
}

bool DesktopSetCursorPos(int x, int y) {
    std::lock_guard<std::mutex> guard(Lock());
    Desktop& d = State();
    d.cursorX = x;
    d.cursorY = y;
    FakeDesktopEvent e;
    e.kind = kFakeCursor;
    e.x = x;
    e.y = y;
    d.log.push_back(e);
    return true;
}

void DesktopGetScreenSize(int* width, int* height) {
    std::lock_guard<std::mutex> guard(Lock());
    *width = State().screenWidth;
    *height = State().screenHeight;
}

unsigned DesktopSendInput(const DesktopInput& input) {
    std::lock_guard<std::mutex> guard(Lock());
    Desktop& d = State();
    FakeDesktopEvent e;
    e.kind = kFakeInput;
    e.input = input;
    e.inserted = d.refuseInput == 0;
    if (!e.inserted)
        --d.refuseInput;
    d.log.push_back(e);
    if (!e.inserted)
        return 0;
    // An absolute move puts the cursor where the system would: 0..65535 spans the screen.
    const std::uint32_t moveAbs = kDesktopMouseMove | kDesktopMouseAbsolute;
    if (input.kind == DesktopInputKind::Mouse && (input.flags & moveAbs) == moveAbs) {
        d.cursorX = static_cast<int>(static_cast<std::int64_t>(input.dx) * d.screenWidth / 65536);
        d.cursorY = static_cast<int>(static_cast<std::int64_t>(input.dy) * d.screenHeight / 65536);
    }
    return 1;
}
