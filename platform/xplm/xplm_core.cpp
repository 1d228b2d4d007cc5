// The in-memory simulator core (xplm_fake.h) and the SDK functions of xplm.h over it.
//
// Portable: the host build links it as the SDK, and our stand-in XPLM_64.dll is built from
// it. One lock guards all state; plug-in callbacks (menu handlers, flight loops) are called
// with the lock released, so they may call the SDK.
#include "xplm.h"
#include "xplm_fake.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A dataref as the fake holds it. defined false marks a removed or reset path whose entry stays in
// place, so a stale handle reads as undefined instead of dangling. isFloat picks which of the two
// values is in use.
struct DataRefEntry {
    std::string path;
    bool defined = false;
    bool isFloat = false;
    int intValue = 0;
    float floatValue = 0.0f;
};

// One menu entry as appended: the shown name, and the item reference handed back to the menu's
// handler.
struct MenuItem {
    std::string name;
    void* ref = nullptr;
};

// A menu. live turns false on reset or drop, after which LiveMenu and the lookups by name skip it.
// The Plugins menu has a null handler, so choosing its items returns false.
struct Menu {
    std::string name;
    bool live = false;
    XPLMMenuHandler_f handler = nullptr;
    void* menuRef = nullptr;
    std::vector<MenuItem> items;
};

// A registered flight-loop callback. It is held by shared_ptr so that a run in progress keeps it
// alive after removal from Core::loops. registered turns false on removal; scheduled is false
// while the last answer was 0 or NaN.
struct FlightLoop {
    XPLMFlightLoop_f callback = nullptr;
    void* refcon = nullptr;
    bool registered = true;
    bool scheduled = false;
    bool byLoops = false;  // due by flight-loop count, else by time
    double dueTime = 0.0;  // simulated seconds
    long long dueLoop = 0; // flight-loop number
    // Simulated time of the last call, or of registration; the first argument of the next call is
    // measured from it.
    double lastCallTime = 0.0;
};

struct Core {
    std::mutex lock;
    // Calls from any other thread get an "@" log prefix and are counted in otherThreadCalls.
    std::thread::id mainThread = std::this_thread::get_id();
    // Entries and menus are never freed, so a handle from before a reset stays safe.
    std::deque<DataRefEntry> dataRefs;
    // Never erased, so a path defined again reuses its entry and earlier handles see the new
    // definition.
    std::map<std::string, DataRefEntry*> byPath;
    std::deque<Menu> menus; // menus[0] is the Plugins menu
    std::vector<std::shared_ptr<FlightLoop>> loops;
    // Log lines of SDK calls in call order, kept while keepLog is set.
    std::vector<std::string> calls;
    int otherThreadCalls = 0;
    // Simulated seconds, advanced only by XplmFakeRunFlightLoop.
    double now = 0.0;
    // Flight loops run since the last reset. Each run increments it before checking which loops
    // are due.
    long long loopCount = 0;
    XplmFakeObserver observer = nullptr;
    bool keepLog = true;

    Core() { ResetLocked(); }

    // The caller holds the lock, or is the constructor. Every dataref becomes undefined, every old
    // menu dead and every loop unregistered, then a fresh Plugins menu is appended. The observer
    // and the stored entries and menus are kept.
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

    // Newest Plugins menu. Its default initializer runs before the constructor body, so the value
    // ResetLocked writes there stands.
    Menu* plugins = nullptr;
};

