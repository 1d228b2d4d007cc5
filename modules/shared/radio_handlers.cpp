// The radio handlers (radio_handlers.h).
#include "radio_handlers.h"

void HandleComCommand(char* tail) {
    tail[0] = '\0';
}
void HandleNavCommand(char* tail) {
    tail[0] = '\0';
}
void HandleAdfCommand(char* tail) {
    tail[0] = '\0';
}
void HandleDmeCommand(char* tail) {
    tail[0] = '\0';
}
void HandleCrsCommand(char* tail) {
    tail[0] = '\0';
}
void HandleTrnCommand(char* tail) {
    tail[0] = '\0';
}
