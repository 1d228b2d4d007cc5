// The CDU modules' four exports of the module interface; nothing is thrown across them.
#include "cdu_fpcmd.h"
#include "cdu_init.h"
#include "cdu_keys.h"
#include "cdu_state.h"
#include "module_abi.h"
#include "module_exports.h"

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* cduKeyMap, const char* radioKeyMap,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(StartCduModule, ModuleInitialised, cduKeyMap, radioKeyMap, sleepTimeMs,
                          fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(DispatchCduRecord, record);
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(CloseCduModule);
}

// The key-matrix handler: text is a key message without its group ("ON", "OF", "R3C5").
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(HandleCduKeyMessage, text);
}
