// The handshake that identifies a panel, and the connect step that runs it on a port.
#pragma once

#include "link_context.h"

// Queues the command word for the panel and waits up to 100 steps of 10 ms for an answer
// in CmdReply. On an answer beginning "CMD" copies its payload (characters 4 to 8, at most
// 5) into payload (at least 6 bytes), empties CmdReply and returns true.
// CmdReply is not emptied first: a late answer to an earlier command satisfies this wait
// (between ports the search empties it: DiscardLinkLeftovers).
bool SendCommandAndWait(LinkContext& link, const char* command, char* payload);

// "CMDRST" (answer ignored), "CMDCON" (payload must be exactly "CON"), "CMDFUN" (sets
// panelType), "CMDVER" (sets panelVersion). True when all of it succeeded.
bool RunHandshake(LinkContext& link);

// Opens the port, sets line format, event mask and read time-outs, starts the link threads
// and runs the handshake. True leaves the port open and the threads running; on a failed
// handshake the threads are stopped and joined and the port is closed. False at once when
// the port is already open.
bool ConnectPanel(const char* device, LinkContext& link);

// Settings the hubs open the port with.
constexpr std::uint32_t kPanelBaud = 115200;
constexpr std::uint32_t kPanelDriverQueue = 16;
constexpr std::uint32_t kPanelEventMask =
    CSerial::EventRxChar | CSerial::EventTxEmpty | CSerial::EventLineError; // 0x85
constexpr int kAnswerWaitSteps = 100;
