// The bodies of a module's four exports (module_abi.h), the same for every family: each
// family's exports call its own start-up, dispatch and close through these, so that nothing
// thrown ever crosses the library boundary and a null argument is ignored.
#pragma once

#include "panel_record.h"

#include <cstdint>

using ModuleStartFunction = bool (*)(const char* keyMap1, const char* keyMap2,
                                     std::int32_t sleepTimeMs, bool fastRotate);
using ModuleDispatchFunction = void (*)(PanelRecord& record);
using ModuleCloseFunction = void (*)();
using ModuleTextFunction = void (*)(char* text);

// init_FP_CMD: start's result; false, with moduleInitialised cleared, when it threw.
bool RunModuleStart(ModuleStartFunction start, bool& moduleInitialised, const char* keyMap1,
                    const char* keyMap2, std::int32_t sleepTimeMs, bool fastRotate);

// FP_CMD: dispatch on record; the record emptied when it threw; a null record ignored.
void RunModuleDispatch(ModuleDispatchFunction dispatch, PanelRecord* record);

// close_FP_CMD: close, whatever it throws.
void RunModuleClose(ModuleCloseFunction close);

// Proc_FP_CMD: handle on text (null: nothing, an empty body); the text emptied when it
// threw; a null text ignored.
void RunModuleText(ModuleTextFunction handle, char* text);

// A Proc_FP_CMD handler that only empties its text.
void EmptyText(char* text);
