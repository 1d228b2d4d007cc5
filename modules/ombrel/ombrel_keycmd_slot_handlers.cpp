// KSV2_MCP_KeyCmd's slot-only handlers (ombrel_keycmd_slot_handlers.h).
//
// The groups' tables (ombrel_mcp_groups.h) read each message as the FSUIPC modules do and
// play the same slots, fast steps and select flags included; this module adds no fallback.
// Its one reading of its own: the heading's "HLD" counts only as the whole message.
#include "ombrel_keycmd_slot_handlers.h"

#include "ombrel_mcp_groups.h"

namespace {

constexpr McpFallback kHdgFallbackList[] = {
    {McpControl::HeadingHold, nullptr, McpTake::WholeText},
};
constexpr McpFallbacks kHdgFallbacks = MakeMcpFallbacks(kHdgFallbackList);

} // namespace

void HandleKeyCmdAplCommand(char* tail) {
    HandleMcpGroupMessage(kAplGroup, kSlotsOnly, tail);
}

void HandleKeyCmdCtlCommand(char* tail) {
    HandleMcpGroupMessage(kCtlGroup, kSlotsOnly, tail);
}

void HandleKeyCmdMinCommand(char* tail) {
    HandleMcpGroupMessage(kMinGroup, kSlotsOnly, tail);
}

void HandleKeyCmdBarCommand(char* tail) {
    HandleMcpGroupMessage(kBarGroup, kSlotsOnly, tail);
}

void HandleKeyCmdObsCommand(char* tail) {
    HandleMcpGroupMessage(kObsGroup, kSlotsOnly, tail);
}

void HandleKeyCmdSpdCommand(char* tail) {
    HandleMcpGroupMessage(kSpdGroup, kSlotsOnly, tail);
}

void HandleKeyCmdHdgCommand(char* tail) {
    HandleMcpGroupMessage(kHdgGroup, kHdgFallbacks, tail);
}

void HandleKeyCmdAltCommand(char* tail) {
    HandleMcpGroupMessage(kAltGroup, kSlotsOnly, tail);
}

void HandleKeyCmdVvsCommand(char* tail) {
    HandleMcpGroupMessage(kVvsGroup, kSlotsOnly, tail);
}
