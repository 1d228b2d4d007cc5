// A part dialog: its slot buttons open Key Input; "OK" (and, where allowed, Cancel) end it.
#include "part_dialog.h"

#include "mapper_state.h"

void MapperPartDialogWindow::OnCommand(int controlId, int notification) {
    (void)notification;
    if (controlId == kIdOk) {
        EndDialog(1);
        return;
    }
    if (controlId == kIdCancel) {
        if (part_.endsOnCancel)
            EndDialog(2);
        return;
    }
    for (int i = 0; i < part_.buttonCount; ++i) {
        if (part_.buttons[i].controlId == controlId) {
            MapperOpenKeyInput(this, part_.buttons[i]);
            return;
        }
    }
}
