// The CDU's slot player (PlayCduKeyMapSlot, cdu_keys.h).
//
// It plays a slot as every key-map player does (keymap_player.h): the key steps pressed in
// order and held together, each mouse step a complete click or wheel notch, the sleep time,
// the releases in reverse order, the sleep time again, the cursor put back. Two things set
// the CDU apart: every mouse step belongs to the one panel window of the active map, and the
// player never searches for that window itself. It uses CduPanelWindow as the key matrix
// left it; while that is none, mouse points are taken as screen points.
#include "cdu_keys.h"

#include "cdu_state.h"
#include "clock.h"
#include "keymap_point.h"
#include "synthetic_input.h"

namespace {

constexpr int kCduBlock = 0; // the CDU map's one window block

// Brings the simulator's main window to the foreground unless it is there already, or
// unknown (then input goes wherever the focus is).
void BringSimToFront() {
    if (SimMainWindow != nullptr && DesktopGetForegroundWindow() != SimMainWindow)
        DesktopSetForegroundWindow(SimMainWindow);
}

// The screen point of mouse step step: scaled from the recorded client size to the panel
// window's current one and mapped to the screen while the window is known and still there;
// otherwise the recorded point as a screen point.
PanelPoint CduMouseScreenPoint(const KeyMapStep& step) {
    const PanelPoint point = ClampPanelPoint(PanelPoint{KeyMapStepX(step), KeyMapStepY(step)});
    int width = 0, height = 0;
    if (CduPanelWindow == nullptr || !DesktopGetClientSize(CduPanelWindow, &width, &height))
        return point;
    const PanelWindowBlock recorded = ActiveKeyMap.Block(kCduBlock);
    PanelPoint scaled = ScalePanelPoint(point, recorded.width, recorded.height, width, height);
    if (!DesktopClientToScreen(CduPanelWindow, &scaled.x, &scaled.y))
        return point; // closed meanwhile: as if not known
    return scaled;
}

void PlayCduMouseStep(const KeyMapStep& step) {
    const PanelPoint point = CduMouseScreenPoint(step);
    BringSimToFront();
    int screenWidth = 0, screenHeight = 0;
    DesktopGetScreenSize(&screenWidth, &screenHeight);
    DesktopInput records[4];
    const int count = MouseStepInputs(step.code, AbsoluteInputCoordinate(point.x, screenWidth),
                                      AbsoluteInputCoordinate(point.y, screenHeight), records);
    for (int i = 0; i < count; ++i)
        SendInputRecord(records[i]);
}

void PauseSleepTime() {
    if (SleepTime > 0)
        PauseMs(static_cast<std::uint32_t>(SleepTime));
}

} // namespace

bool PlayCduKeyMapSlot(int column, int row) {
    if (column < 0 || column >= kCduColumns || row < 0 || row >= kCduRows)
        return false;
    const KeyMapSlot macro = ActiveKeyMap.Slot(column * kCduRows + row);

    int cursorX = 0, cursorY = 0;
    const bool cursorKnown = DesktopGetCursorPos(&cursorX, &cursorY);
    KeyMapStep pressed[kKeyMapStepsPerSlot];
    int pressedCount = 0;
    bool played = false;
    bool mouseMet = false;
    for (const KeyMapStep& step : macro.steps) {
        if (KeyMapStepIsEnd(step))
            break;
        if (KeyMapStepIsMouse(step)) {
            PlayCduMouseStep(step);
            mouseMet = true;
        } else {
            BringSimToFront();
            SendInputRecord(KeyPressInput(step));
            pressed[pressedCount++] = step;
        }
        played = true;
    }
    if (played)
        PauseSleepTime();
    // The keys were held together; they go up last pressed first.
    for (int i = pressedCount - 1; i >= 0; --i) {
        BringSimToFront();
        SendInputRecord(KeyReleaseInput(pressed[i]));
    }
    if (played)
        PauseSleepTime();
    if (mouseMet && cursorKnown)
        DesktopSetCursorPos(cursorX, cursorY);
    return played;
}
