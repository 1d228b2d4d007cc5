// The Ombrel EFIS and user-control handlers of the FSUIPC modules (ombrel_ap_handlers.h):
// minimums ("MIN"), barometer ("BAR"), the map's mode and range ("NDM", "NDR"), the EFIS
// buttons ("EFI") and the eight user-control buttons ("CTL").
//
// As for the MCP handlers (ombrel_ap_handlers.cpp), the groups' tables read the messages and
// play their slots; this file holds what these modules do when a slot is empty. The map's
// mode and range and the EFIS buttons have slots only, in every Ombrel module but the
// Level-D one.
#include "ombrel_ap_handlers.h"

#include "ombrel_mcp_groups.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

#include <cstdint>

namespace {

constexpr std::uint16_t kBarometerOffset = sim_offset::kAltimeter;
constexpr std::uint16_t kUserButton5Offset = 0x2F80; // 1 byte, written 0

constexpr std::uint32_t kMinimumsUpControl = 66321;
constexpr std::uint32_t kMinimumsDownControl = 66322;
constexpr std::uint32_t kBarometricControl = 65584; // altimeter set to the local pressure

// Turns the barometer by the step, in sixteenths of a millibar; the 16-bit value wraps. A
// failed read leaves the request's last value, which the step then counts from.
void TurnBarometer(const McpMessage& message) {
    SimRead(SimRequest, kBarometerOffset, 2);
    const std::int32_t value = SimRequestU16(SimRequest) + message.step;
    const std::uint16_t word =
        static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFF);
    SimWrite(SimRequest, kBarometerOffset, 2, &word);
}

void WriteUserButton5(const McpMessage&) {
    const std::uint8_t zero = 0;
    SimWrite(SimRequest, kUserButton5Offset, 1, &zero);
}

constexpr McpFallback kMinFallbackList[] = {
    {McpControl::MinimumsUp, SendControlFallback<kMinimumsUpControl>},
    {McpControl::MinimumsDown, SendControlFallback<kMinimumsDownControl>},
};
constexpr McpFallbacks kMinFallbacks = MakeMcpFallbacks(kMinFallbackList);

constexpr McpFallback kBarFallbackList[] = {
    {McpControl::BarometerSelect, SendControlFallback<kBarometricControl>},
    {McpControl::BarometerFastUp, TurnBarometer},
    {McpControl::BarometerUp, TurnBarometer},
    {McpControl::BarometerFastDown, TurnBarometer},
    {McpControl::BarometerDown, TurnBarometer},
};
constexpr McpFallbacks kBarFallbacks = MakeMcpFallbacks(kBarFallbackList);

// The user-control buttons' simulator controls; "BN3" and "BN4" are the flap controls.
constexpr McpFallback kCtlFallbackList[] = {
    {McpControl::UserButton0, SendControlFallback<66079>},
    {McpControl::UserButton1, SendControlFallback<65700>},
    {McpControl::UserButton2, SendControlFallback<66080>},
    {McpControl::UserButton3, SendControlFallback<65759>},
    {McpControl::UserButton4, SendControlFallback<65758>},
    {McpControl::UserButton5, WriteUserButton5},
    {McpControl::UserButton6, SendControlFallback<66299>},
    {McpControl::UserButton7, SendControlFallback<66298>},
};
constexpr McpFallbacks kCtlFallbacks = MakeMcpFallbacks(kCtlFallbackList);

} // namespace

void HandleMinCommand(char* tail) {
    HandleMcpGroupMessage(kMinGroup, kMinFallbacks, tail);
}

void HandleBarCommand(char* tail) {
    HandleMcpGroupMessage(kBarGroup, kBarFallbacks, tail);
}

void HandleNdmCommand(char* tail) {
    HandleMcpGroupMessage(kNdmGroup, kSlotsOnly, tail);
}

void HandleNdrCommand(char* tail) {
    HandleMcpGroupMessage(kNdrGroup, kSlotsOnly, tail);
}

void HandleEfiCommand(char* tail) {
    HandleMcpGroupMessage(kEfiGroup, kSlotsOnly, tail);
}

void HandleCtlCommand(char* tail) {
    HandleMcpGroupMessage(kCtlGroup, kCtlFallbacks, tail);
}
