// KSV2_Stovik_DEFAULT: the Stovik instrument panel through FSUIPC, with no key map. The
// four exports of the module interface; nothing is thrown across them.
#include "module_abi.h"
#include "module_exports.h"
#include "stovik_fpcmd.h"
#include "stovik_init.h"
#include "stovik_state.h"

#include <cstring>

namespace {

// Only the first key-map text is used: it names the module's INI file.
bool Start(const char* keyMap1, const char*, std::int32_t, bool) {
    return StartStovikModule(keyMap1);
}

// The text as a record: at most its first 8 characters.
void HandleText(char* text) {
    PanelRecord record;
    RecordSet(record, text);
    HandleStovikMessage(record);
}

} // namespace

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(Start, StovikReady, keyMap1, keyMap2, sleepTimeMs, fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(DispatchStovikRecord, record);
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(CloseStovikModule);
}

// The message handler on its own: no reply, the text is left as it is.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(HandleText, text);
}
