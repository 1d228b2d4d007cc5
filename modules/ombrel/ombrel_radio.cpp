// The Ombrel radio handlers (ombrel_radio.h).
#include "ombrel_radio.h"

#include "radio_handlers.h"

void HandleOmbrelComCommand(char* tail) {
    HandleComCommand(tail);
}
void HandleOmbrelNavCommand(char* tail) {
    HandleNavCommand(tail);
}
void HandleOmbrelAdfCommand(char* tail) {
    HandleAdfCommand(tail);
}
void HandleOmbrelCrsCommand(char* tail) {
    WriteNavCourse(tail);
    tail[0] = '\0';
}
void HandleOmbrelTrnCommand(char* tail) {
    tail[0] = '\0';
}
