// The test side of the scripted module (scripted_module.cpp): its controls, found by name in
// a copy of the library that the test keeps loaded, so that its script and log outlive
// every load and free by a hub.
#pragma once

#include "library.h"

#include <string>

// Sets the answers of init_FP_CMD ('t' ready, anything else not, one letter per call) and
// empties the module's log.
inline void ScriptedModuleReset(const char* initScript) {
    static LibraryHandle library = LibraryLoad(KSV2_SCRIPTED_MODULE);
    reinterpret_cast<void (*)(const char*)>(LibraryFindSymbol(library, "TestModuleReset"))(
        initScript);
}

// "init=<calls> close=<calls> args=<last init args> records=<r1,r2,...>".
inline std::string ScriptedModuleState() {
    static LibraryHandle library = LibraryLoad(KSV2_SCRIPTED_MODULE);
    char state[2048];
    reinterpret_cast<void (*)(char*, int)>(LibraryFindSymbol(library, "TestModuleState"))(
        state, sizeof state);
    return state;
}
