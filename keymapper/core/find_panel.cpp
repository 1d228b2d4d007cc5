// Find (being built).
#include "find_panel.h"

#include "mapper_frame.h"

void OnFindPanelWindow(MapperWindow& window, int block) {
    (void)window;
    (void)block;
}
void ShowPanelWindowRow(MapperWindow& window, int block) {
    (void)window;
    (void)block;
}
