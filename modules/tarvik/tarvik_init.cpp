// The Tarvik module's start-up (init_FP_CMD) and close (close_FP_CMD).
//
// Every start-up repeats each step from the INI file on: the profile, its label lines, the
// display state, the key map (re-read from its file each time) and the simulator's main
// window. Only the FSUIPC link is opened and checked just once per load; a later start-up
// finds it open and only pauses. A start-up that fails leaves what it read so far in place
// and the module silent until a later one succeeds.
#include "tarvik_init.h"

#include "clock.h"
#include "fsuipc.h"
#include "keymap_file.h"
#include "module_ini.h"
#include "sim_link.h"
#include "sim_window.h"
#include "tarvik_display.h"
#include "tarvik_labels.h"
#include "tarvik_state.h"
#include "tarvik_variant.h"

namespace {

constexpr std::uint32_t kAfterKeyMapPauseMs = 100;

constexpr KeyMapStartTexts kTarvikKeyMap{
    "Tarvik", kTarvikCaption, {"KSV2 Key Map File (*.dat)", "KSV2_Tarvk_*.dat", "Open File"}};

} // namespace

bool StartTarvikModule(const char* keyMap1, const char* keyMap2, std::int32_t sleepTime,
                       bool fastRotateFlag) {
    (void)keyMap2;
    ModuleReady = false;
    SleepTime = sleepTime;
    fastRotate = fastRotateFlag;

    if (!ModuleIniStart(TarvikIni, kTarvikIniPath, kTarvikMainSection, kTarvikCaption))
        return false;
    ModuleIniReadYesFlag(TarvikIni, "VOR_Beeper", vorBeeper);
    BuildPageLabelBuffers(TarvikIni);
    ResetDisplayCaches();

    if (!KeyMapStart(kTarvikKeyMap, keyMap1, KeyMapPath, sizeof KeyMapPath, TarvikKeyMap))
        return false;
    PauseMs(kAfterKeyMapPauseMs);

    SimMainWindow = FindSimMainWindow();
    const bool linkReady =
        kTarvikVariant.startSimLink != nullptr
            ? kTarvikVariant.startSimLink()
            : SimLinkStart(SimMainWindow, SimLinkOpen, SimRequest, kTarvikCaption);
    if (!linkReady)
        return false;
    if (kTarvikVariant.startAddOn != nullptr && !kTarvikVariant.startAddOn())
        return false;
    ModuleReady = true;
    return true;
}

void CloseTarvikModule() {
    if (kTarvikVariant.closeSimLink != nullptr) {
        kTarvikVariant.closeSimLink();
    } else {
        FsuipcError error = FsuipcOk;
        FsuipcClient::Close(&error);
    }
    if (kTarvikVariant.closeAddOn != nullptr)
        kTarvikVariant.closeAddOn();
}
