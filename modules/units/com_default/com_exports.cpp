// KSV2_COM_DEFAULT_FSUIPC: the radio stack through FSUIPC, with no key map.
//
// The module interface's four exports; nothing is thrown across them.
#include "com_fpcmd.h"
#include "com_init.h"
#include "com_state.h"
#include "module_abi.h"

// The four arguments are ignored: every message acts on the simulator directly.
KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    (void)keyMap1;
    (void)keyMap2;
    (void)sleepTimeMs;
    (void)fastRotate;
    try {
        return radio_stack::StartComModule();
    } catch (...) {
        radio_stack::ComReady = false;
        return false;
    }
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    if (record == nullptr)
        return;
    try {
        radio_stack::DispatchComRecord(*record);
    } catch (...) {
        RecordClear(*record);
    }
}

// Closes the FSUIPC link.
KSV2_MODULE_EXPORT void close_FP_CMD() {
    try {
        radio_stack::CloseComModule();
    } catch (...) {
    }
}

// Kept empty for the modules' common interface.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    (void)text;
}
