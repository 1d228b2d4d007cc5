// KSV2_Brisko_KeyCmd_FSUIPC: the four exports of the module interface; nothing is thrown
// across them.
#include "brisko_frame.h"
#include "brisko_state.h"
#include "module_abi.h"
#include "module_exports.h"

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(StartBriskoModule, ModuleReady, keyMap1, keyMap2, sleepTimeMs,
                          fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(DispatchBriskoRecord, record);
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(CloseBriskoModule);
}

// Kept for the modules' common interface, with an empty body.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(nullptr, text);
}
