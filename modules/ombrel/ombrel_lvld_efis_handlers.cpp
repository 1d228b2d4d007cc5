// KSV2_MCP_LVLD_763_FSUIPC's EFIS, user-control and NAV handlers (ombrel_lvld_handlers.h):
// minimums ("MIN"), the map's mode and range ("NDM", "NDR"), the EFIS buttons ("EFI"), the
// eight user-control buttons ("CTL") and the NAV radios ("NAV").
//
// As for the MCP handlers, the groups' tables read the messages and this file holds the
// add-on's commands behind them. The map's mode and range and the autobrake step from the
// add-on's record: the new value is sent (and kept in the record until the next read).
#include "ombrel_lvld_handlers.h"

#include "lvld.h"
#include "lvld_link.h"
#include "ombrel_lvld_state.h"
#include "ombrel_radio.h"
#include "reply_text.h"

#include <cstdint>

namespace {

constexpr int kCommandRangeFirst = 46; // range step 0; 46 + the step up to 51
constexpr int kCommandModeBase = 52;   // "NDR" "SEL"; 52 + the mode 1 to 6 for the modes
constexpr int kCommandMap = 60;        // 60 stations, 61 airports, 62 route, 63 waypoints
constexpr int kCommandMinimumsDown = 93;
constexpr int kCommandMinimumsUp = 94;
constexpr int kCommandVorLeft = 95;  // value 1 VOR, 0 ADF
constexpr int kCommandVorRight = 96; // value 1 VOR, 0 ADF
constexpr int kCommandFpvMtrs = 315; // value 0 off, 1 flight path vector, 2 metres
constexpr int kCommandAutobrake = 500;
constexpr int kCommandUserSwitch = 507; // "BN0" 1, "BN1" 0, "BN2" -1

constexpr std::uint32_t kFlapsUpControl = 65759;   // "BN3", as the default module
constexpr std::uint32_t kFlapsDownControl = 65758; // "BN4"

// The range and the mode of the add-on's map: the steps their commands name.
constexpr std::int32_t kRangeLowest = 0;
constexpr std::int32_t kRangeHighest = 5;
constexpr std::int32_t kModeLowest = 1;
constexpr std::int32_t kModeHighest = 6;
constexpr std::int32_t kAutobrakeHighest = 7;

// value brought into lowest to highest.
std::int32_t Clamp(std::int32_t value, std::int32_t lowest, std::int32_t highest) {
    return value < lowest ? lowest : value > highest ? highest : value;
}

// One step of a map knob from the add-on's value: "+" raises it below highest, "-" lowers
// it above lowest; the result is sent as base + value, also when it stayed at a limit. A
// value the add-on gave outside its range is taken at the nearest limit, so the command is
// always one of the knob's own.
void StepMapKnob(std::int32_t step, std::int32_t& value, std::int32_t lowest, std::int32_t highest,
                 int base) {
    if (step > 0 && value < highest)
        ++value;
    else if (step < 0 && value > lowest)
        --value;
    value = Clamp(value, lowest, highest);
    SendLVLDCommand(base + value, 0);
}

// "1 minus bit" of the record's map options: 0 while the option is shown, 1 to show it.
int MapOptionToggle(std::uint32_t bit) {
    return (OmbrelLvldData.efisMapOptions & bit) != 0 ? 0 : 1;
}

// The flight-path-vector and metres buttons switch their display off when it is on, else
// to themselves.
void SendFpvMtrs(std::int32_t own) {
    ReadLvldBlock();
    SendLVLDCommand(kCommandFpvMtrs, OmbrelLvldData.fpvMtrsState == own ? 0 : own);
}

void SendMapOption(int offset, std::uint32_t bit) {
    ReadLvldBlock();
    SendLVLDCommand(kCommandMap + offset, MapOptionToggle(bit));
}

void SendFpv(const McpMessage&) {
    SendFpvMtrs(1);
}

void SendMtr(const McpMessage&) {
    SendFpvMtrs(2);
}

// The map options: stations bit 3, airports bit 2, route bit 1, waypoints bit 0.
void SendStations(const McpMessage&) {
    SendMapOption(0, 8);
}

void SendWaypoints(const McpMessage&) {
    SendMapOption(3, 1);
}

void SendAirports(const McpMessage&) {
    SendMapOption(1, 4);
}

void SendRoute(const McpMessage&) {
    SendMapOption(2, 2);
}

void StepMapMode(const McpMessage& message) {
    ReadLvldBlock();
    StepMapKnob(message.step, OmbrelLvldData.ndMode, kModeLowest, kModeHighest, kCommandModeBase);
}

void StepMapRange(const McpMessage& message) {
    ReadLvldBlock();
    StepMapKnob(message.step, OmbrelLvldData.ndRange, kRangeLowest, kRangeHighest,
                kCommandRangeFirst);
}

// Autobrake one step down, none below 0.
void AutobrakeDown(const McpMessage&) {
    ReadLvldBlock();
    std::int32_t& autobrake = OmbrelLvldData.autobrakeSetting;
    if (autobrake > 0)
        SendLVLDCommand(kCommandAutobrake, --autobrake);
}

// Autobrake one step up, none above 7.
void AutobrakeUp(const McpMessage&) {
    ReadLvldBlock();
    std::int32_t& autobrake = OmbrelLvldData.autobrakeSetting;
    if (autobrake < kAutobrakeHighest)
        SendLVLDCommand(kCommandAutobrake, ++autobrake);
}

// A message sent to the add-on without looking at the key map.
constexpr McpTake kWithoutSlot = McpTake::WithoutSlot;

constexpr McpFallback kMinFallbackList[] = {
    {McpControl::MinimumsUp, SendCommandFallback<kCommandMinimumsUp, 0>, kWithoutSlot},
    {McpControl::MinimumsDown, SendCommandFallback<kCommandMinimumsDown, 0>, kWithoutSlot},
};
constexpr McpFallbacks kMinFallbacks = MakeMcpFallbacks(kMinFallbackList);

constexpr McpFallback kNdmFallbackList[] = {
    {McpControl::MapModeUp, StepMapMode, kWithoutSlot},
    {McpControl::MapModeDown, StepMapMode, kWithoutSlot},
};
constexpr McpFallbacks kNdmFallbacks = MakeMcpFallbacks(kNdmFallbackList);

constexpr McpFallback kNdrFallbackList[] = {
    {McpControl::MapRangeSelect, SendCommandFallback<kCommandModeBase, 0>, kWithoutSlot},
    {McpControl::MapRangeUp, StepMapRange, kWithoutSlot},
    {McpControl::MapRangeDown, StepMapRange, kWithoutSlot},
};
constexpr McpFallbacks kNdrFallbacks = MakeMcpFallbacks(kNdrFallbackList);

// "WX", "POS" and "TER" play their slots only.
constexpr McpFallback kEfiFallbackList[] = {
    {McpControl::Fpv, SendFpv, kWithoutSlot},
    {McpControl::Mtr, SendMtr, kWithoutSlot},
    {McpControl::Vor1, SendCommandFallback<kCommandVorLeft, 1>, kWithoutSlot},
    {McpControl::Adf1, SendCommandFallback<kCommandVorLeft, 0>, kWithoutSlot},
    {McpControl::Vor2, SendCommandFallback<kCommandVorRight, 1>, kWithoutSlot},
    {McpControl::Adf2, SendCommandFallback<kCommandVorRight, 0>, kWithoutSlot},
    {McpControl::Sta, SendStations, kWithoutSlot},
    {McpControl::Wpt, SendWaypoints, kWithoutSlot},
    {McpControl::Apt, SendAirports, kWithoutSlot},
    {McpControl::Dat, SendRoute, kWithoutSlot},
};
constexpr McpFallbacks kEfiFallbacks = MakeMcpFallbacks(kEfiFallbackList);

// The slot first, else the add-on's command; "BN3" and "BN4" are the flap controls through
// FSUIPC, as in the default module.
constexpr McpFallback kCtlFallbackList[] = {
    {McpControl::UserButton0, SendCommandFallback<kCommandUserSwitch, 1>},
    {McpControl::UserButton1, SendCommandFallback<kCommandUserSwitch, 0>},
    {McpControl::UserButton2, SendCommandFallback<kCommandUserSwitch, -1>},
    {McpControl::UserButton3, SendControlFallback<kFlapsUpControl>},
    {McpControl::UserButton4, SendControlFallback<kFlapsDownControl>},
    {McpControl::UserButton5, SendCommandFallback<kCommandAutobrake, 0>},
    {McpControl::UserButton6, AutobrakeDown},
    {McpControl::UserButton7, AutobrakeUp},
};
constexpr McpFallbacks kCtlFallbacks = MakeMcpFallbacks(kCtlFallbackList);

} // namespace

void HandleLvldMinCommand(char* tail) {
    HandleMcpGroupMessage(kMinGroup, kMinFallbacks, tail);
}

void HandleLvldNdmCommand(char* tail) {
    HandleMcpGroupMessage(kNdmGroup, kNdmFallbacks, tail);
}

void HandleLvldNdrCommand(char* tail) {
    HandleMcpGroupMessage(kNdrGroup, kNdrFallbacks, tail);
}

void HandleLvldEfiCommand(char* tail) {
    HandleMcpGroupMessage(kEfiGroup, kEfiFallbacks, tail);
}

void HandleLvldCtlCommand(char* tail) {
    HandleMcpGroupMessage(kCtlGroup, kCtlFallbacks, tail);
}

void HandleLvldNavCommand(char* tail) {
    const MessageTail message = ReadMessageTail(tail);
    HandleOmbrelNavCommand(tail);
    TellLvldNavFrequency(message);
}
