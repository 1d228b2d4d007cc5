// The panel window placement (see panel_placement.h).
#include "panel_placement.h"

#include "clock.h"
#include "fsuipc.h"
#include "panel_config_dialog.h"
#include "profile.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_window.h"
#include "synthetic_input.h"

#include <climits>
#include <cstdint>
#include <cstdio>

// Starts null and stays so until a placement stores a found window here, which only happens while
// placedWindowSlot still points at it.
DesktopWindow PlacedPanelWindow = nullptr;

namespace {

// The simulator's cockpit view mode: 1 is the 2D cockpit.
constexpr std::uint16_t kCockpitViewOffset = 0x8320;
constexpr unsigned char kCockpit2D = 1;

// Each profile value is read with a 63-byte buffer.
constexpr int kPanelValueSize = 63;

// The title and class the system gives the dialog's window, to find it on the screen.
constexpr char kDialogWindowClass[] = "#32770";
constexpr char kDialogTitle[] = "Panel Config";

// Null until PanelPlacementStart; PlacePanelWindow returns false without a message box while it is
// null, because ShowPlacementMessage reads its caption.
const PanelPlacementVariant* placementVariant = nullptr;
UiModule placementModule = nullptr;
ModuleIni placementIni = {};
// Points at PlacedPanelWindow by default, so CurrentPlacedPanelWindow can be called before
// PanelPlacementStart.
DesktopWindow* placedWindowSlot = &PlacedPanelWindow;

struct PanelProfile {
    char name[kPanelValueSize];
    int x, y, width, height;
};

void ShowPlacementMessage(const char* text, UiIcon icon) {
    UiMessageBox(nullptr, text, placementVariant->caption, icon, UiButtons::Ok);
}

// Reads the five keys in order; false when any of them is empty.
bool ReadPanelProfile(PanelProfile& profile) {
    char x[kPanelValueSize], y[kPanelValueSize], w[kPanelValueSize], h[kPanelValueSize];
    // Each read is the left operand of &&, so every key is read even after an earlier one came
    // back empty.
    bool complete = ModuleIniReadText(placementIni, "Win_Name", profile.name, kPanelValueSize) > 0;
    complete = ModuleIniReadText(placementIni, "Win_X", x, kPanelValueSize) > 0 && complete;
    complete = ModuleIniReadText(placementIni, "Win_Y", y, kPanelValueSize) > 0 && complete;
    complete = ModuleIniReadText(placementIni, "Win_W", w, kPanelValueSize) > 0 && complete;
    complete = ModuleIniReadText(placementIni, "Win_H", h, kPanelValueSize) > 0 && complete;
    profile.x = ProfileParseInt(x);
    profile.y = ProfileParseInt(y);
    profile.width = ProfileParseInt(w);
    profile.height = ProfileParseInt(h);
    return complete;
}

// An unanswered read counts as another view than 2D.
bool CockpitViewIs2D() {
    // Clearing the byte first makes a read that fills nothing compare as 0, which is not
    // kCockpit2D.
    SimRequest.data[0] = 0;
    SimRead(SimRequest, kCockpitViewOffset, 1);
    PauseMs(100);
    return SimRequest.data[0] == kCockpit2D;
}

// The 2D cockpit is needed for the undocking clicks; false when the user did not switch to
// it after the first warning.
bool EnsureCockpitView2D() {
    if (CockpitViewIs2D())
        return true;
    ShowPlacementMessage("Set Cockpit Mode to 2D-Cockpit for panel window undocking",
                         UiIcon::Exclamation);
    // Read again once the first warning returns, so the user can switch views while it is shown.
    if (CockpitViewIs2D())
        return true;
    ShowPlacementMessage(placementVariant->viewStillWrongText, UiIcon::Exclamation);
    return false;
}

// A screen coordinate scaled to the absolute input range 0..65535 of a screen extent.
std::int32_t AbsoluteCoordinate(int value, int extent) {
    // A zero or negative extent gives 0 instead of dividing by zero.
    if (extent <= 0)
        return 0;
    // The product is taken in 64 bits so large coordinates cannot overflow; e.g. 960 on a
    // 1920-wide screen gives 62,913,600 / 1920 = 32767.
    const std::int64_t scaled = static_cast<std::int64_t>(value) * 65535 / extent;
    if (scaled > INT32_MAX)
        return INT32_MAX;
    if (scaled < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(scaled);
}

// Each record moves to the absolute point and presses or releases the button there, then waits 100
// ms.
void SendMouseButton(int x, int y, std::uint32_t buttonFlag) {
    int screenWidth = 0, screenHeight = 0;
    DesktopGetScreenSize(&screenWidth, &screenHeight);
    SendInputRecord(DesktopMouseInput(AbsoluteCoordinate(x, screenWidth),
                                      AbsoluteCoordinate(y, screenHeight),
                                      kDesktopMouseAbsolute | kDesktopMouseMove | buttonFlag));
    PauseMs(100);
}

// Right click at A, left click at B on the docked panel: the simulator floats it.
void UndockPanel(DesktopWindow docked, const PanelProfile& profile) {
    int ax = 0, ay = 0, bx = 0, by = 0;
    // E.g. an 800x600 client gives A at client (80, 240); B is added after the conversion to
    // screen coordinates, so it needs none of its own.
    if (placementVariant->clickPoints == PanelClickPoints::ClientFraction) {
        int clientWidth = 0, clientHeight = 0;
        DesktopGetClientSize(docked, &clientWidth, &clientHeight);
        ax = static_cast<int>(clientWidth * 0.1);
        ay = static_cast<int>(clientHeight * 0.4);
        DesktopClientToScreen(docked, &ax, &ay);
        bx = PanelAddClamped(ax, 10);
        by = PanelAddClamped(ay, 10);
    } else {
        // Uses the profile's Win_H, not the docked client height; e.g. Win_H 400 gives A at client
        // (10, 390) and B at (15, 395), each converted on its own.
        ax = 10;
        ay = PanelAddClamped(profile.height, -10);
        DesktopClientToScreen(docked, &ax, &ay);
        bx = 15;
        by = PanelAddClamped(profile.height, -5);
        DesktopClientToScreen(docked, &bx, &by);
    }
    SendMouseButton(ax, ay, kDesktopMouseRightDown);
    SendMouseButton(ax, ay, kDesktopMouseRightUp);
    SendMouseButton(bx, by, kDesktopMouseLeftDown);
    SendMouseButton(bx, by, kDesktopMouseLeftUp);
    // Waits before PlacePanelWindow looks for the floating window.
    PauseMs(500);
}

// Shows the newly made dialog at the screen's top-left corner, in front.
void PresentDialog() {
    // The dialog is found by the system dialog class and its title, not by a handle kept from its
    // creation.
    DesktopWindow dialog = DesktopFindWindow(kDialogWindowClass, kDialogTitle);
    DesktopShowWindow(dialog, DesktopShow::ShowDefault);
    PauseMs(100);
    // Moves it to (0, 0) and keeps its size.
    DesktopSetWindowPos(dialog, nullptr, 0, 0, 0, 0, kDesktopPosNoSize);
    PauseMs(100);
    DesktopSetForegroundWindow(dialog);
}

} // namespace

// The 64-bit sum cannot overflow; e.g. INT_MAX + 10 returns INT_MAX and INT_MIN - 10 returns
// INT_MIN.
int PanelAddClamped(int a, int b) {
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > INT_MAX)
        return INT_MAX;
    if (sum < INT_MIN)
        return INT_MIN;
    return static_cast<int>(sum);
}

