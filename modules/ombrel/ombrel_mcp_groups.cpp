// The tables of the Ombrel MCP, EFIS and user-control groups (ombrel_mcp_groups.h): each
// message's token and key-map slots, in the order the messages are tested.
//
// A fast knob step is listed before its single step, since the single step's sign is also
// the fast step's first character. Entries without a slot stand for messages that only
// some modules act on (the Level-D module's "SEL" of the course and value knobs), or end
// the group with no action where a later token would otherwise fit (EFIS "AD" followed by
// anything but "1" or "2" is no airport button).
#include "ombrel_mcp_groups.h"

namespace {

using C = McpControl;

// True when every token of entries has at most length characters: a message tail holds
// five, and a value knob's step follows three digits.
template <std::size_t N>
constexpr bool TokensFit(const McpGroupEntry (&entries)[N], std::size_t length = 5) {
    for (const McpGroupEntry& entry : entries) {
        std::size_t i = 0;
        while (entry.token[i] != '\0')
            ++i;
        if (i > length)
            return false;
    }
    return true;
}

template <std::size_t N>
constexpr McpGroup Group(const McpGroupEntry (&entries)[N],
                         const McpValueKnob* valueKnob = nullptr) {
    return {valueKnob, entries, N};
}

// ---- the autopilot buttons ----

constexpr McpGroupEntry kApl[] = {
    {C::ApMasterOn, "M?ST+", 16},
    {C::ApMasterOff, "M?ST-", 17},
    {C::Vnav, "VNAV", 7},
    {C::Lnav, "LNAV", 8},
    {C::Loc, "LOC", 9},
    {C::App, "APP", 10},
    {C::Toga, "TOGA", 1},
    {C::Tog, "TOG", 2}, // any character but "A" behind it
    {C::AutothrottleOn, "AT+", 3},
    {C::AutothrottleOff, "AT-", 4},
    {C::FlightDirectorOn, "FD+", 5},
    {C::FlightDirectorOff, "FD-", 6},
    {C::CmdA, "CMDA", 11},
    {C::CmdB, "CMDB", 12},
    {C::CmdC, "CMDC", 13},
    {C::CwsA, "CWSA", 14},
    {C::CwsB, "CWSB", 15},
};

// ---- the EFIS section and the user controls ----

constexpr McpGroupEntry kCtl[] = {
    {C::UserButton0, "BN0", 65}, {C::UserButton1, "BN1", 66}, {C::UserButton2, "BN2", 67},
    {C::UserButton3, "BN3", 68}, {C::UserButton4, "BN4", 69}, {C::UserButton5, "BN5", 70},
    {C::UserButton6, "BN6", 71}, {C::UserButton7, "BN7", 72},
};

// The minimums knob has no fast steps: a doubled sign is a single step.
constexpr McpGroupEntry kMin[] = {
    {C::MinimumsSelect, "SEL", 40},
    {C::MinimumsUp, "+", 41, 0, 1},
    {C::MinimumsDown, "-", 42, 0, -1},
};

// The barometer knob has no fast slots: a doubled sign plays the single-step slot and only
// makes the step 10 instead of 1.
constexpr McpGroupEntry kBar[] = {
    {C::BarometerSelect, "SEL", 43},    {C::BarometerFastUp, "++", 44, 0, 10},
    {C::BarometerUp, "+", 44, 0, 1},    {C::BarometerFastDown, "--", 45, 0, -10},
    {C::BarometerDown, "-", 45, 0, -1},
};

constexpr McpGroupEntry kNdm[] = {
    {C::MapModeSelect, "SEL", 52},
    {C::MapModeUp, "+", 51, 0, 1},
    {C::MapModeDown, "-", 50, 0, -1},
};

constexpr McpGroupEntry kNdr[] = {
    {C::MapRangeSelect, "SEL", 53},
    {C::MapRangeUp, "+", 57, 0, 1},
    {C::MapRangeDown, "-", 56, 0, -1},
};

constexpr McpGroupEntry kEfi[] = {
    {C::Fpv, "FPV", 46},   {C::Mtr, "MTR", 47},   {C::Vor1, "VO?1", 48},  {C::Adf1, "AD?1", 49},
    {C::Vor2, "VO?2", 54}, {C::Adf2, "AD?2", 55}, {C::AdfOther, "AD", 0}, {C::Wx, "WX", 58},
    {C::Sta, "STA", 59},   {C::Wpt, "WPT", 60},   {C::Apt, "A?PT", 61},   {C::Dat, "DAT", 62},
    {C::Pos, "POS", 63},   {C::Ter, "TER", 64},
};

// ---- the MCP knobs ----

constexpr McpGroupEntry kObs[] = {
    {C::CourseFastDown, "--", 74, 20, -10}, {C::CourseDown, "-", 20, 0, -1},
    {C::CourseFastUp, "++", 73, 19, 10},    {C::CourseUp, "+", 19, 0, 1},
    {C::CourseSelectOn, "SEL+", 18},        {C::CourseSelectOff, "SEL-", 83},
    {C::CourseSelectOther, "SEL?", 0},
};

// A value knob's steps: slots fastDown (repeat down), down, fastUp (repeat up), up.
constexpr McpValueKnob ValueKnob(McpControl control, char highestFirstDigit, McpWindow window,
                                 int down, int fastDown, int up, int fastUp) {
    return {control,
            highestFirstDigit,
            window,
            {{control, "--", fastDown, down},
             {control, "-", down},
             {control, "++", fastUp, up},
             {control, "+", up}}};
}

constexpr McpValueKnob kSpeedKnob = ValueKnob(C::SpeedValue, '9', kSpeedWindow, 23, 76, 22, 75);
constexpr McpGroupEntry kSpd[] = {
    {C::SpeedSelectOn, "SEL+", 21, 0, 0, KnobSelect::On},
    {C::SpeedSelectOff, "SEL-", 84, 0, 0, KnobSelect::Off},
    {C::SpeedSelectOther, "SEL", 0},
    {C::SpeedN1, "N1", 24},
    {C::SpeedHold, "SPD", 25},
    {C::SpeedLevel, "LVL", 26}, // its sign behind: "+" on, anything else off
};

// Heading values begin with "0" to "3".
constexpr McpValueKnob kHeadingKnob =
    ValueKnob(C::HeadingValue, '3', kHeadingWindow, 29, 78, 28, 77);
constexpr McpGroupEntry kHdg[] = {
    {C::HeadingSelectOn, "SEL+", 27, 0, 0, KnobSelect::On},
    {C::HeadingSelectOff, "SEL-", 85, 0, 0, KnobSelect::Off},
    {C::HeadingSelectOther, "SEL", 0},
    {C::HeadingSelect, "HDG", 30},
    {C::HeadingHold, "HLD", 31},
};

constexpr McpValueKnob kAltitudeKnob =
    ValueKnob(C::AltitudeValue, '9', kAltitudeWindow, 34, 80, 33, 79);
constexpr McpGroupEntry kAlt[] = {
    {C::AltitudeSelectOn, "SEL+", 32, 0, 0, KnobSelect::On},
    {C::AltitudeSelectOff, "SEL-", 86, 0, 0, KnobSelect::Off},
    {C::AltitudeSelectOther, "SEL", 0},
    {C::AltitudeHold, "HLD", 35},
};

// Only the first sign counts: "--" and "++" are single steps, of 100 feet per minute.
constexpr McpGroupEntry kVvs[] = {
    {C::VerticalSpeedDown, "-", 38, 0, -100}, {C::VerticalSpeedUp, "+", 37, 0, 100},
    {C::VerticalSpeedSelectOn, "SEL+", 36},   {C::VerticalSpeedSelectOff, "SEL-", 87},
    {C::VerticalSpeedHold, "HLD", 39},
};

static_assert(TokensFit(kApl) && TokensFit(kCtl) && TokensFit(kMin) && TokensFit(kBar) &&
                  TokensFit(kNdm) && TokensFit(kNdr) && TokensFit(kEfi) && TokensFit(kObs) &&
                  TokensFit(kSpd) && TokensFit(kHdg) && TokensFit(kAlt) && TokensFit(kVvs),
              "a token longer than the message tail");
static_assert(TokensFit(kSpeedKnob.steps, 2) && TokensFit(kHeadingKnob.steps, 2) &&
                  TokensFit(kAltitudeKnob.steps, 2),
              "a value knob's step longer than the tail behind its digits");

} // namespace

const McpGroup kAplGroup = Group(kApl);
const McpGroup kCtlGroup = Group(kCtl);
const McpGroup kMinGroup = Group(kMin);
const McpGroup kBarGroup = Group(kBar);
const McpGroup kNdmGroup = Group(kNdm);
const McpGroup kNdrGroup = Group(kNdr);
const McpGroup kEfiGroup = Group(kEfi);
const McpGroup kObsGroup = Group(kObs);
const McpGroup kSpdGroup = Group(kSpd, &kSpeedKnob);
const McpGroup kHdgGroup = Group(kHdg, &kHeadingKnob);
const McpGroup kAltGroup = Group(kAlt, &kAltitudeKnob);
const McpGroup kVvsGroup = Group(kVvs);
