// The Ombrel unit's radio messages: the shared radio handlers (radio_handlers.h) with the
// Ombrel's differences. A frequency the module writes is already on the panel, so the next
// poll skips the MCP display once and the radio's value comes first; the course goes out
// without a pause; the transponder's messages are "SEL", "AUX" (mode toggle) and "X" with
// the code. DME is the shared HandleDmeCommand.
#pragma once

void HandleOmbrelComCommand(char* tail);
void HandleOmbrelNavCommand(char* tail);
void HandleOmbrelAdfCommand(char* tail);
void HandleOmbrelCrsCommand(char* tail);
void HandleOmbrelTrnCommand(char* tail);
