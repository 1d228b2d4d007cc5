// KSV2_MCP_* modules: the four exports of the module interface; nothing is thrown across
// them.
#include "module_abi.h"
#include "module_exports.h"
#include "ombrel_fpcmd.h"
#include "ombrel_init.h"
#include "ombrel_state.h"

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(StartOmbrelModule, ModuleInitialised, keyMap1, keyMap2, sleepTimeMs,
                          fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(DispatchPanelRecord, record);
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(CloseOmbrelModule);
}

// Kept for the modules' common interface, with an empty body.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(nullptr, text);
}
