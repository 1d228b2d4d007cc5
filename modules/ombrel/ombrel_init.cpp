// The Ombrel module's start-up (init_FP_CMD) and close (close_FP_CMD).
#include "ombrel_init.h"

#include "ombrel_state.h"

bool StartOmbrelModule(const char* keyMap1, const char* keyMap2, std::int32_t sleepTime,
                       bool fastRotate) {
    (void)keyMap1;
    (void)keyMap2;
    (void)fastRotate;
    ModuleInitialised = false;
    sleepTimeMs = sleepTime;
    return false;
}

void CloseOmbrelModule() {}