Core& TheCore() {
    // One core for the process, built on first use; C++ makes that first construction thread-safe.
    static Core core;
    return core;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string FloatText(float value) {
    char text[48];
    // %g keeps log lines short: 0.5 prints as 0.5, and 1.0 as 1.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string RefText(void* ref) {
    // The reference's address as a decimal integer, so a null reference logs as 0.
    return std::to_string(reinterpret_cast<std::intptr_t>(ref));
}

// Adds a log line for a call (lock held); marks and counts a call from another thread.
// The line to hand to the observer once the lock is released.
std::string NoteLocked(Core& core, std::string line) {
    if (std::this_thread::get_id() != core.mainThread) {
        line.insert(0, "@");
        ++core.otherThreadCalls;
    }
    // With the log off, the call is still counted and still returned for the observer.
    if (core.keepLog)
        core.calls.push_back(line);
    return line;
}

// Hands a log line to the observer, outside the lock.
void Tell(const std::string& line) {
    // The observer is read under the lock but called outside it, so it may call the SDK or the
    // fake without deadlocking on the non-recursive mutex.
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
Menu* LiveMenu(Core& core, XPLMMenuID id) {
    // Compares addresses only, so a handle to a dead menu, or any unknown pointer, gives null.
    for (Menu& menu : core.menus)
        if (&menu == id && menu.live)
            return &menu;
    return nullptr;
}

DataRefEntry* Entry(XPLMDataRef ref) {
    // A plain cast; Access then checks the result for null, for an undefined entry and for its
    // type.
    return static_cast<DataRefEntry*>(ref);
}

// Schedules a loop by an interval as a callback's result (lock held).
void ScheduleLocked(Core& core, FlightLoop& loop, float interval, double from) {
    // interval != interval holds only for NaN, so a NaN answer stops the calls, as 0 does.
    if (interval == 0.0f || interval != interval) {
        loop.scheduled = false;
        return;
    }
    loop.scheduled = true;
    loop.byLoops = interval < 0.0f;
    if (loop.byLoops) {
        // Clamping before the cast keeps huge counts within long long, and max rounds counts below
        // one up to one. Example: interval -2.5 at loopCount 10 gives dueLoop 12, so the loop runs
        // on the second run from now; -0.3 gives 11, the next run.
        float loops = std::min(-interval, 1.0e9f);
        loop.dueLoop = core.loopCount + std::max(1LL, static_cast<long long>(loops));
    } else {
        // By time. Example: from 1.0 with interval 0.5, the loop is due once now reaches 1.5.
        loop.dueTime = from + interval;
    }
}

std::shared_ptr<FlightLoop> FindLoopLocked(Core& core, XPLMFlightLoop_f callback, void* refcon) {
    // The first match wins, so when the same pair was registered twice, unregister and
    // set-interval act on the earlier entry.
    for (auto& loop : core.loops)
        if (loop->callback == callback && loop->refcon == refcon)
            return loop;
    return nullptr;
}

} // namespace

// --- The fake's own interface -----------------------------------------------------------

void XplmFakeReset() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    core.ResetLocked();
}

// Leaves the Plugins menu live but empty, kills every other menu and unregisters every loop.
// Datarefs, the log, time and the loop count are kept.
void XplmFakeDropPlugin() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    for (Menu& menu : core.menus)
        if (&menu != core.plugins)
            menu.live = false;
    core.plugins->items.clear();
    for (auto& loop : core.loops)
        loop->registered = false;
    core.loops.clear();
}

void XplmFakeSetMainThread() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    // From now on, calls from any other thread are marked in the log and counted.
    core.mainThread = std::this_thread::get_id();
}

namespace {

void Define(const std::string& path, bool isFloat, int intValue, float floatValue) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    // operator[] inserts a null slot for a new path, which the branch below fills. Appending to a
    // deque keeps the addresses of earlier entries, which existing handles point to.
    DataRefEntry*& entry = core.byPath[path];
    if (entry == nullptr) {
        core.dataRefs.emplace_back();
        entry = &core.dataRefs.back();
        entry->path = path;
    }
    // Redefining a path may change its type, and handles found earlier follow the change.
    entry->defined = true;
    entry->isFloat = isFloat;
    entry->intValue = intValue;
    entry->floatValue = floatValue;
}

// The defined entry of a path, or null (lock held).
DataRefEntry* DefinedLocked(Core& core, const std::string& path) {
    auto found = core.byPath.find(path);
    if (found == core.byPath.end() || !found->second->defined)
        return nullptr;
    return found->second;
}

} // namespace

void XplmFakeDefineInt(const std::string& path, int value) {
    Define(path, false, value, 0.0f);
}

void XplmFakeDefineFloat(const std::string& path, float value) {
    Define(path, true, 0, value);
}

void XplmFakeRemove(const std::string& path) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    // Only undefines the path. The entry and handles to it remain, and reads through those handles
    // then log undefined.
    if (DataRefEntry* entry = DefinedLocked(core, path))
        entry->defined = false;
}

bool XplmFakeSetInt(const std::string& path, int value) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    DataRefEntry* entry = DefinedLocked(core, path);
    // Test-side writes fail on a missing path or a type mismatch. Unlike the SDK calls, they leave
    // no log line and tell no observer.
    if (entry == nullptr || entry->isFloat)
        return false;
    entry->intValue = value;
    return true;
}

bool XplmFakeSetFloat(const std::string& path, float value) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    DataRefEntry* entry = DefinedLocked(core, path);
    if (entry == nullptr || !entry->isFloat)
        return false;
    entry->floatValue = value;
    return true;
}

