// The bodies of a module's four exports (module_abi.h), the same for every family.
//
// A deliverable names its start-up, dispatch, close, text handler and ready flag once in
// kModuleEntry; the one export body (module_entry.cpp, compiled into every module library)
// calls them through the Run functions below, so that nothing thrown ever crosses the
// library boundary and a null argument is ignored.
#pragma once

#include "panel_record.h"

#include <cstdint>

using ModuleStartFunction = bool (*)(const char* keyMap1, const char* keyMap2,
                                     std::int32_t sleepTimeMs, bool fastRotate);
using ModuleDispatchFunction = void (*)(PanelRecord& record);
using ModuleCloseFunction = void (*)();
using ModuleTextFunction = void (*)(char* text);

// What one deliverable's exports run.
struct ModuleEntry {
    ModuleStartFunction start = nullptr;       // init_FP_CMD
    ModuleDispatchFunction dispatch = nullptr; // FP_CMD
    ModuleCloseFunction close = nullptr;       // close_FP_CMD; null: nothing to close
    ModuleTextFunction text = nullptr;         // Proc_FP_CMD; null: an empty body
    bool* ready = nullptr;                     // ModuleReady: cleared when start throws
};

// Defined once by each deliverable (its family's *_exports.cpp).
extern const ModuleEntry kModuleEntry;

// init_FP_CMD: start's result; false, with moduleReady cleared, when it threw.
bool RunModuleStart(ModuleStartFunction start, bool& moduleReady, const char* keyMap1,
                    const char* keyMap2, std::int32_t sleepTimeMs, bool fastRotate);

// FP_CMD: dispatch on record; the record emptied when it threw; a null record ignored.
void RunModuleDispatch(ModuleDispatchFunction dispatch, PanelRecord* record);

// close_FP_CMD: close (null: nothing), whatever it throws.
void RunModuleClose(ModuleCloseFunction close);

// Proc_FP_CMD: handle on text (null: nothing, an empty body); the text emptied when it
// threw; a null text ignored.
void RunModuleText(ModuleTextFunction handle, char* text);

// A Proc_FP_CMD handler that only empties its text.
void EmptyText(char* text);
