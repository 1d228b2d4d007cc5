// The CDU modules' four exports of the module interface; nothing is thrown across them.
#include "cdu_fpcmd.h"
#include "cdu_init.h"
#include "cdu_state.h"
#include "module_abi.h"

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* cduKeyMap, const char* radioKeyMap,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    try {
        return StartCduModule(cduKeyMap, radioKeyMap, sleepTimeMs, fastRotate);
    } catch (...) {
        ModuleInitialised = false;
        return false;
    }
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    if (record == nullptr)
        return;
    try {
        DispatchCduRecord(*record);
    } catch (...) {
        RecordClear(*record);
    }
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    try {
        CloseCduModule();
    } catch (...) {
    }
}

// The key-matrix handler: text is a key message without its group ("ON", "OF", "R3C5").
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    if (text == nullptr)
        return;
    try {
        RunCduKeyMatrix(text);
    } catch (...) {
        text[0] = '\0';
    }
}
