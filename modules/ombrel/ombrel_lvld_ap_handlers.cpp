// KSV2_MCP_LVLD_763_FSUIPC's MCP handlers (ombrel_lvld_handlers.h): the autopilot buttons
// ("APL") and the course, speed, heading, altitude and vertical-speed knobs ("OBS", "SPD",
// "HDG", "ALT", "VVS").
//
// The groups' tables (ombrel_mcp_groups.h) read the messages as in the other Ombrel
// modules; this file holds the add-on's commands behind them. Knob values are three panel
// digits, each its low four bits, handed to the add-on as they are (at most 1065 knots,
// 465 degrees, 106500 feet).
#include "ombrel_lvld_handlers.h"

#include "lvld.h"
#include "ombrel_lvld_state.h"
#include "ombrel_mcp_groups.h"
#include "ombrel_state.h"
#include "reply_text.h"

#include <cstdint>
#include <limits>

namespace {

// The add-on's MCP commands.
constexpr int kCommandCmdA = 1;
constexpr int kCommandCmdC = 2;
constexpr int kCommandCmdB = 3;
constexpr int kCommandDisengage = 4; // value 0 "MST+", 1 "MST-"
constexpr int kCommandFlightDirector = 5;
constexpr int kCommandAutothrottle = 6;
constexpr int kCommandSpeedSelect = 8;
constexpr int kCommandN1 = 9;
constexpr int kCommandSpeedHold = 10;
constexpr int kCommandAltitudeHold = 11;
constexpr int kCommandHeadingHold = 12;
constexpr int kCommandHeadingSelect = 13;
constexpr int kCommandLnav = 14;
constexpr int kCommandVnav = 15;
constexpr int kCommandLevelChange = 16;
constexpr int kCommandCwsB = 17;
constexpr int kCommandLoc = 18;
constexpr int kCommandApproach = 19;
constexpr int kCommandVerticalSpeedHold = 20;
constexpr int kCommandSetAltitude = 21;
constexpr int kCommandSetHeading = 22;
constexpr int kCommandSetVerticalSpeed = 23;
constexpr int kCommandSetSpeed = 24;
constexpr int kCommandCourseSelector = 26;
constexpr int kCommandSetCourse = 28;
constexpr int kCommandToga = 82;
constexpr int kCommandTog = 87;
constexpr int kCommandCwsA = 513;

constexpr std::int32_t kDegreesPerTurn = 360;

// value into the 32 bits the add-on's command takes, its nearest end beyond them.
int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A message sent to the add-on without looking at the key map.
constexpr McpTake kWithoutSlot = McpTake::WithoutSlot;

// ---- the autopilot buttons: the slot, else the command ----

// CWSA carries its sign: 1 for "CWSA+", else 0.
void SendCwsA(const McpMessage& message) {
    SendLVLDCommand(kCommandCwsA, message.text[4] == '+' ? 1 : 0);
}

constexpr McpFallback kAplFallbackList[] = {
    {McpControl::ApMasterOn, SendCommandFallback<kCommandDisengage, 0>},
    {McpControl::ApMasterOff, SendCommandFallback<kCommandDisengage, 1>},
    {McpControl::Vnav, SendCommandFallback<kCommandVnav, 0>},
    {McpControl::Lnav, SendCommandFallback<kCommandLnav, 0>},
    {McpControl::Loc, SendCommandFallback<kCommandLoc, 0>},
    {McpControl::App, SendCommandFallback<kCommandApproach, 0>},
    {McpControl::Toga, SendCommandFallback<kCommandToga, 0>},
    {McpControl::Tog, SendCommandFallback<kCommandTog, 0>},
    {McpControl::AutothrottleOn, SendCommandFallback<kCommandAutothrottle, 1>},
    {McpControl::AutothrottleOff, SendCommandFallback<kCommandAutothrottle, 0>},
    {McpControl::FlightDirectorOn, SendCommandFallback<kCommandFlightDirector, 1>},
    {McpControl::FlightDirectorOff, SendCommandFallback<kCommandFlightDirector, 0>},
    {McpControl::CmdA, SendCommandFallback<kCommandCmdA, 0>},
    {McpControl::CmdB, SendCommandFallback<kCommandCmdB, 0>},
    {McpControl::CmdC, SendCommandFallback<kCommandCmdC, 0>},
    {McpControl::CwsA, SendCwsA},
    {McpControl::CwsB, SendCommandFallback<kCommandCwsB, 0>},
};
constexpr McpFallbacks kAplFallbacks = MakeMcpFallbacks(kAplFallbackList);

// ---- the course knob ----

// The module keeps the course itself: the add-on's is not read back. The step is played
// first; an empty slot turns the course, wrapped into 0 to 359, and sends it.
void TurnOwnCourse(const McpMessage& message) {
    LvldCourse =
        ((LvldCourse + message.step) % kDegreesPerTurn + kDegreesPerTurn) % kDegreesPerTurn;
    SendLVLDCommand(kCommandSetCourse, LvldCourse);
}

// "SEL" followed by any character switches the course selector from the add-on's record.
void SwitchCourseSelector(const McpMessage&) {
    ReadLvldBlock();
    if (OmbrelLvldData.courseSelector == 1)
        SendLVLDCommand(kCommandCourseSelector, 0);
    else if (OmbrelLvldData.courseSelector == 2)
        SendLVLDCommand(kCommandCourseSelector, 1);
}

constexpr McpFallback kObsFallbackList[] = {
    {McpControl::CourseFastDown, TurnOwnCourse},
    {McpControl::CourseDown, TurnOwnCourse},
    {McpControl::CourseFastUp, TurnOwnCourse},
    {McpControl::CourseUp, TurnOwnCourse},
    {McpControl::CourseSelectOn, SwitchCourseSelector, kWithoutSlot},
    {McpControl::CourseSelectOff, SwitchCourseSelector, kWithoutSlot},
    {McpControl::CourseSelectOther, SwitchCourseSelector, kWithoutSlot},
};
constexpr McpFallbacks kObsFallbacks = MakeMcpFallbacks(kObsFallbackList);

// ---- the value knobs: the value at once, whatever follows the digits and whatever the
// knob's select flag; select and hold buttons without slots ----

// The panel shows the speed already, so the next poll leaves the MCP alone.
void SendSpeed(const McpMessage& message) {
    const std::int32_t knots = PanelNumber(message.text, 3);
    SendLVLDCommand(kCommandSetSpeed, knots);
    LvldMcp.speed = knots;
    SkipNextPanelDisplay = true;
}

constexpr McpFallback kSpdFallbackList[] = {
    {McpControl::SpeedValue, SendSpeed, kWithoutSlot},
    {McpControl::SpeedSelectOn, SendCommandFallback<kCommandSpeedSelect, 0>, kWithoutSlot},
    {McpControl::SpeedSelectOff, SendCommandFallback<kCommandSpeedSelect, 0>, kWithoutSlot},
    {McpControl::SpeedSelectOther, SendCommandFallback<kCommandSpeedSelect, 0>, kWithoutSlot},
    {McpControl::SpeedN1, SendCommandFallback<kCommandN1, 0>, kWithoutSlot},
    {McpControl::SpeedHold, SendCommandFallback<kCommandSpeedHold, 0>, kWithoutSlot},
    {McpControl::SpeedLevel, SendCommandFallback<kCommandLevelChange, 0>, kWithoutSlot},
};
constexpr McpFallbacks kSpdFallbacks = MakeMcpFallbacks(kSpdFallbackList);

void SendHeading(const McpMessage& message) {
    SendLVLDCommand(kCommandSetHeading, PanelNumber(message.text, 3));
}

constexpr McpFallback kHdgFallbackList[] = {
    {McpControl::HeadingValue, SendHeading, kWithoutSlot},
    {McpControl::HeadingSelectOn, SendCommandFallback<kCommandHeadingSelect, 0>, kWithoutSlot},
    {McpControl::HeadingSelectOff, SendCommandFallback<kCommandHeadingSelect, 0>, kWithoutSlot},
    {McpControl::HeadingSelectOther, SendCommandFallback<kCommandHeadingSelect, 0>, kWithoutSlot},
    {McpControl::HeadingSelect, SendCommandFallback<kCommandHeadingSelect, 0>, kWithoutSlot},
    {McpControl::HeadingHold, SendCommandFallback<kCommandHeadingHold, 0>, kWithoutSlot},
};
constexpr McpFallbacks kHdgFallbacks = MakeMcpFallbacks(kHdgFallbackList);

void SendAltitude(const McpMessage& message) {
    SendLVLDCommand(kCommandSetAltitude, PanelNumber(message.text, 3) * 100);
}

constexpr McpFallback kAltFallbackList[] = {
    {McpControl::AltitudeValue, SendAltitude, kWithoutSlot},
    {McpControl::AltitudeSelectOn, SendCommandFallback<kCommandAltitudeHold, 0>, kWithoutSlot},
    {McpControl::AltitudeSelectOff, SendCommandFallback<kCommandAltitudeHold, 0>, kWithoutSlot},
    {McpControl::AltitudeSelectOther, SendCommandFallback<kCommandAltitudeHold, 0>, kWithoutSlot},
    {McpControl::AltitudeHold, SendCommandFallback<kCommandAltitudeHold, 0>, kWithoutSlot},
};
constexpr McpFallbacks kAltFallbacks = MakeMcpFallbacks(kAltFallbackList);

// ---- the vertical-speed knob ----

// Every message reads the record first.
std::int64_t ReadVerticalSpeed() {
    ReadLvldBlock();
    return OmbrelLvldData.mcpVerticalSpeed;
}

// The add-on's value is any 32-bit number: the step is taken in 64 bits and sent at the
// nearest end of the range rather than wrapped.
void StepVerticalSpeed(const McpMessage& message) {
    SendLVLDCommand(kCommandSetVerticalSpeed, ClampToInt(message.first + message.step));
}

constexpr McpFallback kVvsFallbackList[] = {
    {McpControl::VerticalSpeedDown, StepVerticalSpeed},
    {McpControl::VerticalSpeedUp, StepVerticalSpeed},
    {McpControl::VerticalSpeedHold, SendCommandFallback<kCommandVerticalSpeedHold, 0>,
     kWithoutSlot},
};
constexpr McpFallbacks kVvsFallbacks = MakeMcpFallbacks(kVvsFallbackList, ReadVerticalSpeed);

} // namespace

void HandleLvldAplCommand(char* tail) {
    HandleMcpGroupMessage(kAplGroup, kAplFallbacks, tail);
}

void HandleLvldObsCommand(char* tail) {
    HandleMcpGroupMessage(kObsGroup, kObsFallbacks, tail);
}

void HandleLvldSpdCommand(char* tail) {
    HandleMcpGroupMessage(kSpdGroup, kSpdFallbacks, tail);
}

void HandleLvldHdgCommand(char* tail) {
    HandleMcpGroupMessage(kHdgGroup, kHdgFallbacks, tail);
}

void HandleLvldAltCommand(char* tail) {
    HandleMcpGroupMessage(kAltGroup, kAltFallbacks, tail);
}

void HandleLvldVvsCommand(char* tail) {
    HandleMcpGroupMessage(kVvsGroup, kVvsFallbacks, tail);
}
