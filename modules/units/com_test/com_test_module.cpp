// KSV2_COM_Test: the radio stack without a simulator.
//
// A build of the radio-stack module that answers the unit's button messages at once with
// test patterns (com_test_replies.cpp), so that every display and lamp can be lit while the
// hub runs without a simulator. It reads the same INI file and keys as the radio-stack
// module, opens no simulator link and never answers the hub's poll, so it never reports a
// closed simulator either.
#include "com_test_replies.h"

#include "desktop.h"
#include "module_exports.h"
#include "module_ini.h"
#include "sim_window.h"

namespace {

constexpr char kIniPath[] = ".\\COM.ini";
constexpr char kMainSection[] = "COM";
constexpr char kCaption[] = "Kestov/Corvane";

// Module-wide state: one panel per hub process.
bool ModuleReady = false;
ModuleIni moduleIni;
// Read and kept as the radio-stack module keeps them; the test patterns do not depend on
// them, nor on the simulator's window.
bool vorBeeper = false;
bool thrAsVsHold = false;
DesktopWindow simMainWindow = nullptr;

bool StartModule() {
    ModuleReady = false;
    if (!ModuleIniStart(moduleIni, kIniPath, kMainSection, kCaption))
        return false;
    ModuleIniReadYesFlag(moduleIni, "VOR_Beeper", vorBeeper);
    ModuleIniReadYesFlag(moduleIni, "THR_as_VS_hold", thrAsVsHold);
    simMainWindow = FindSimMainWindow();
    ModuleReady = true; // with or without a simulator
    return true;
}

// The four arguments are ignored: the module has no key map and no pauses.
bool Start(const char*, const char*, std::int32_t, bool) {
    return StartModule();
}

void Dispatch(PanelRecord& record) {
    if (!ModuleReady) {
        RecordClear(record);
        return;
    }
    AnswerTestPattern(record);
}

// Nothing to close (there is no simulator link) and Proc_FP_CMD's body is empty.
constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = Start;
    e.dispatch = Dispatch;
    e.ready = &ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
