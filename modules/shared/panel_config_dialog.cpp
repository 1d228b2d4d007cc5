// The "Panel Config" dialog: nudges and resizes the placed panel window, places it again
// and saves its rectangle into the profile.
#include "panel_config_dialog.h"

#include "clock.h"
#include "panel_placement.h"
#include "profile.h"
#include "sim_state.h"

#include <cstdio>
#include <memory>

namespace {

// A button's change of the placed window's outer rectangle, and the edits it refreshes.
struct PanelNudge {
    int controlId;
    int dx, dy, dWidth, dHeight;
    bool setsX, setsY, setsWidth, setsHeight;
};

constexpr PanelNudge kPanelNudges[] = {
    {IDC_PANEL_UP10, 0, -10, 0, 0, false, true, false, false},
    {IDC_PANEL_UP1, 0, -1, 0, 0, false, true, false, false},
    {IDC_PANEL_DOWN1, 0, 1, 0, 0, false, true, false, false},
    {IDC_PANEL_DOWN10, 0, 10, 0, 0, false, true, false, false},
    {IDC_PANEL_LEFT10, -10, 0, 0, 0, true, false, false, false},
    {IDC_PANEL_LEFT1, -1, 0, 0, 0, true, false, false, false},
    {IDC_PANEL_RIGHT1, 1, 0, 0, 0, true, false, false, false},
    {IDC_PANEL_RIGHT10, 10, 0, 0, 0, true, false, false, false},
    // The size buttons keep the centre: the edge moves by half the change.
    {IDC_PANEL_TALLER10, 0, -5, 0, 10, false, true, false, true},
    {IDC_PANEL_TALLER2, 0, -1, 0, 2, false, true, false, true},
    {IDC_PANEL_SHORTER2, 0, 1, 0, -2, false, true, false, true},
    {IDC_PANEL_SHORTER10, 0, 5, 0, -10, false, true, false, true},
    {IDC_PANEL_NARROWER10, 5, 0, -10, 0, true, false, true, false},
    {IDC_PANEL_NARROWER2, 1, 0, -2, 0, true, false, true, false},
    {IDC_PANEL_WIDER2, -1, 0, 2, 0, true, false, true, false},
    {IDC_PANEL_WIDER10, -5, 0, 10, 0, true, false, true, false},
};

// Each edit is read with a 16-byte buffer.
constexpr int kEditTextSize = 16;

struct PanelRect {
    int x, y, width, height;
};

// The placed window's outer rectangle; all 0 when there is no window.
PanelRect PlacedRect() {
    DesktopRect rect = {0, 0, 0, 0};
    DesktopGetWindowRect(CurrentPlacedPanelWindow(), &rect);
    return {rect.left, rect.top, PanelAddClamped(rect.right, -rect.left),
            PanelAddClamped(rect.bottom, -rect.top)};
}

void SetPlacedRect(const PanelRect& rect) {
    DesktopSetWindowPos(CurrentPlacedPanelWindow(), SimMainWindow, rect.x, rect.y, rect.width,
                        rect.height, kDesktopPosShow);
}

class CPanelConfigDialog : public CUiDialog {
  public:
    explicit CPanelConfigDialog(UiModule module) : CUiDialog(IDD_PANEL_CONFIG, module) {}

  protected:
    bool OnInitDialog() override {
        PanelRect rect = PlacedRect();
        SetNumber(IDC_PANEL_X, rect.x);
        SetNumber(IDC_PANEL_Y, rect.y);
        SetNumber(IDC_PANEL_H, rect.height);
        SetNumber(IDC_PANEL_W, rect.width);
        return true;
    }

    // Every other command, the close box's cancel included, leaves the dialog as it is:
    // the module's close destroys it.
    void OnCommand(int controlId, int notification) override {
        if (notification != kNotifyClicked)
            return;
        if (controlId == IDC_PANEL_REDRAW) {
            Redraw();
            return;
        }
        if (controlId == IDC_PANEL_SAVE) {
            Save();
            return;
        }
        for (const PanelNudge& nudge : kPanelNudges) {
            if (nudge.controlId == controlId) {
                Nudge(nudge);
                return;
            }
        }
    }

  private:
    void SetNumber(int controlId, int value) {
        char text[kEditTextSize];
        std::snprintf(text, sizeof text, "%d", value);
        SetItemText(controlId, text);
    }

    int ReadNumber(int controlId) const {
        char text[kEditTextSize] = "";
        GetItemText(controlId, text, sizeof text);
        return ProfileParseInt(text);
    }

    void Nudge(const PanelNudge& nudge) {
        PanelRect rect = PlacedRect();
        rect.x = PanelAddClamped(rect.x, nudge.dx);
        rect.y = PanelAddClamped(rect.y, nudge.dy);
        rect.width = PanelAddClamped(rect.width, nudge.dWidth);
        rect.height = PanelAddClamped(rect.height, nudge.dHeight);
        SetPlacedRect(rect);
        if (nudge.setsX)
            SetNumber(IDC_PANEL_X, rect.x);
        if (nudge.setsY)
            SetNumber(IDC_PANEL_Y, rect.y);
        if (nudge.setsWidth)
            SetNumber(IDC_PANEL_W, rect.width);
        if (nudge.setsHeight)
            SetNumber(IDC_PANEL_H, rect.height);
    }

    // Places the window from the profile again, then applies what the edits hold.
    void Redraw() {
        PlacePanelWindow();
        PanelRect typed = {ReadNumber(IDC_PANEL_X), ReadNumber(IDC_PANEL_Y),
                           ReadNumber(IDC_PANEL_W), ReadNumber(IDC_PANEL_H)};
        SetPlacedRect(typed);
        PauseMs(100);
        DesktopSetForegroundWindow(DesktopFindWindow("#32770", "Panel Config"));
    }

    // Writes the window's rectangle on the screen into the profile (not its name).
    void Save() {
        PanelRect rect = PlacedRect();
        const int values[4] = {rect.x, rect.y, rect.width, rect.height};
        const int edits[4] = {IDC_PANEL_X, IDC_PANEL_Y, IDC_PANEL_W, IDC_PANEL_H};
        const char* keys[4] = {"Win_X", "Win_Y", "Win_W", "Win_H"};
        const ModuleIni& ini = PanelPlacementIni();
        for (int i = 0; i < 4; ++i) {
            char text[kEditTextSize];
            std::snprintf(text, sizeof text, "%d", values[i]);
            SetItemText(edits[i], text);
            ProfileWriteText(ini.profileSection, keys[i], text, ini.path);
        }
    }
};

// The dialog of this module, once per load (until the module's close).
std::unique_ptr<CPanelConfigDialog> PanelConfigDialog;

} // namespace

bool OpenPanelConfigDialog(UiModule module) {
    if (PanelConfigDialogExists())
        return true;
    PanelConfigDialog.reset(new CPanelConfigDialog(module));
    if (PanelConfigDialog->CreateModeless(nullptr))
        return true;
    PanelConfigDialog.reset();
    return false;
}

bool PanelConfigDialogExists() {
    return PanelConfigDialog && PanelConfigDialog->HasWindow();
}

void ClosePanelConfigDialog() {
    PanelConfigDialog.reset();
}
