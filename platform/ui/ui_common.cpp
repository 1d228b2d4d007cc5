// The parts of the dialog framework that both backends share: the default command and
// system-command handling, and the application object's run.
#include "ui.h"

void CUiDialog::OnCommand(int controlId, int notification) {
    // As a system dialog: OK and Cancel (also Enter, Esc and the close box) end it.
    if (notification == kNotifyClicked && (controlId == kIdOk || controlId == kIdCancel))
        EndDialog(controlId);
}

void CUiDialog::OnSysCommand(unsigned command) {
    DefaultSysCommand(command);
}

int CUiApp::Run() {
    InitInstance(); // its result only says that the program ends, which it does now
    return 0;
}
