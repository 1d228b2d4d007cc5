// The Brisko module's start-up, dispatch and close (brisko_frame.h).
//
// Every start-up repeats each step from the INI file on, the key map included. Only the
// FSUIPC link is opened and checked once per load; a later start-up finds it open and goes
// straight on to the panel placement. A start-up that fails leaves what it read so far in
// place and the module silent until a later one succeeds. The panel windows of the key map
// are not searched here: the slot player searches them before each mouse step.
#include "brisko_frame.h"

#include "link_words.h"
#include "brisko_handlers.h"
#include "brisko_state.h"
#include "fsuipc.h"
#include "keymap_file.h"
#include "brisko_placement.h"
#include "sim_link.h"
#include "sim_window.h"

#include <cstring>

namespace {

constexpr KeyMapStartTexts kBriskoKeyMap{
    "Brisko",
    kBriskoCaption,
    {"Brisko Key Map File (*.dat)", "KSV2_Brisko_*.dat", "Open File (Brisko Func)"}};

using GroupHandler = void (*)(const char* text);
struct Group {
    const char* name;
    GroupHandler handle;
};
// In matching order; the first that matches takes the record.
constexpr Group kGroups[] = {
    {"CDU", HandleCduKeyCommand}, {"AUX", HandleAuxCommand},  {"NDF", HandleNdfCommand},
    {"MFD", HandleMfdCommand},    {"VIW", HandleViewCommand}, {"ENC", HandleViewCommand},
};

// The last step of the start-up: the panel window put in its place, the "Panel Config"
// dialog opened the first time.
bool PlaceBriskoPanelWindow() {
    PanelPlacementStart(kBriskoPanelPlacement, ModuleInstance, BriskoIni);
    return PlacePanelWindow();
}

} // namespace

bool StartBriskoModule(const char* keyMap1, const char* keyMap2, std::int32_t sleepTimeMs,
                       bool fastRotate) {
    (void)keyMap2;
    (void)fastRotate;
    SleepTime = sleepTimeMs;
    ModuleReady = false;

    if (!ModuleIniStart(BriskoIni, kBriskoIniPath, kBriskoMainSection, kBriskoCaption))
        return false;
    if (!KeyMapStart(kBriskoKeyMap, keyMap1, KeyMapPath, sizeof KeyMapPath, BriskoKeyMap))
        return false;

    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        return false;
    DesktopSetForegroundWindow(SimMainWindow);
    // Opened and accepted once per load; a repeated start-up does not touch it.
    if (!SimLinkOpen && !SimLinkConnect(SimMainWindow, SimLinkOpen, SimRequest, kBriskoCaption))
        return false;

    if (!PlaceBriskoPanelWindow())
        return false;
    ModuleReady = true;
    return true;
}

void DispatchBriskoRecord(PanelRecord& record) {
    if (!ModuleReady) {
        RecordClear(record);
        return;
    }
    // The handlers read the text as a string: a record without its zero ends at 8.
    record.text[kRecordTextMax] = '\0';
    if (RecordHasGroup(record, kGroupDisplay)) {
        SimMainWindow = FindSimMainWindow();
        if (SimMainWindow == nullptr)
            RecordSet(record, kCmdExit);
        else
            RecordClear(record);
        return;
    }
    for (const Group& group : kGroups) {
        if (RecordHasGroup(record, group.name)) {
            group.handle(record.text + 3);
            break;
        }
    }
    RecordClear(record);
}

void CloseBriskoModule() {
    ClosePanelConfigDialog();
    FsuipcError error = FsuipcOk;
    FsuipcClient::Close(&error);
}
