// The in-memory simulator core's state, shared by the SDK functions (xplm_core.cpp) and the
// fake's own interface (xplm_fake.cpp). Internal to platform/xplm and the stand-in's DLL.
//
// One lock guards all state. Dataref entries and menus are never freed, so a handle from
// before a reset stays safe to use.
#pragma once

#include "xplm.h"
#include "xplm_fake.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace xplm_core {

struct DataRefEntry {
    std::string path;
    bool defined = false;
    bool isFloat = false;
    int intValue = 0;
    float floatValue = 0.0f;
};

struct MenuItem {
    std::string name;
    void* ref = nullptr;
};

struct Menu {
    std::string name;
    bool live = false;
    XPLMMenuHandler_f handler = nullptr;
    void* menuRef = nullptr;
    std::vector<MenuItem> items;
};

struct FlightLoop {
    XPLMFlightLoop_f callback = nullptr;
    void* refcon = nullptr;
    bool registered = true;
    bool scheduled = false;
    bool byLoops = false;  // due by flight-loop count, else by time
    double dueTime = 0.0;  // simulated seconds
    long long dueLoop = 0; // flight-loop number
    double lastCallTime = 0.0;
};

struct Core {
    std::mutex lock;
    std::thread::id mainThread = std::this_thread::get_id();
    // Entries and menus are never freed, so a handle from before a reset stays safe.
    std::deque<DataRefEntry> dataRefs;
    std::map<std::string, DataRefEntry*> byPath;
    std::deque<Menu> menus; // menus[0] is the Plugins menu
    std::vector<std::shared_ptr<FlightLoop>> loops;
    std::vector<std::string> calls;
    int otherThreadCalls = 0;
    double now = 0.0;
    long long loopCount = 0;
    XplmFakeObserver observer = nullptr;
    bool keepLog = true;

    Core() { ResetLocked(); }

    void ResetLocked() {
        mainThread = std::this_thread::get_id();
        for (DataRefEntry& entry : dataRefs)
            entry.defined = false;
        for (Menu& menu : menus)
            menu.live = false;
        for (auto& loop : loops)
            loop->registered = false;
        loops.clear();
        calls.clear();
        keepLog = true;
        otherThreadCalls = 0;
        now = 0.0;
        loopCount = 0;
        menus.emplace_back();
        menus.back().name = "Plugins";
        menus.back().live = true;
        plugins = &menus.back();
    }

    Menu* plugins = nullptr;
};

inline Core& TheCore() {
    static Core core;
    return core;
}

inline std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

inline std::string FloatText(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

inline std::string RefText(void* ref) {
    return std::to_string(reinterpret_cast<std::intptr_t>(ref));
}

// Adds a log line for a call (lock held); marks and counts a call from another thread.
// The line to hand to the observer once the lock is released.
inline std::string NoteLocked(Core& core, std::string line) {
    if (std::this_thread::get_id() != core.mainThread) {
        line.insert(0, "@");
        ++core.otherThreadCalls;
    }
    if (core.keepLog)
        core.calls.push_back(line);
    return line;
}

// Hands a log line to the observer, outside the lock.
inline void Tell(const std::string& line) {
    XplmFakeObserver observer;
    {
        Core& core = TheCore();
        std::lock_guard<std::mutex> hold(core.lock);
        observer = core.observer;
    }
    if (observer != nullptr)
        observer(line);
}

// The live menu behind a handle, or null (lock held).
inline Menu* LiveMenu(Core& core, XPLMMenuID id) {
    for (Menu& menu : core.menus)
        if (&menu == id && menu.live)
            return &menu;
    return nullptr;
}

inline DataRefEntry* Entry(XPLMDataRef ref) {
    return static_cast<DataRefEntry*>(ref);
}

// Schedules a loop by an interval as a callback's result (lock held).
inline void ScheduleLocked(Core& core, FlightLoop& loop, float interval, double from) {
    if (interval == 0.0f || interval != interval) {
        loop.scheduled = false;
        return;
    }
    loop.scheduled = true;
    loop.byLoops = interval < 0.0f;
    if (loop.byLoops) {
        float loops = std::min(-interval, 1.0e9f);
        loop.dueLoop = core.loopCount + std::max(1LL, static_cast<long long>(loops));
    } else {
        loop.dueTime = from + interval;
    }
}

inline std::shared_ptr<FlightLoop> FindLoopLocked(Core& core, XPLMFlightLoop_f callback,
                                                  void* refcon) {
    for (auto& loop : core.loops)
        if (loop->callback == callback && loop->refcon == refcon)
            return loop;
    return nullptr;
}

// The defined entry of a path, or null (lock held).
inline DataRefEntry* DefinedLocked(Core& core, const std::string& path) {
    auto found = core.byPath.find(path);
    if (found == core.byPath.end() || !found->second->defined)
        return nullptr;
    return found->second;
}

inline Menu* MenuByNameLocked(Core& core, const std::string& name) {
    for (Menu& menu : core.menus)
        if (menu.live && menu.name == name)
            return &menu;
    return nullptr;
}

} // namespace xplm_core