DesktopWindow CurrentPlacedPanelWindow() {
    return *placedWindowSlot;
}

const ModuleIni& PanelPlacementIni() {
    return placementIni;
}

void PanelPlacementStart(const PanelPlacementVariant& variant, UiModule module,
                         const ModuleIni& ini, DesktopWindow* placedWindow) {
    placementVariant = &variant;
    placementModule = module;
    placementIni = ini;
    // A null placedWindow falls back to PlacedPanelWindow.
    placedWindowSlot = placedWindow ? placedWindow : &PlacedPanelWindow;
}

bool PlacePanelWindow() {
    if (!placementVariant || !SimMainWindow)
        return false;
    DesktopSetForegroundWindow(SimMainWindow);

    PanelProfile profile = {};
    if (!ReadPanelProfile(profile)) {
        ShowPlacementMessage(
            "INVALID Panwl Window Infos. Check params.:\nWin_Name, Win_X, WIn_Y, Win_W, Win_H",
            UiIcon::Stop);
        return false;
    }
    if (placementVariant->checkCockpitView && !EnsureCockpitView2D())
        return false;

    // When no docked child has the profile's caption, the clicks are skipped and an already
    // floating window is still looked up and placed.
    DesktopWindow docked =
        DesktopFindChildWindow(SimMainWindow, kSimDockedPanelClass, profile.name);
    if (docked)
        UndockPanel(docked, profile);

    DesktopWindow placed = DesktopFindWindow(kSimFloatingPanelClass, profile.name);
    *placedWindowSlot = placed;
    if (!placed) {
        char text[160];
        // The name is at most 62 characters; snprintf cuts the text at 159 characters in any case.
        std::snprintf(text, sizeof text, "Panel window named \"%s\" is NOT found or fail to undock",
                      profile.name);
        ShowPlacementMessage(text, UiIcon::Exclamation);
        return false;
    }
    DesktopSetWindowPos(placed, SimMainWindow, profile.x, profile.y, profile.width, profile.height,
                        kDesktopPosShow);
    if (placementVariant->pauseAfterPlacingMs > 0)
        PauseMs(placementVariant->pauseAfterPlacingMs);

    // Once the dialog exists, later placements keep it and do not present it again.
    if (!PanelConfigDialogExists()) {
        if (!OpenPanelConfigDialog(placementModule)) {
            ShowPlacementMessage("Fail to create Panel Config DialogBox window.",
                                 UiIcon::Exclamation);
            return false;
        }
        PresentDialog();
    }
    PauseMs(500);
    return true;
}
