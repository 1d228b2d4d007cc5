// KSV2_MCP_DEFAULT_FSUIPC: the Ombrel panel through FSUIPC. The four exports of the module
// interface; nothing is thrown across them.
#include "module_abi.h"
#include "ombrel_fpcmd.h"
#include "ombrel_init.h"
#include "ombrel_state.h"

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    try {
        return StartOmbrelModule(keyMap1, keyMap2, sleepTimeMs, fastRotate);
    } catch (...) {
        ModuleInitialised = false;
        return false;
    }
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    if (record == nullptr)
        return;
    try {
        DispatchPanelRecord(*record);
    } catch (...) {
        RecordClear(*record);
    }
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    try {
        CloseOmbrelModule();
    } catch (...) {
    }
}

// Kept for the modules' common interface: empties the text and does nothing else.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    if (text != nullptr)
        text[0] = '\0';
}
