// The CDU's radio and autopilot handlers (cdu_handlers.h). Placeholder: each tail is
// emptied, nothing is written.
#include "cdu_handlers.h"

namespace {

void EmptyTail(char* tail) {
    if (tail != nullptr)
        tail[0] = '\0';
}

} // namespace

void HandleCduComCommand(char* tail) {
    EmptyTail(tail);
}

void HandleCduNavCommand(char* tail) {
    EmptyTail(tail);
}

void HandleCduAdfCommand(char* tail) {
    EmptyTail(tail);
}

void HandleCduDmeCommand(char* tail) {
    EmptyTail(tail);
}

void HandleCduTrnCommand(char* tail) {
    EmptyTail(tail);
}

void HandleCduAplCommand(char* tail) {
    EmptyTail(tail);
}
