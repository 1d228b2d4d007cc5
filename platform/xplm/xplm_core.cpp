// The SDK functions of xplm.h over the in-memory simulator core (xplm_core_state.h).
//
// Portable: the host build links it as the SDK, and our stand-in XPLM_64.dll is built from
// it. Each call is logged with the thread that made it (xplm_fake.h).
#include "xplm_core_state.h"

using namespace xplm_core;

extern "C" XPLMMenuID XPLMFindPluginsMenu(void) {
    Core& core = TheCore();
    std::string line;
    XPLMMenuID menu;
    {
        std::lock_guard<std::mutex> hold(core.lock);
        line = NoteLocked(core, "plugins-menu");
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
        Menu* menu = LiveMenu(core, inMenu);
        std::string name = inItemName != nullptr ? inItemName : "";
        if (menu != nullptr) {
            menu->items.push_back({name, inItemRef});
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
        Menu* parent = LiveMenu(core, inParentMenu);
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
        line = NoteLocked(core, "register-loop interval=" + FloatText(inInterval));
        if (inFlightLoop != nullptr) {
            auto loop = std::make_shared<FlightLoop>();
            loop->callback = inFlightLoop;
            loop->refcon = inRefcon;
            loop->lastCallTime = core.now;
            ScheduleLocked(core, *loop, inInterval, core.now);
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
        line = NoteLocked(core, line + " " + FloatText(inValue));
    }
    Tell(line);
}
