// Key Input (being built).
#include "key_input.h"

struct KeyInputDialog::Recording {};

KeyInputDialog::KeyInputDialog(const MapperUnit& unit, UiModule module)
    : CUiDialog(IDD_KEY_INPUT, module), unit_(unit), rec_(new Recording) {}
KeyInputDialog::~KeyInputDialog() {
    delete rec_;
}
bool KeyInputDialog::OnInitDialog() {
    return true;
}
void KeyInputDialog::OnCommand(int controlId, int notification) {
    (void)controlId;
    (void)notification;
}
void KeyInputDialog::OnPaint() {
    DefaultPaint();
}
bool KeyInputDialog::OnRegisteredMessage(unsigned message, std::uintptr_t wParam,
                                         std::intptr_t lParam) {
    (void)message;
    (void)wParam;
    (void)lParam;
    return false;
}
