// The Level-D module's autopilot handlers (tarvik_lvld_ap_handlers.h).
//
// Panel digits are the low four bits of their characters, so a value can exceed the
// knob's range; the add-on gets it as it is (at most 1665 for three digits).
#include "tarvik_lvld_ap_handlers.h"

#include "lvld.h"
#include "reply_text.h"
#include "tarvik_display.h"
#include "tarvik_knob_tokens.h"
#include "tarvik_lvld_state.h"

#include <cstdint>
#include <cstring>

namespace {

using namespace tarvik_knob;

// The add-on's autopilot commands, named by the panel control that sends them.
constexpr int kCommandEngage = 1;
constexpr int kCommandMaster = 4;
constexpr int kCommandFlightDirector = 5;
constexpr int kCommandAutothrottle = 6;
constexpr int kCommandSpeedSelect = 8;
constexpr int kCommandSpeedHold = 10;
constexpr int kCommandAltitudeSelectOrHold = 11;
constexpr int kCommandHeadingHold = 12;
constexpr int kCommandHeadingSelect = 13;
constexpr int kCommandBackCourse = 17;
constexpr int kCommandNav = 18;
constexpr int kCommandApproach = 19;
constexpr int kCommandVerticalSpeedSelectOrHold = 20;
constexpr int kCommandSetAltitude = 21;
constexpr int kCommandSetHeading = 22;
constexpr int kCommandSetVerticalSpeed = 23;
constexpr int kCommandSetSpeed = 24;

// The command of a mode button's "+" and "-", in the order of kApmButtons.
struct ApmCommands {
    int onCommand;
    int onValue;
    int offCommand;
    int offValue;
};
constexpr ApmCommands kApmCommands[] = {
    {kCommandAutothrottle, 1, kCommandAutothrottle, 0},     // "AT"
    {kCommandNav, 0, kCommandNav, 0},                       // "NAV"
    {kCommandApproach, 0, kCommandApproach, 0},             // "APR"
    {kCommandBackCourse, 0, kCommandBackCourse, 0},         // "BC"
    {kCommandFlightDirector, 1, kCommandFlightDirector, 0}, // "FD"
    {kCommandMaster, 0, kCommandMaster, 1},                 // "MST": "+" sends 0
};
static_assert(sizeof kApmCommands / sizeof kApmCommands[0] == kApmButtonCount,
              "one command pair per mode button");

// "SEL" and "HOLD" of a knob: its slot, else the command (value 0). Any other tail does
// nothing.
void SelectOrHold(const char* tail, const KnobSlots& slots, int selectCommand, int holdCommand) {
    if (TailStartsWith(tail, "SEL")) {
        if (!PlayKeyMapSlot(slots.select))
            SendLVLDCommand(selectCommand, 0);
    } else if (TailStartsWith(tail, "HOLD")) {
        if (!PlayKeyMapSlot(slots.hold))
            SendLVLDCommand(holdCommand, 0);
    }
}

} // namespace

void HandleLvldApmCommand(char* tail) {
    // The sign follows the word directly; any other character there does nothing.
    const int index = FindApmButton(tail);
    if (index >= 0) {
        const ApmButton& button = kApmButtons[index];
        const ApmCommands& commands = kApmCommands[index];
        const char sign = tail[std::strlen(button.word)];
        if (sign == '+' && !PlayKeyMapSlot(button.onSlot))
            SendLVLDCommand(commands.onCommand, commands.onValue);
        else if (sign == '-' && !PlayKeyMapSlot(button.offSlot))
            SendLVLDCommand(commands.offCommand, commands.offValue);
    } else if (TailStartsWith(tail, "CMD")) {
        if (!PlayKeyMapSlot(kApmCommandSlot))
            SendLVLDCommand(kCommandEngage, 0);
    } else if (TailStartsWith(tail, "ROT")) {
        TurnApmRotary(tail[3]);
    }
    tail[0] = '\0';
}

void HandleLvldHdgCommand(char* tail) {
    EditedApValue = kEditedHeading;
    const Turn turn = ReadThreeDigitToken(tail, '0', '3');
    if (turn != Turn::None) {
        if (!PlayTurn(turn, kHeadingSlots))
            SendLVLDCommand(kCommandSetHeading, PanelNumber(tail, 3));
    } else {
        SelectOrHold(tail, kHeadingSlots, kCommandHeadingSelect, kCommandHeadingHold);
    }
    tail[0] = '\0';
}

void HandleLvldSpdCommand(char* tail) {
    EditedApValue = kEditedSpeed;
    if (HasThreeDigitValue(tail, '0', '9')) {
        // The value is the page's speed at once, whether or not a turn follows.
        const std::int32_t knots = PanelNumber(tail, 3);
        LvldApValues.speed = knots;
        const Turn turn = ReadTurn(tail + 3);
        if (turn != Turn::None && !PlayTurn(turn, kSpeedSlots))
            SendLVLDCommand(kCommandSetSpeed, knots);
    } else {
        SelectOrHold(tail, kSpeedSlots, kCommandSpeedSelect, kCommandSpeedHold);
    }
    tail[0] = '\0';
}

void HandleLvldAltCommand(char* tail) {
    EditedApValue = kEditedAltitude;
    if (HasThreeDigitValue(tail, '0', '9')) {
        // The add-on takes the altitude at once, whether or not a turn follows, and once
        // more when the turn's slot is empty.
        const std::int32_t feet = PanelNumber(tail, 3) * 100;
        SendLVLDCommand(kCommandSetAltitude, feet);
        const Turn turn = ReadTurn(tail + 3);
        if (turn != Turn::None && !PlayTurn(turn, kAltitudeSlots))
            SendLVLDCommand(kCommandSetAltitude, feet);
    } else {
        SelectOrHold(tail, kAltitudeSlots, kCommandAltitudeSelectOrHold,
                     kCommandAltitudeSelectOrHold);
    }
    tail[0] = '\0';
}

void HandleLvldVvsCommand(char* tail) {
    EditedApValue = kEditedVerticalSpeed;
    if (IsVerticalSpeedToken(tail)) {
        std::int32_t feetPerMinute = 0;
        if (VerticalSpeedFallback(tail, &feetPerMinute))
            SendLVLDCommand(kCommandSetVerticalSpeed, feetPerMinute);
    } else {
        SelectOrHold(tail, kVerticalSpeedSlots, kCommandVerticalSpeedSelectOrHold,
                     kCommandVerticalSpeedSelectOrHold);
    }
    tail[0] = '\0';
}
