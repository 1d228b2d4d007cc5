// CPanelDlg: the panel dialog of one record; its handlers are the plug-in's PanelDlgProc.
//
// It does what Kestov2's main dialog does, for its own record, with the plug-in's rules:
// the hub's files are looked up in the hub's folder (hub_folder.h); the start-up runs at
// the first paint, not at the initialisation; there is no retry option, no presets and no
// automatic load; a module that cannot be loaded is freed and the simulator goes on; OK,
// Cancel and "CMDEXIT" hide the dialog while its link runs on.
#pragma once

#include "hub_panel_dialog.h"

struct CPanelLink;

class CPanelDlg : public CHubPanelDialog {
  public:
    explicit CPanelDlg(CPanelLink& record);
    ~CPanelDlg() override;

    // Moves the shown dialog to the screen's top-left corner, its size kept.
    void MoveToScreenCorner() { MoveWindowTo(0, 0); }

  protected:
    bool OnInitDialog() override;
    void OnPaint() override;
    void OnCommand(int controlId, int notification) override;

  private:
    void StartUp();
    void OnCbnSelchangeAircraft();
    void OnBnClickedLoadModule();
    void OnCbnSelchangePort();
    // Frees what a failed Load step loaded and shows why, owned by this dialog.
    void RefuseLoad(const char* text, const char* caption);
    // True when another record runs the library this record has just loaded.
    bool ModuleRunsForAnotherRecord() const;

    CPanelLink& record_;
};
