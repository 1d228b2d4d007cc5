// Key Input: the modal dialog in which the user records one slot's macro of up to six key
// strokes and mouse actions, through the input hook; and KeyStepName, a key step's name.
#pragma once

#include "keymap_image.h"
#include "mapper_unit.h"
#include "ui.h"

#include <cstdint>

constexpr int kKeyStepNameSize = 16;

// Writes the name of the key step {virtualKey, scanCode, extended} into name: the key's
// name for the named keys (true); otherwise, when scanCode is not 0, the first character
// the keyboard gives the key with no other key down, else nothing (false).
bool KeyStepName(std::uint32_t virtualKey, std::uint32_t scanCode, std::uint32_t extended,
                 char (&name)[kKeyStepNameSize]);

// Key Input for slot Mapper().KeyNum in the client coordinates of CurrentPanelWindow.
class KeyInputDialog : public CUiDialog {
  public:
    explicit KeyInputDialog(const MapperUnit& unit, UiModule module = nullptr);
    ~KeyInputDialog() override;

  protected:
    bool OnInitDialog() override;
    void OnCommand(int controlId, int notification) override;
    void OnPaint() override;
    bool OnRegisteredMessage(unsigned message, std::uintptr_t wParam,
                             std::intptr_t lParam) override;

  private:
    struct Recording;
    const MapperUnit& unit_;
    Recording* rec_;
};
