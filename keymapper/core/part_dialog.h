// A part dialog: a panel section's buttons, each recording one slot through Key Input.
#pragma once

#include "mapper_unit.h"
#include "ui.h"

class MapperPartDialogWindow : public CUiDialog {
  public:
    MapperPartDialogWindow(const MapperPartDialog& part, UiModule module)
        : CUiDialog(part.templateId, module), part_(part) {}

  protected:
    void OnCommand(int controlId, int notification) override;

  private:
    const MapperPartDialog& part_;
};
