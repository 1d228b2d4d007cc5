// The Tarvik autopilot handlers (tarvik_ap_handlers.h).
#include "tarvik_ap_handlers.h"

void HandleApmCommand(char* tail) {
    tail[0] = '\0';
}
void HandleHdgCommand(char* tail) {
    tail[0] = '\0';
}
void HandleSpdCommand(char* tail) {
    tail[0] = '\0';
}
void HandleAltCommand(char* tail) {
    tail[0] = '\0';
}
void HandleVvsCommand(char* tail) {
    tail[0] = '\0';
}
void HandleBarCommand(char* tail) {
    tail[0] = '\0';
}
