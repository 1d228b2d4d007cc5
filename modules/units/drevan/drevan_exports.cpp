// KSV2_Drevn_FSUIPC: the Drevan motion unit through FSUIPC. The four exports of the module
// interface; nothing is thrown across them.
#include "drevan_frame.h"
#include "drevan_state.h"
#include "module_abi.h"

// The key maps and the fast-rotate flag are ignored: the unit has no buttons to map.
KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    (void)keyMap1;
    (void)keyMap2;
    (void)fastRotate;
    try {
        return StartDrevanModule(sleepTimeMs);
    } catch (...) {
        ModuleReady = false;
        return false;
    }
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    if (record == nullptr)
        return;
    try {
        DispatchDrevanRecord(*record);
    } catch (...) {
        RecordClear(*record);
    }
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    try {
        CloseDrevanModule();
    } catch (...) {
    }
}

// Kept for the modules' common interface: empties the text and does nothing else.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    if (text != nullptr)
        text[0] = '\0';
}
