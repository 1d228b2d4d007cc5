// KSV2_Drevn_FSUIPC: the Drevan motion unit through FSUIPC. The four exports of the module
// interface; nothing is thrown across them.
#include "drevan_frame.h"
#include "drevan_state.h"
#include "module_abi.h"
#include "module_exports.h"

namespace {

// The key maps and the fast-rotate flag are ignored: the unit has no buttons to map.
bool Start(const char*, const char*, std::int32_t sleepTimeMs, bool) {
    return StartDrevanModule(sleepTimeMs);
}

} // namespace

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(Start, ModuleReady, keyMap1, keyMap2, sleepTimeMs, fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(DispatchDrevanRecord, record);
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(CloseDrevanModule);
}

// Kept for the modules' common interface: empties the text and does nothing else.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(EmptyText, text);
}
