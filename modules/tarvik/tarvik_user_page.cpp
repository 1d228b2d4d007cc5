// The Tarvik user page (tarvik_user_page.h).
#include "tarvik_user_page.h"

void HandleUsrKeyCommand(char* tail, PanelRecord& record) {
    (void)tail;
    (void)record;
}

void HandleUsrViewCommand(char* tail) {
    (void)tail;
}
