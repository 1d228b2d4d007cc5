// Key-map playback over any unit's image, window table and panel-window handles.
#include "keymap_player.h"

#include "clock.h"
#include "keymap_point.h"
#include "sim_window.h"
#include "synthetic_input.h"

namespace {

// One search for the panel window captioned caption (see FindPanelWindows).
DesktopWindow SearchPanelWindow(DesktopWindow simMainWindow, const char* caption) {
    if (simMainWindow == nullptr)
        return DesktopFindWindow(nullptr, caption);
    // The main window is looked up again: the handle kept may be stale.
    DesktopWindow main = FindSimMainWindow();
    DesktopWindow panel = DesktopFindChildWindow(main, kSimDockedPanelClass, caption);
    if (panel == nullptr)
        panel = DesktopFindWindow(kSimFloatingPanelClass, caption);
    return panel;
}

// Brings the simulator's main window to the foreground unless it is there already, or
// unknown (then input goes wherever the focus is).
void BringSimToFront(const KeyMapPlayer& player) {
    DesktopWindow sim = *player.simMainWindow;
    if (sim != nullptr && DesktopGetForegroundWindow() != sim)
        DesktopSetForegroundWindow(sim);
}

// The screen point of a mouse step of slot: through the slot's panel window (scaled to its
// current client size, then mapped to the screen) when it has one and it was found;
// otherwise the recorded point taken as a screen point.
PanelPoint MouseStepScreenPoint(const KeyMapPlayer& player, int slot, const KeyMapStep& step) {
    PanelPoint point = ClampPanelPoint(PanelPoint{KeyMapStepX(step), KeyMapStepY(step)});
    const int block = player.image->SlotBlock(slot);
    if (block == kNoPanelWindow)
        return point;
    DesktopWindow window = player.windowHandles[block];
    int width = 0, height = 0;
    if (window == nullptr || !DesktopGetClientSize(window, &width, &height))
        return point;
    const PanelWindowBlock recorded = player.image->Block(block);
    PanelPoint scaled = ScalePanelPoint(point, recorded.width, recorded.height, width, height);
    if (!DesktopClientToScreen(window, &scaled.x, &scaled.y))
        return point; // closed meanwhile: as if not found
    return scaled;
}

void PlayMouseStep(const KeyMapPlayer& player, int slot, const KeyMapStep& step) {
    if (player.searchesBeforeMouseStep)
        FindPanelWindows(player);
    const PanelPoint point = MouseStepScreenPoint(player, slot, step);
    BringSimToFront(player);
    int screenWidth = 0, screenHeight = 0;
    DesktopGetScreenSize(&screenWidth, &screenHeight);
    DesktopInput records[4];
    const int count = MouseStepInputs(step.code, AbsoluteInputCoordinate(point.x, screenWidth),
                                      AbsoluteInputCoordinate(point.y, screenHeight), records);
    for (int i = 0; i < count; ++i)
        SendInputRecord(records[i]);
}

void PauseSleepTime(const KeyMapPlayer& player) {
    const std::int32_t ms = *player.sleepTimeMs;
    if (ms > 0)
        PauseMs(static_cast<std::uint32_t>(ms));
}

} // namespace

void FindPanelWindows(const KeyMapPlayer& player) {
    for (int block = 0; block < player.image->BlockCount(); ++block) {
        char caption[kPanelCaptionSize];
        if (player.image->Caption(block, caption, sizeof caption) == 0)
            continue;
        DesktopWindow found = nullptr;
        for (int attempt = 0; attempt < kPanelSearchTries && found == nullptr; ++attempt) {
            found = SearchPanelWindow(*player.simMainWindow, caption);
            if (found == nullptr)
                PauseMs(kPanelSearchPauseMs);
        }
        player.windowHandles[block] = found;
    }
}

bool PlayKeyMapSlot(const KeyMapPlayer& player, int slot) {
    int cursorX = 0, cursorY = 0;
    const bool cursorKnown = DesktopGetCursorPos(&cursorX, &cursorY);
    const KeyMapSlot macro = player.image->Slot(slot); // empty when out of range

    KeyMapStep pressed[kKeyMapStepsPerSlot];
    int pressedCount = 0;
    bool played = false;
    bool mouseMet = false;
    for (const KeyMapStep& step : macro.steps) {
        if (KeyMapStepIsEnd(step))
            break;
        if (KeyMapStepIsMouse(step)) {
            PlayMouseStep(player, slot, step);
            mouseMet = true;
        } else {
            BringSimToFront(player);
            SendInputRecord(KeyPressInput(step));
            pressed[pressedCount++] = step;
        }
        played = true;
    }
    if (played)
        PauseSleepTime(player);
    // The keys were held together; they go up last pressed first.
    for (int i = pressedCount - 1; i >= 0; --i) {
        BringSimToFront(player);
        SendInputRecord(KeyReleaseInput(pressed[i]));
    }
    if (played)
        PauseSleepTime(player);
    if (mouseMet && cursorKnown)
        DesktopSetCursorPos(cursorX, cursorY);
    return played;
}

bool PlayKeyMapSlotRepeat(const KeyMapPlayer& player, int slot) {
    for (int i = 0; i < kSlotRepeatCount; ++i)
        if (!PlayKeyMapSlot(player, slot))
            return false;
    return true;
}
