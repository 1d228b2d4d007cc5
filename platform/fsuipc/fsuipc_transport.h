// What a backend of FsuipcClient provides: the shared block and one try of an exchange.
//
// The client (fsuipc_client.cpp) lays the requests into the block, decides the tries and
// pauses and copies the reads out; a backend only reaches the server. Internal to the
// facility.
#pragma once

#include "fsuipc.h"

#include <cstdint>

// Finds the server and makes the shared block; on success *block points to
// kFsuipcBlockSize bytes that stay valid until FsuipcTransportClose. On failure nothing is
// held and *systemError receives the system's code (0 when there is none).
FsuipcError FsuipcTransportOpen(unsigned char** block, std::uint32_t* systemError);

// One try of an exchange of the block as it stands. True when the server answered (its
// answer in *answer); false when the send failed or timed out (*systemError set).
bool FsuipcTransportSend(std::uintptr_t* answer, std::uint32_t* systemError);

// Releases what Open made; nothing when it holds nothing.
void FsuipcTransportClose();
