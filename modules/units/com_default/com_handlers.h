// The radio stack's button messages: each acts directly on the simulator through FSUIPC.
//
// Each handler takes the message text after its three-letter group (the record's fourth
// character on). Only the characters a message is known by are looked at; other texts do
// nothing. Digits count by the low four bits of their character code; characters missing
// from a short text count as 0 and nothing behind its terminating zero is read. No handler
// answers the panel. Writes are not checked: the caches are set whether or not the write
// reached the simulator.
#pragma once

namespace radio_stack {

void HandleComCommand(const char* tail);
void HandleNavCommand(const char* tail);
void HandleAdfCommand(const char* tail);
void HandleDmeCommand(const char* tail);
void HandleTrnCommand(const char* tail);
void HandleAplCommand(const char* tail);

} // namespace radio_stack
