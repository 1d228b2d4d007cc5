// The CDU key matrix (cdu_keys.h). Placeholder: messages are emptied, nothing is played.
#include "cdu_keys.h"

void HandleCduKeyMessage(char* text) {
    if (text != nullptr)
        text[0] = '\0';
}

bool PlayCduKeyMapSlot(int column, int row) {
    (void)column;
    (void)row;
    return false;
}

void FindCduPanelWindow() {}
