// KSV2_Tarvk_DEFAULT_FSUIPC: the Tarvik panel with the simulator's default aircraft through
// FSUIPC. The four exports of the module interface; nothing is thrown across them.
#include "module_abi.h"
#include "tarvik_fpcmd.h"
#include "tarvik_init.h"
#include "tarvik_state.h"

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    try {
        return StartTarvikModule(keyMap1, keyMap2, sleepTimeMs, fastRotate);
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
        CloseTarvikModule();
    } catch (...) {
    }
}

// Kept for the modules' common interface: empties the text and does nothing else.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    if (text != nullptr)
        text[0] = '\0';
}
