// Host desktop: the set-up and read-back functions of desktop_fake.h, and the text form of
// the event log.
#include "desktop_fake.h"
#include "desktop_host_state.h"

#include "clock_fake.h"

#include <cinttypes>
#include <cstdio>

using namespace ksv2_desktop_host;

namespace {

std::uintptr_t nextWindowId = 1; // never reused, not even across resets

std::uintptr_t Id(DesktopWindow window) {
    return reinterpret_cast<std::uintptr_t>(window);
}

void RecordPause(std::uint32_t ms) {
    std::lock_guard<std::mutex> guard(Lock());
    FakeDesktopEvent e;
    e.kind = kFakePause;
    e.pauseMs = ms;
    State().log.push_back(e);
}

void CloseTree(std::uintptr_t id) {
    Desktop& d = State();
    auto it = d.windows.find(id);
    if (it == d.windows.end() || !it->second.open)
        return;
    it->second.open = false;
    d.zOrder.erase(std::remove(d.zOrder.begin(), d.zOrder.end(), id), d.zOrder.end());
    if (d.foreground == id)
        d.foreground = 0;
    for (auto& entry : d.windows)
        if (entry.second.open && entry.second.parent == id)
            CloseTree(entry.first);
}

// A window as the log names it: its caption in quotes, or #id when it has none.
std::string WindowName(DesktopWindow window) {
    if (window == nullptr)
        return "none";
    auto it = State().windows.find(Id(window));
    if (it != State().windows.end() && !it->second.caption.empty())
        return "\"" + it->second.caption + "\"";
    return "#" + std::to_string(Id(window));
}

std::string InputText(const DesktopInput& in) {
    char text[160];
    if (in.kind == DesktopInputKind::Key) {
        const std::uint32_t other = in.flags & ~(kDesktopKeyExtended | kDesktopKeyUp);
        int n = std::snprintf(text, sizeof text, "key 0x%02x/0x%02x %s%s", in.virtualKey,
                              in.scanCode, (in.flags & kDesktopKeyUp) ? "up" : "down",
                              (in.flags & kDesktopKeyExtended) ? " ext" : "");
        if (other != 0 && n > 0 && n < static_cast<int>(sizeof text))
            std::snprintf(text + n, sizeof text - n, " flags 0x%04" PRIx32, other);
        return text;
    }
    std::string s = "mouse " + std::to_string(in.dx) + "," + std::to_string(in.dy);
    static const struct {
        std::uint32_t flag;
        const char* name;
    } names[] = {{kDesktopMouseMove, "move"},
                 {kDesktopMouseAbsolute, "abs"},
                 {kDesktopMouseLeftDown, "left-down"},
                 {kDesktopMouseLeftUp, "left-up"},
                 {kDesktopMouseRightDown, "right-down"},
                 {kDesktopMouseRightUp, "right-up"}};
    std::uint32_t rest = in.flags & ~kDesktopMouseWheel;
    for (const auto& n : names) {
        if (in.flags & n.flag) {
            s += std::string(" ") + n.name;
            rest &= ~n.flag;
        }
    }
    if (in.flags & kDesktopMouseWheel)
        s += " wheel " + std::to_string(in.wheel);
    if (rest != 0) {
        std::snprintf(text, sizeof text, " flags 0x%04" PRIx32, rest);
        s += text;
    }
    return s;
}

std::string FindText(const FakeDesktopEvent& e) {
    std::string s = "find ";
    if (e.child)
        s += "in " + WindowName(e.parent) + " ";
    s += e.anyClass ? "*" : e.className;
    s += e.anyCaption ? " *" : " \"" + e.caption + "\"";
    return s + " -> " + WindowName(e.window);
}

std::string EventText(const FakeDesktopEvent& e) {
    switch (e.kind) {
    case kFakeInput:
        return (e.inserted ? "" : "refused ") + InputText(e.input);
    case kFakePause:
        return "pause " + std::to_string(e.pauseMs);
    case kFakeForeground:
        return "front " + WindowName(e.window);
    case kFakeCursor:
        return "cursor " + std::to_string(e.x) + "," + std::to_string(e.y);
    case kFakeSystemCursor:
        return e.restored ? "system cursor restored" : "system cursor cross";
    case kFakeFind:
    default:
        return FindText(e);
    }
}

} // namespace

