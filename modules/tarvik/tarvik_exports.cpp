// KSV2_Tarvk_* modules: the four exports of the module interface; nothing is thrown across
// them.
#include "module_abi.h"
#include "module_exports.h"
#include "tarvik_fpcmd.h"
#include "tarvik_init.h"
#include "tarvik_state.h"

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(StartTarvikModule, ModuleInitialised, keyMap1, keyMap2, sleepTimeMs,
                          fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(DispatchPanelRecord, record);
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(CloseTarvikModule);
}

// Kept for the modules' common interface: empties the text and does nothing else.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(EmptyText, text);
}
