// The Ombrel MCP handlers of the FSUIPC modules (ombrel_ap_handlers.h): the autopilot
// buttons ("APL") and the course, speed, heading, altitude and vertical-speed knobs ("OBS",
// "SPD", "HDG", "ALT", "VVS"). The EFIS and user-control handlers are in
// ombrel_efis_handlers.cpp.
//
// The groups' tables (ombrel_mcp_groups.h) read the messages and play their slots; this
// file holds what these modules do when a slot is empty: FSUIPC writes and simulator
// controls. The course and vertical-speed knobs read their value for every message, and a
// step counts from what was read.
//
// Knob values come as three panel digits, each its low four bits (0 to 15), so a value can
// exceed what its offset holds: values are computed in a wide integer and written with
// their low bits, a defined wrap-around.
#include "ombrel_ap_handlers.h"

#include "ombrel_mcp_groups.h"
#include "ombrel_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

#include <cstdint>

namespace {

// Autopilot and radio offsets.
constexpr std::uint16_t kApMasterOffset = 0x07BC;        // 4 bytes, switch
constexpr std::uint16_t kApNavGpsOffset = 0x132C;        // 4 bytes, 0 NAV, 1 GPS
constexpr std::uint16_t kAutothrottleOffset = 0x0810;    // 4 bytes, switch
constexpr std::uint16_t kFlightDirectorOffset = 0x2EE0;  // 4 bytes, switch
constexpr std::uint16_t kApLevelOffset = 0x07C0;         // 4 bytes, wing leveller switch
constexpr std::uint16_t kNav1CourseOffset = 0x0C4E;      // 2 bytes, degrees
constexpr std::uint16_t kApSpeedOffset = 0x07E2;         // 2 bytes, knots
constexpr std::uint16_t kApVerticalSpeedOffset = 0x07F2; // 2 bytes, feet per minute

// Simulator controls of the buttons whose slots are empty.
constexpr std::uint32_t kLocHoldControl = 65729;
constexpr std::uint32_t kApproachHoldControl = 65724;
constexpr std::uint32_t kTogaControl = 65861;
constexpr std::uint32_t kTogControl = 65793;
constexpr std::uint32_t kSpeedHoldControl = 65859;
constexpr std::uint32_t kHeadingSelectControl = 65725;
constexpr std::uint32_t kHeadingHoldControl = 65728;
constexpr std::uint32_t kAltitudeHoldControl = 65726;
constexpr std::uint32_t kVerticalSpeedHoldControl = 66099;

constexpr int kDegreesPerTurn = 360;

// The low 16 bits of value: what a 2-byte write of it holds.
std::uint16_t Low16(std::int64_t value) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFF);
}

// A 4-byte switch written Value (1 on, 0 off).
template <std::uint16_t Offset, std::uint32_t Value> void WriteSwitch(const McpMessage&) {
    const std::uint32_t value = Value;
    SimWrite(SimRequest, Offset, 4, &value);
}

// ---- the autopilot buttons ----

constexpr McpFallback kAplFallbackList[] = {
    {McpControl::ApMasterOn, WriteSwitch<kApMasterOffset, 1>},
    {McpControl::ApMasterOff, WriteSwitch<kApMasterOffset, 0>},
    {McpControl::Vnav, WriteSwitch<kApNavGpsOffset, 0>}, // navigation from the NAV radio
    {McpControl::Lnav, WriteSwitch<kApNavGpsOffset, 1>}, // navigation from the GPS
    {McpControl::Loc, SendControlFallback<kLocHoldControl>},
    {McpControl::App, SendControlFallback<kApproachHoldControl>},
    {McpControl::Toga, SendControlFallback<kTogaControl>},
    {McpControl::Tog, SendControlFallback<kTogControl>},
    {McpControl::AutothrottleOn, WriteSwitch<kAutothrottleOffset, 1>},
    {McpControl::AutothrottleOff, WriteSwitch<kAutothrottleOffset, 0>},
    {McpControl::FlightDirectorOn, WriteSwitch<kFlightDirectorOffset, 1>},
    {McpControl::FlightDirectorOff, WriteSwitch<kFlightDirectorOffset, 0>},
};
constexpr McpFallbacks kAplFallbacks = MakeMcpFallbacks(kAplFallbackList);

// ---- the course knob ----

// Every course message reads the course first; a failed read leaves the request's last
// value, which a step then counts from.
std::int64_t ReadCourse() {
    SimRead(SimRequest, kNav1CourseOffset, 2);
    return SimRequestU16(SimRequest);
}

// The course turned by the step, into 0 to 359 whatever the simulator held, so a course
// out of range read back comes into range too.
void TurnCourse(const McpMessage& message) {
    const std::int64_t turned = message.first + message.step;
    const std::uint16_t wrapped = static_cast<std::uint16_t>(
        ((turned % kDegreesPerTurn) + kDegreesPerTurn) % kDegreesPerTurn);
    SimWrite(SimRequest, kNav1CourseOffset, 2, &wrapped);
}