namespace ksv2_desktop_host {

void PlaceInZOrder(std::uintptr_t id, std::uintptr_t insertAfter) {
    std::vector<std::uintptr_t>& z = State().zOrder;
    z.erase(std::remove(z.begin(), z.end(), id), z.end());
    auto at = std::find(z.begin(), z.end(), insertAfter);
    z.insert(insertAfter == 0 || at == z.end() ? z.begin() : at + 1, id);
}

} // namespace ksv2_desktop_host

void FakeDesktopReset() {
    {
        std::lock_guard<std::mutex> guard(Lock());
        State() = Desktop{};
    }
    ClockSetPauseHook(RecordPause);
}

void FakeDesktopStopRecordingPauses() {
    ClockSetPauseHook(nullptr);
}

DesktopWindow FakeDesktopCreateWindow(const FakeWindowSetup& setup) {
    std::lock_guard<std::mutex> guard(Lock());
    FakeWindow w;
    w.className = setup.className ? setup.className : "";
    w.caption = setup.caption ? setup.caption : "";
    w.parent = Find(setup.parent) ? Id(setup.parent) : 0;
    w.frameLeft = setup.frameLeft;
    w.frameTop = setup.frameTop;
    w.frameRight = setup.frameRight;
    w.frameBottom = setup.frameBottom;
    w.otherProcess = setup.otherProcess;
    w.outer = DesktopRect{setup.clientX - setup.frameLeft, setup.clientY - setup.frameTop,
                          setup.clientX + setup.clientWidth + setup.frameRight,
                          setup.clientY + setup.clientHeight + setup.frameBottom};
    const std::uintptr_t id = nextWindowId++;
    State().windows[id] = w;
    if (w.parent == 0)
        PlaceInZOrder(id, 0);
    return Handle(id);
}

void FakeDesktopCloseWindow(DesktopWindow window) {
    std::lock_guard<std::mutex> guard(Lock());
    CloseTree(Id(window));
}

void FakeDesktopSetClientSize(DesktopWindow window, int width, int height) {
    std::lock_guard<std::mutex> guard(Lock());
    FakeWindow* w = Find(window);
    if (w == nullptr)
        return;
    w->outer.right = w->outer.left + w->frameLeft + width + w->frameRight;
    w->outer.bottom = w->outer.top + w->frameTop + height + w->frameBottom;
}

void FakeDesktopSetForeground(DesktopWindow window) {
    std::lock_guard<std::mutex> guard(Lock());
    State().foreground = Find(window) ? Id(window) : 0;
}

void FakeDesktopSetCursor(int x, int y) {
    std::lock_guard<std::mutex> guard(Lock());
    State().cursorX = x;
    State().cursorY = y;
}

void FakeDesktopSetScreenSize(int width, int height) {
    std::lock_guard<std::mutex> guard(Lock());
    State().screenWidth = width;
    State().screenHeight = height;
}

void FakeDesktopRefuseInput(int calls) {
    std::lock_guard<std::mutex> guard(Lock());
    State().refuseInput = calls < 0 ? 0 : calls;
}

FakeWindowState FakeDesktopWindowState(DesktopWindow window) {
    std::lock_guard<std::mutex> guard(Lock());
    FakeWindowState s;
    const FakeWindow* w = Find(window);
    if (w == nullptr)
        return s;
    s.exists = true;
    s.visible = w->visible;
    s.minimized = w->minimized;
    s.outer = w->outer;
    s.clientWidth = ClientWidth(*w);
    s.clientHeight = ClientHeight(*w);
    return s;
}

std::vector<DesktopWindow> FakeDesktopZOrder() {
    std::lock_guard<std::mutex> guard(Lock());
    std::vector<DesktopWindow> result;
    for (std::uintptr_t id : State().zOrder)
        result.push_back(Handle(id));
    return result;
}

std::vector<FakeDesktopEvent> FakeDesktopEvents(unsigned mask) {
    std::lock_guard<std::mutex> guard(Lock());
    std::vector<FakeDesktopEvent> result;
    for (const FakeDesktopEvent& e : State().log)
        if (e.kind & mask)
            result.push_back(e);
    return result;
}

std::vector<std::string> FakeDesktopLog(unsigned mask) {
    std::lock_guard<std::mutex> guard(Lock());
    std::vector<std::string> result;
    for (const FakeDesktopEvent& e : State().log)
        if (e.kind & mask)
            result.push_back(EventText(e));
    return result;
}

void FakeDesktopClearLog() {
    std::lock_guard<std::mutex> guard(Lock());
    State().log.clear();
}
