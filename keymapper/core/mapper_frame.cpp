// The main window of a key mapper (being built).
#include "mapper_frame.h"

void RegisterMapperClass(UiModule instance) {
    UiRegisterDialogClass(kMapperClassName, IDI_MAPPER, IDI_MAPPER_SMALL, instance);
}

int MapperRun(const MapperUnit& unit, UiModule instance, int showCommand) {
    MapperResetState(unit, instance);
    RegisterMapperClass(instance);
    MapperWindow window(instance);
    if (!window.CreateModeless(nullptr))
        return 0;
    window.ShowWithCommand(showCommand);
    return UiRunMessageLoop();
}

bool MapperWindow::OnInitDialog() {
    return true;
}
void MapperWindow::OnCommand(int controlId, int notification) {
    MapperWndProc(*this, controlId, notification);
}
void MapperWindow::OnSysCommand(unsigned command) {
    DefaultSysCommand(command);
}
void MapperWndProc(MapperWindow& window, int command, int notification) {
    (void)window;
    (void)command;
    (void)notification;
}
void LoadKeyMapImage(MapperWindow& window) {
    (void)window;
}
void SaveKeyMapImage(MapperWindow& window) {
    (void)window;
}
void MarkMapModified(MapperWindow& window) {
    (void)window;
}
void ShowMapperAbout(CUiDialog* owner) {
    (void)owner;
}
