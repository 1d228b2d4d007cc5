// The in-memory simulator's own interface (xplm_fake.h): what tests and the stand-in set,
// read and drive. Plug-in callbacks (menu handlers, flight loops) are called with the lock
// released, so they may call the SDK.
#include "xplm_core_state.h"

using namespace xplm_core;

void XplmFakeReset() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    core.ResetLocked();
}

// Menus other than Plugins are marked not live instead of erased, and XplmFakeMenus skips them;
// the Plugins menu stays but loses its items.
void XplmFakeDropPlugin() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    for (Menu& menu : core.menus)
        if (&menu != core.plugins)
            menu.live = false;
    core.plugins->items.clear();
    // Each loop is flagged unregistered before the list is cleared, because a run of
    // XplmFakeRunFlightLoop in progress holds its own shared_ptr to the loops it found due and
    // checks this flag before each call, so dropped loops are skipped.
    for (auto& loop : core.loops)
        loop->registered = false;
    core.loops.clear();
}

void XplmFakeSetMainThread() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    core.mainThread = std::this_thread::get_id();
}

namespace {

// Finds or creates the entry for path: byPath[path] inserts a null slot on first use, which is
// then pointed at a new entry appended to dataRefs. An existing entry, even a removed one, is
// reused and overwritten, type included.
void Define(const std::string& path, bool isFloat, int intValue, float floatValue) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    DataRefEntry*& entry = core.byPath[path];
    if (entry == nullptr) {
        core.dataRefs.emplace_back();
        entry = &core.dataRefs.back();
        entry->path = path;
    }
    // Setting defined again undoes XplmFakeRemove, and the value of the other type is zeroed by
    // the callers.
    entry->defined = true;
    entry->isFloat = isFloat;
    entry->intValue = intValue;
    entry->floatValue = floatValue;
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
    // Only the flag is cleared; the entry stays in byPath, so a later Define reuses it.
    if (DataRefEntry* entry = DefinedLocked(core, path))
        entry->defined = false;
}

bool XplmFakeSetInt(const std::string& path, int value) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    DataRefEntry* entry = DefinedLocked(core, path);
    // A type mismatch fails instead of converting: setting 3 on a float dataref returns false and
    // leaves its value as it was.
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
    // A null out pointer also fails, so nothing is written through it.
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
    // Returns a copy taken under the lock, so the caller can read it while other threads keep
    // adding lines.
    return core.calls;
}

std::vector<std::string> XplmFakeWrites() {
    std::vector<std::string> writes;
    // A leading "@" (a call from another thread) is skipped before matching, so "@seti \"sim/x\"
    // 5" counts as a write while "geti \"sim/x\" 0" does not.
    for (const std::string& line : XplmFakeCalls()) {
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

void XplmFakeObserve(XplmFakeObserver observer) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    core.observer = observer;
}

void XplmFakeKeepLog(bool keep) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    core.keepLog = keep;
}

int XplmFakeOtherThreadCalls() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    return core.otherThreadCalls;
}

// Menus dropped by XplmFakeDropPlugin stay in core.menus but are left out here.
std::vector<std::string> XplmFakeMenus() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    std::vector<std::string> names;
    for (const Menu& menu : core.menus)
        if (menu.live)
            names.push_back(menu.name);
    return names;
}

std::vector<std::string> XplmFakeMenuItems(const std::string& name) {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    std::vector<std::string> items;
    // An unknown menu name gives an empty list, the same as a menu with no items.
    if (Menu* menu = MenuByNameLocked(core, name))
        for (const MenuItem& item : menu->items)
            items.push_back(item.name);
    return items;
}

bool XplmFakeChooseMenuItem(const std::string& name, const std::string& itemName) {
    // Handler and references are copied out under the lock and the handler is called after the
    // lock is released, so it may call SDK functions that take the same non-recursive mutex.
    XPLMMenuHandler_f handler = nullptr;
    void* menuRef = nullptr;
    void* itemRef = nullptr;
    {
        Core& core = TheCore();
        std::lock_guard<std::mutex> hold(core.lock);
        Menu* menu = MenuByNameLocked(core, name);
        if (menu == nullptr || menu->handler == nullptr)
            return false;
        // When item names repeat, the first one with an equal name is chosen.
        auto item = std::find_if(menu->items.begin(), menu->items.end(),
                                 [&](const MenuItem& i) { return i.name == itemName; });
        if (item == menu->items.end())
            return false;
        handler = menu->handler;
        menuRef = menu->menuRef;
        itemRef = item->ref;
    }
    handler(menuRef, itemRef);
    return true;
}

int XplmFakeFlightLoopCount() {
    Core& core = TheCore();
    std::lock_guard<std::mutex> hold(core.lock);
    return static_cast<int>(core.loops.size());
}

int XplmFakeRunFlightLoop(float elapsedSeconds) {
    Core& core = TheCore();
    std::vector<std::shared_ptr<FlightLoop>> due;
    long long counter;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        // A zero or negative elapsed time leaves simulated time unchanged, but the loop counter
        // still advances, so loops scheduled by loop count can still come due.
        if (elapsedSeconds > 0.0f)
            core.now += elapsedSeconds;
        ++core.loopCount;
        counter = core.loopCount;
        // Due loops are copied as shared_ptrs under the lock, so a callback that unregisters
        // another loop, or XplmFakeDropPlugin clearing core.loops, cannot free one still waiting
        // in due.
        for (auto& loop : core.loops) {
            if (!loop->scheduled)
                continue;
            // By count a loop fires once loopCount reaches dueLoop; by time once now reaches
            // dueTime, e.g. dueTime 1.0 with two runs of 0.5 fires on the second run.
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
            // Measured from this loop's own last call: a loop last called at 1.0 and now called at
            // 1.5 during a run of 0.25 gets sinceLast 0.5 and elapsed 0.25.
            sinceLast = static_cast<float>(core.now - loop->lastCallTime);
            loop->lastCallTime = core.now;
        }
        // Runs with the lock released so it can call the SDK; counter is this run's loop number,
        // taken before any callback ran.
        float next =
            loop->callback(sinceLast, elapsedSeconds, static_cast<int>(counter), loop->refcon);
        ++called;
        // Rescheduled from its result only if still registered, so a callback that unregistered
        // itself is not put back.
        std::lock_guard<std::mutex> hold(core.lock);
        if (loop->registered)
            ScheduleLocked(core, *loop, next, core.now);
    }
    // Counts only callbacks actually called, not due ones skipped as unregistered.
    return called;
}