bool XplmFakeGetInt(const std::string& path, int* value) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    DataRefEntry* entry = DefinedLocked(core, path);
    // Also false for a null out-pointer, and then nothing is written.
    if (entry == nullptr || entry->isFloat || value == nullptr)
        return false;
    *value = entry->intValue;
    return true;
}

bool XplmFakeGetFloat(const std::string& path, float* value) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    DataRefEntry* entry = DefinedLocked(core, path);
    if (entry == nullptr || !entry->isFloat || value == nullptr)
        return false;
    *value = entry->floatValue;
    return true;
}

// An empty result means the path is missing or removed.
std::string XplmFakeTypeOf(const std::string& path) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    DataRefEntry* entry = DefinedLocked(core, path);
    if (entry == nullptr)
        return "";
    return entry->isFloat ? "float" : "int";
}

std::vector<std::string> XplmFakeCalls() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    return core.calls;
}

std::vector<std::string> XplmFakeWrites() {
    std::vector<std::string> writes;
    for (const std::string& line : XplmFakeCalls()) {
        // Skips the "@" of an other-thread call but keeps it in the returned line. Only the verb
        // is matched, so a write through a null, undefined or wrong-type handle is listed too.
        std::size_t start = line.compare(0, 1, "@") == 0 ? 1 : 0;
        if (line.compare(start, 5, "seti ") == 0 || line.compare(start, 5, "setf ") == 0)
            writes.push_back(line);
    }
    return writes;
}

void XplmFakeClearCalls() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    core.calls.clear();
}

// Replaces any earlier observer; null turns notification off.
void XplmFakeObserve(XplmFakeObserver observer) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    core.observer = observer;
}

void XplmFakeKeepLog(bool keep) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    // Turning the log off keeps the lines already logged.
    core.keepLog = keep;
}

int XplmFakeOtherThreadCalls() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    return core.otherThreadCalls;
}

std::vector<std::string> XplmFakeMenus() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    std::vector<std::string> names;
    // Dead menus stay in storage but are not listed. Names need not be unique, so two live menus
    // may share one.
    for (const Menu& menu : core.menus)
        if (menu.live)
            names.push_back(menu.name);
    return names;
}

namespace {

Menu* MenuByNameLocked(Core& core, const std::string& name) {
    for (Menu& menu : core.menus)
        if (menu.live && menu.name == name)
            return &menu;
    return nullptr;
}

} // namespace

std::vector<std::string> XplmFakeMenuItems(const std::string& name) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    std::vector<std::string> items;
    // An unknown or dead menu name yields an empty list.
    if (Menu* menu = MenuByNameLocked(core, name))
        for (const MenuItem& item : menu->items)
            items.push_back(item.name);
    return items;
}

bool XplmFakeChooseMenuItem(const std::string& name, const std::string& itemName) {
    XPLMMenuHandler_f handler = nullptr;
    void* menuRef = nullptr;
    void* itemRef = nullptr;
    {
        Core& core = TheCore();
        std::lock_guard<std::mutex> hold(core.lock);
        // Uses the first live menu of that name, and within it the first item of that name.
        Menu* menu = MenuByNameLocked(core, name);
        if (menu == nullptr || menu->handler == nullptr)
            return false;
        auto item = std::find_if(menu->items.begin(), menu->items.end(),
                                 [&](const MenuItem& i) { return i.name == itemName; });
        if (item == menu->items.end())
            return false;
        handler = menu->handler;
        menuRef = menu->menuRef;
        itemRef = item->ref;
    }
    // Called after the lock is released, so the handler may call the SDK. The menu and item found
    // above are not checked again.
    handler(menuRef, itemRef);
    return true;
}

int XplmFakeFlightLoopCount() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    // Counts registered loops, whether scheduled or not.
    return static_cast<int>(core.loops.size());
}