constexpr McpFallback kObsFallbackList[] = {
    {McpControl::CourseFastDown, TurnCourse},
    {McpControl::CourseDown, TurnCourse},
    {McpControl::CourseFastUp, TurnCourse},
    {McpControl::CourseUp, TurnCourse},
};
constexpr McpFallbacks kObsFallbacks = MakeMcpFallbacks(kObsFallbackList, ReadCourse);

// ---- the value knobs ----

// At most 9 * 100 + 15 * 10 + 15 knots: within the word. The panel shows the value
// already, so the next poll leaves the MCP section alone.
void WriteSpeed(const McpMessage& message) {
    const std::uint16_t knots = static_cast<std::uint16_t>(PanelNumber(message.text, 3));
    SimWrite(SimRequest, kApSpeedOffset, 2, &knots);
    McpCaches.speed = knots;
    SkipNextPanelDisplay = true;
}

// The wing leveller: on for "LVL+", off for "LVL" followed by anything else.
void WriteLevel(const McpMessage& message) {
    const std::uint32_t value = message.text[3] == '+' ? 1 : 0;
    SimWrite(SimRequest, kApLevelOffset, 4, &value);
}

constexpr McpFallback kSpdFallbackList[] = {
    {McpControl::SpeedValue, WriteSpeed},
    {McpControl::SpeedHold, SendControlFallback<kSpeedHoldControl>},
    {McpControl::SpeedLevel, WriteLevel},
};
constexpr McpFallbacks kSpdFallbacks = MakeMcpFallbacks(kSpdFallbackList);

// No cache update: the poll shows the heading as it reads it back.
void WriteHeading(const McpMessage& message) {
    SimWrite16(sim_offset::kApHeading, ApHeadingWord(PanelNumber(message.text, 3), SimVersion));
}

constexpr McpFallback kHdgFallbackList[] = {
    {McpControl::HeadingValue, WriteHeading},
    {McpControl::HeadingSelect, SendControlFallback<kHeadingSelectControl>},
    {McpControl::HeadingHold, SendControlFallback<kHeadingHoldControl>},
};
constexpr McpFallbacks kHdgFallbacks = MakeMcpFallbacks(kHdgFallbackList);

// No cache update: the poll shows the altitude as it reads it back.
void WriteAltitude(const McpMessage& message) {
    SimWrite32(sim_offset::kApAltitude, ApAltitudeWord(PanelNumber(message.text, 3) * 100));
}

constexpr McpFallback kAltFallbackList[] = {
    {McpControl::AltitudeValue, WriteAltitude},
    {McpControl::AltitudeHold, SendControlFallback<kAltitudeHoldControl>},
};
constexpr McpFallbacks kAltFallbacks = MakeMcpFallbacks(kAltFallbackList);

// ---- the vertical-speed knob ----

// Every vertical-speed message reads it first; a failed read leaves the request's last
// value, which a step then counts from.
std::int64_t ReadVerticalSpeed() {
    SimRead(SimRequest, kApVerticalSpeedOffset, 2);
    return SimRequestU16(SimRequest);
}

void StepVerticalSpeed(const McpMessage& message) {
    const std::uint16_t word = Low16(message.first + message.step);
    SimWrite(SimRequest, kApVerticalSpeedOffset, 2, &word);
}

constexpr McpFallback kVvsFallbackList[] = {
    {McpControl::VerticalSpeedDown, StepVerticalSpeed},
    {McpControl::VerticalSpeedUp, StepVerticalSpeed},
    {McpControl::VerticalSpeedHold, SendControlFallback<kVerticalSpeedHoldControl>},
};
constexpr McpFallbacks kVvsFallbacks = MakeMcpFallbacks(kVvsFallbackList, ReadVerticalSpeed);

} // namespace

void HandleAplCommand(char* tail) {
    HandleMcpGroupMessage(kAplGroup, kAplFallbacks, tail);
}

void HandleObsCommand(char* tail) {
    HandleMcpGroupMessage(kObsGroup, kObsFallbacks, tail);
}

void HandleSpdCommand(char* tail) {
    HandleMcpGroupMessage(kSpdGroup, kSpdFallbacks, tail);
}

void HandleHdgCommand(char* tail) {
    HandleMcpGroupMessage(kHdgGroup, kHdgFallbacks, tail);
}

void HandleAltCommand(char* tail) {
    HandleMcpGroupMessage(kAltGroup, kAltFallbacks, tail);
}

void HandleVvsCommand(char* tail) {
    HandleMcpGroupMessage(kVvsGroup, kVvsFallbacks, tail);
}
