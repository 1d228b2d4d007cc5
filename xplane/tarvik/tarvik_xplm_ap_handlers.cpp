// The Tarvik autopilot handlers for X-Plane (tarvik_xplm_handlers.h).
//
// The tokens and slots are the FS module's (tarvik_knob_tokens.h). What an empty slot does
// differs: the mode buttons write autopilot_mode, autopilot_state or backcourse_on (the
// state's fallbacks write the same value for both signs), the knobs write their value as a
// float and their "SEL" and "HOLD" buttons both write the knob's autopilot_state value; the
// barometer, "CMD" and the extra rotary knob have no built-in action.
#include "member_pointer.h"
#include "tarvik_knob_tokens.h"
#include "tarvik_xplm_access.h"
#include "tarvik_xplm_datarefs.h"
#include "tarvik_xplm_handlers.h"

#include <cstring>

namespace {

using namespace tarvik_knob;

// The fallback of each mode button, in the order of kApmButtons: the dataref (one of the
// start-up's handles) and the values written for "+" and "-".
struct ApmFallback {
    MemberPointer<TarvikDatarefHandles, XPLMDataRef> handle;
    int onValue;
    int offValue;
};
constexpr ApmFallback kApmFallbacks[] = {
    {&TarvikDatarefHandles::autopilotState, 1, 1},       // AT
    {&TarvikDatarefHandles::autopilotState, 256, 256},   // NAV
    {&TarvikDatarefHandles::autopilotState, 1024, 1024}, // APR
    {&TarvikDatarefHandles::backcourseOn, 1, 0},         // BC
    {&TarvikDatarefHandles::autopilotMode, 1, 0},        // FD
    {&TarvikDatarefHandles::autopilotMode, 2, 0},        // MST
};
static_assert(sizeof kApmFallbacks / sizeof kApmFallbacks[0] == kApmButtonCount,
              "one fallback per mode button");

// A value knob: the first digit's range, its slots, its value dataref and how the digits
// become the value, and the autopilot_state value of its "SEL" and "HOLD".
struct ValueKnob {
    char firstLow;
    char firstHigh;
    const KnobSlots& slots;
    const char* valuePath;
    float (*value)(const char* digits);
    int holdState;
};

float HeadingValue(const char* digits) {
    return static_cast<float>(CompassDegrees(PanelNumber(digits, 3)));
}

float SpeedValue(const char* digits) {
    return static_cast<float>(PanelNumber(digits, 3));
}

float AltitudeValue(const char* digits) {
    return static_cast<float>(PanelNumber(digits, 3) * 100);
}

const ValueKnob kHeadingKnob{'0', '3', kHeadingSlots, xplm_path::kApHeading, HeadingValue, 2};
const ValueKnob kSpeedKnob{'0', '9', kSpeedSlots, xplm_path::kApAirspeed, SpeedValue, 8};
const ValueKnob kAltitudeKnob{'0', '9', kAltitudeSlots, xplm_path::kApAltitude, AltitudeValue, 32};

// "SEL" and "HOLD": the button's slot, else the knob's autopilot_state value.
void HandleSelectOrHold(const char* tail, const KnobSlots& slots, int holdState) {
    int slot = 0;
    if (TailStartsWith(tail, "SEL"))
        slot = slots.select;
    else if (TailStartsWith(tail, "HOLD"))
        slot = slots.hold;
    if (slot != 0 && !PlayKeyMapSlot(slot))
        WriteIntDataref(xplm_path::kAutopilotState, holdState);
}

void HandleValueKnob(char* tail, const ValueKnob& knob) {
    const Turn turn = ReadThreeDigitToken(tail, knob.firstLow, knob.firstHigh);
    if (turn != Turn::None) {
        if (!PlayTurn(turn, knob.slots))
            WriteFloatDataref(knob.valuePath, knob.value(tail));
    } else {
        HandleSelectOrHold(tail, knob.slots, knob.holdState);
    }
    tail[0] = '\0';
}

} // namespace

int CompassDegrees(int degrees) {
    const int wrapped = degrees % 360;
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

void HandleXplmHdgCommand(char* tail) {
    HandleValueKnob(tail, kHeadingKnob);
}

void HandleXplmSpdCommand(char* tail) {
    HandleValueKnob(tail, kSpeedKnob);
}

void HandleXplmAltCommand(char* tail) {
    HandleValueKnob(tail, kAltitudeKnob);
}

void HandleXplmVvsCommand(char* tail) {
    if (IsVerticalSpeedToken(tail)) {
        std::int32_t feetPerMinute = 0;
        if (VerticalSpeedFallback(tail, &feetPerMinute))
            WriteFloatDataref(xplm_path::kApVerticalSpeed, static_cast<float>(feetPerMinute));
    } else {
        HandleSelectOrHold(tail, kVerticalSpeedSlots, 16);
    }
    tail[0] = '\0';
}

void HandleXplmBarCommand(char* tail) {
    // Four digits and a single step as the fifth character; the direction is looked at
    // before the words.
    const char direction = strnlen(tail, kTailMax) == kTailMax ? tail[4] : '\0';
    if (direction == '+' || direction == '-')
        PlayKeyMapSlot(direction == '+' ? kBarometerSlots.up : kBarometerSlots.down);
    else if (TailStartsWith(tail, "SEL"))
        PlayKeyMapSlot(kBarometerSlots.select);
    else if (TailStartsWith(tail, "HOLD"))
        PlayKeyMapSlot(kBarometerSlots.hold);
    tail[0] = '\0';
}

void HandleXplmApmCommand(char* tail) {
    // The sign follows the word directly; any other character there does nothing.
    const int index = FindApmButton(tail);
    if (index >= 0) {
        const ApmButton& button = kApmButtons[index];
        const char sign = tail[std::strlen(button.word)];
        if (sign == '+' || sign == '-') {
            const bool on = sign == '+';
            if (!PlayKeyMapSlot(on ? button.onSlot : button.offSlot)) {
                const ApmFallback& fallback = kApmFallbacks[index];
                WriteIntHandle(TarvikDatarefs.*fallback.handle,
                               on ? fallback.onValue : fallback.offValue);
            }
        }
    } else if (TailStartsWith(tail, "CMD")) {
        PlayKeyMapSlot(kApmCommandSlot);
    } else if (TailStartsWith(tail, "ROT")) {
        if (tail[3] == '+')
            PlayKeyMapSlot(kRotaryUpSlot);
        else if (tail[3] == '-')
            PlayKeyMapSlot(kRotaryDownSlot);
    }
    tail[0] = '\0';
}
