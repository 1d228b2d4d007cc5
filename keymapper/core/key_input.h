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
    void ShowStoredSlot();
    void ShowStoredMouseStep(const KeyMapStep& step);
    void SetTitleText();
    void ShowText();
    void ShowPoint(int x, int y);
    void CheckKind(int box); // checks box (0: none) and unchecks the other kind boxes
    void Erase();
    void StartPick();
    void EndPick(); // a running pick ends: the system's cursor gets its shape back
    void Unhook();
    void RecordKey(std::uintptr_t wParam, std::intptr_t lParam);
    void PickMouse(unsigned mouseMessage);

    const MapperUnit& unit_;
    Recording* rec_;
};
