// The Ombrel MCP, EFIS and user-control handlers (ombrel_ap_handlers.h): not written yet,
// each ignores its message.
#include "ombrel_ap_handlers.h"

void HandleAplCommand(char* tail) {
    tail[0] = '\0';
}
void HandleCtlCommand(char* tail) {
    tail[0] = '\0';
}
void HandleMinCommand(char* tail) {
    tail[0] = '\0';
}
void HandleBarCommand(char* tail) {
    tail[0] = '\0';
}
void HandleNdmCommand(char* tail) {
    tail[0] = '\0';
}
void HandleNdrCommand(char* tail) {
    tail[0] = '\0';
}
void HandleEfiCommand(char* tail) {
    tail[0] = '\0';
}
void HandleObsCommand(char* tail) {
    tail[0] = '\0';
}
void HandleSpdCommand(char* tail) {
    tail[0] = '\0';
}
void HandleHdgCommand(char* tail) {
    tail[0] = '\0';
}
void HandleAltCommand(char* tail) {
    tail[0] = '\0';
}
void HandleVvsCommand(char* tail) {
    tail[0] = '\0';
}