int XplmFakeRunFlightLoop(float elapsedSeconds) {
    Core& core = TheCore();
    std::vector<std::shared_ptr<FlightLoop>> due;
    long long counter;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        // A zero or negative elapsed time leaves simulated time unchanged, but the loop count
        // still advances.
        if (elapsedSeconds > 0.0f)
            core.now += elapsedSeconds;
        ++core.loopCount;
        counter = core.loopCount;
        // The due set is fixed here. Loops registered or rescheduled by callbacks during this run
        // wait for a later run.
        for (auto& loop : core.loops) {
            if (!loop->scheduled)
                continue;
            bool isDue =
                loop->byLoops ? core.loopCount >= loop->dueLoop : core.now >= loop->dueTime;
            if (isDue)
                due.push_back(loop);
        }
    }
    int called = 0;
    for (auto& loop : due) {
        float sinceLast;
        {
            std::lock_guard<std::mutex> hold(core.lock);
            if (!loop->registered) // unregistered by an earlier callback of this loop
                continue;
            // Time since this loop's previous call, or since registration for its first call. The
            // second callback argument is the raw elapsedSeconds.
            sinceLast = static_cast<float>(core.now - loop->lastCallTime);
            loop->lastCallTime = core.now;
        }
        // Called without the lock, so the callback may register, unregister or reschedule loops.
        float next =
            loop->callback(sinceLast, elapsedSeconds, static_cast<int>(counter), loop->refcon);
        ++called;
        std::lock_guard<std::mutex> hold(core.lock);
        // A loop that unregistered itself or was dropped is not rescheduled. Any other loop is
        // scheduled by its answer, counted from now.
        if (loop->registered)
            ScheduleLocked(core, *loop, next, core.now);
    }
    // Counts only the callbacks actually called, not the skipped ones.
    return called;
}

// --- The SDK ----------------------------------------------------------------------------

extern "C" XPLMMenuID XPLMFindPluginsMenu(void) {
    Core& core = TheCore();
    std::string line;
    XPLMMenuID menu;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        line = NoteLocked(core, "plugins-menu");
        // Returns the current Plugins menu; after a reset this is a different handle than before.
        menu = core.plugins;
    }
    Tell(line);
    return menu;
}

extern "C" int XPLMAppendMenuItem(XPLMMenuID inMenu, const char* inItemName, void* inItemRef,
                                  int /*inForceEnglish*/) {
    Core& core = TheCore();
    std::string line;
    int index = -1;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        // A dead or unknown handle leaves index at -1 and logs the menu as none; the item name is
        // logged either way.
        Menu* menu = LiveMenu(core, inMenu);
        std::string name = inItemName != nullptr ? inItemName : "";
        if (menu != nullptr) {
            menu->items.push_back({name, inItemRef});
            // Items are never removed one by one, so the index is the item's position; the first
            // item appended is 0.
            index = static_cast<int>(menu->items.size()) - 1;
        }
        line = NoteLocked(core, "append " + Quoted(menu != nullptr ? menu->name : "none") + " " +
                                    Quoted(name) + " ref=" + RefText(inItemRef) +
                                    " index=" + std::to_string(index));
    }
    Tell(line);
    return index;
}

extern "C" XPLMMenuID XPLMCreateMenu(const char* inName, XPLMMenuID inParentMenu, int inParentItem,
                                     XPLMMenuHandler_f inHandler, void* inMenuRef) {
    Core& core = TheCore();
    std::string line;
    XPLMMenuID created = nullptr;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        std::string name = inName != nullptr ? inName : "";
        // A dead or unknown parent handle counts as no parent, so the menu is created standing
        // alone.
        Menu* parent = LiveMenu(core, inParentMenu);
        // Example: a live parent with 3 items accepts inParentItem 0 to 2; 3 or -1 makes the call
        // fail and return null.
        bool itemOk = parent != nullptr && inParentItem >= 0 &&
                      inParentItem < static_cast<int>(parent->items.size());
        line = "create " + Quoted(name) +
               " parent=" + (parent != nullptr ? Quoted(parent->name) : std::string("none")) +
               " item=" + std::to_string(inParentItem);
        // A submenu hangs on an item of its parent; a menu without parent stands alone.
        if (parent == nullptr || itemOk) {
            core.menus.emplace_back();
            Menu& menu = core.menus.back();
            menu.name = name;
            menu.live = true;
            menu.handler = inHandler;
            menu.menuRef = inMenuRef;
            // The deque keeps this address valid as later menus are appended, so it serves as the
            // handle.
            created = &menu;
        } else {
            line += " failed";
        }
        line = NoteLocked(core, line);
    }
    Tell(line);
    return created;
}

extern "C" void XPLMRegisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, float inInterval,
                                               void* inRefcon) {
    Core& core = TheCore();
    std::string line;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        // The call is logged even with a null callback, which registers nothing.
        line = NoteLocked(core, "register-loop interval=" + FloatText(inInterval));
        if (inFlightLoop != nullptr) {
            auto loop = std::make_shared<FlightLoop>();
            loop->callback = inFlightLoop;
            loop->refcon = inRefcon;
            // The first callback's elapsed time is measured from registration. An interval of 0
            // registers the loop without scheduling it.
            loop->lastCallTime = core.now;
            ScheduleLocked(core, *loop, inInterval, core.now);
            // Registering the same pair again adds another entry.
            core.loops.push_back(loop);
        }
    }
    Tell(line);
}

