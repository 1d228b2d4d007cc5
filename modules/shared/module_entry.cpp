// The four exports of every module library (module_abi.h): one body for all families, each
// running what its deliverable names in kModuleEntry (module_exports.h). Compiled into each
// module library by ksv2_module.
#include "module_abi.h"
#include "module_exports.h"

namespace {

// The flag a start that throws clears; a deliverable without one gets a flag of its own.
bool& ReadyFlag() {
    static bool unused = false;
    return kModuleEntry.ready != nullptr ? *kModuleEntry.ready : unused;
}

} // namespace

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(kModuleEntry.start, ReadyFlag(), keyMap1, keyMap2, sleepTimeMs,
                          fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(kModuleEntry.dispatch, record);
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(kModuleEntry.close);
}

KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(kModuleEntry.text, text);
}
