// KSV2_COM_Test: the radio stack without a simulator.
//
// A build of the radio-stack module that answers the unit's button messages at once with
// test patterns (com_test_replies.cpp), so that every display and lamp can be lit while the
// hub runs without a simulator. It reads the same INI file and keys as the radio-stack
// module, opens no simulator link and never answers the hub's poll, so it never reports a
// closed simulator either.
#include "com_test_replies.h"

#include "desktop.h"
#include "module_abi.h"
#include "module_ini.h"
#include "sim_window.h"

namespace {

constexpr char kIniPath[] = ".\\COM.ini";
constexpr char kMainSection[] = "COM";
constexpr char kCaption[] = "Kestov/Corvane";

// Module-wide state: one panel per hub process.
bool moduleReady = false;
ModuleIni moduleIni;
// Read and kept as the radio-stack module keeps them; the test patterns do not depend on
// them, nor on the simulator's window.
bool vorBeeper = false;
bool thrAsVsHold = false;
DesktopWindow simMainWindow = nullptr;

bool StartModule() {
    moduleReady = false;
    if (!ModuleIniStart(moduleIni, kIniPath, kMainSection, kCaption))
        return false;
    ModuleIniReadYesFlag(moduleIni, "VOR_Beeper", vorBeeper);
    ModuleIniReadYesFlag(moduleIni, "THR_as_VS_hold", thrAsVsHold);
    simMainWindow = FindSimMainWindow();
    moduleReady = true; // with or without a simulator
    return true;
}

} // namespace

// The four arguments are ignored: the module has no key map and no pauses.
KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    (void)keyMap1;
    (void)keyMap2;
    (void)sleepTimeMs;
    (void)fastRotate;
    try {
        return StartModule();
    } catch (...) {
        moduleReady = false;
        return false;
    }
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    if (record == nullptr)
        return;
    if (!moduleReady) {
        RecordClear(*record);
        return;
    }
    AnswerTestPattern(*record);
}

// Nothing to close: there is no simulator link.
KSV2_MODULE_EXPORT void close_FP_CMD() {}

// Kept empty for the modules' common interface.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    (void)text;
}