extern "C" void XPLMUnregisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, void* inRefcon) {
    Core& core = TheCore();
    std::string line;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        std::shared_ptr<FlightLoop> loop = FindLoopLocked(core, inFlightLoop, inRefcon);
        if (loop != nullptr) {
            // Marking before erasing lets a run in progress, which still holds the shared_ptr,
            // skip this loop.
            loop->registered = false;
            core.loops.erase(std::find(core.loops.begin(), core.loops.end(), loop));
        }
        line = NoteLocked(core,
                          loop != nullptr ? "unregister-loop" : "unregister-loop not-registered");
    }
    Tell(line);
}

extern "C" void XPLMSetFlightLoopCallbackInterval(XPLMFlightLoop_f inFlightLoop, float inInterval,
                                                  int inRelativeToNow, void* inRefcon) {
    Core& core = TheCore();
    std::string line;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        std::shared_ptr<FlightLoop> loop = FindLoopLocked(core, inFlightLoop, inRefcon);
        if (loop != nullptr)
            ScheduleLocked(core, *loop, inInterval,
                           inRelativeToNow != 0 ? core.now : loop->lastCallTime);
        line = NoteLocked(core, "set-loop-interval " + FloatText(inInterval) +
                                    " relative=" + std::to_string(inRelativeToNow != 0 ? 1 : 0) +
                                    (loop != nullptr ? "" : " not-registered"));
    }
    Tell(line);
}

extern "C" XPLMDataRef XPLMFindDataRef(const char* inDataRefName) {
    Core& core = TheCore();
    std::string line;
    DataRefEntry* entry = nullptr;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        std::string path = inDataRefName != nullptr ? inDataRefName : "";
        // Only a defined path yields a handle. A null name is looked up as the empty path.
        entry = DefinedLocked(core, path);
        line =
            NoteLocked(core, "find " + Quoted(path) + (entry != nullptr ? " found" : " missing"));
    }
    Tell(line);
    return entry;
}

namespace {

// One read or write of a dataref: the log line's head ("geti \"PATH\""), and whether the
// entry holds the wanted type (lock held).
bool Access(DataRefEntry* entry, bool wantFloat, const char* verb, std::string* head) {
    if (entry == nullptr) {
        *head = std::string(verb) + " null";
        return false;
    }
    *head = std::string(verb) + " " + Quoted(entry->path);
    // A handle from before a removal or reset still points to its entry, which now reads as
    // undefined.
    if (!entry->defined) {
        *head += " undefined";
        return false;
    }
    if (entry->isFloat != wantFloat) {
        *head += " wrong-type";
        return false;
    }
    return true;
}

} // namespace

extern "C" int XPLMGetDatai(XPLMDataRef inDataRef) {
    Core& core = TheCore();
    std::string line;
    int value = 0;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        // On any failure value stays 0, which is both returned and logged.
        if (Access(Entry(inDataRef), false, "geti", &line))
            value = Entry(inDataRef)->intValue;
        line = NoteLocked(core, line + " " + std::to_string(value));
    }
    Tell(line);
    return value;
}

extern "C" void XPLMSetDatai(XPLMDataRef inDataRef, int inValue) {
    Core& core = TheCore();
    std::string line;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        if (Access(Entry(inDataRef), false, "seti", &line))
            Entry(inDataRef)->intValue = inValue;
        // The log shows inValue even when Access refused the write.
        line = NoteLocked(core, line + " " + std::to_string(inValue));
    }
    Tell(line);
}

extern "C" float XPLMGetDataf(XPLMDataRef inDataRef) {
    Core& core = TheCore();
    std::string line;
    float value = 0.0f;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        if (Access(Entry(inDataRef), true, "getf", &line))
            value = Entry(inDataRef)->floatValue;
        // As with geti, a failed read returns and logs 0.
        line = NoteLocked(core, line + " " + FloatText(value));
    }
    Tell(line);
    return value;
}

extern "C" void XPLMSetDataf(XPLMDataRef inDataRef, float inValue) {
    Core& core = TheCore();
    std::string line;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        if (Access(Entry(inDataRef), true, "setf", &line))
            Entry(inDataRef)->floatValue = inValue;
        // The log shows inValue even when the write was refused.
        line = NoteLocked(core, line + " " + FloatText(inValue));
    }
    Tell(line);
}
