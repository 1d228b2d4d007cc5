// The Tarvik autopilot handlers (tarvik_ap_handlers.h).
//
// Value knobs send the value the panel keeps, three or four digits, and the direction of
// the turn. A played slot turns the simulator's own knob; only when nothing was played is
// the value written, and a write that reached the simulator goes into the values page's
// cache so that the next poll does not send it back.
//
// Panel digits are the low four bits of their characters, so a digit can be 0 to 15 and a
// value can exceed what its offset holds: values are computed in a wide integer and a
// 2-byte write takes the low 16 bits, a defined wrap-around. The tail's terminating zero
// ends a token: no character behind it is read.
#include "tarvik_ap_handlers.h"

#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"
#include "tarvik_actions.h"
#include "tarvik_display.h"
#include "tarvik_knob_tokens.h"
#include "tarvik_variant.h"

#include <cstdint>
#include <cstring>

namespace {

// Autopilot offsets.
constexpr std::uint16_t kApHeadingHoldOffset = 0x07C8;  // 4 bytes, switch
constexpr std::uint16_t kApSpeedHoldOffset = 0x07DC;    // 4 bytes, switch
constexpr std::uint16_t kApAltitudeHoldOffset = 0x07D0; // 4 bytes, switch
constexpr std::uint16_t kApVerticalHoldOffset = 0x07EC; // 4 bytes, switch

constexpr std::uint32_t kBarometricControl = 65584; // altimeter set to the local pressure

using namespace tarvik_knob;

// One autopilot switch, 4 bytes of 1 or 0.
void WriteSwitch(std::uint16_t offset, bool on) {
    SimWrite32(offset, on ? 1 : 0);
}

// "SEL" and "HOLD" of a knob: its slot, else the hold switch on or off. Any other tail
// does nothing.
void HandleSelectOrHold(const char* tail, const KnobSlots& slots, std::uint16_t holdOffset) {
    if (TailStartsWith(tail, "SEL")) {
        if (!PlayKeyMapSlot(slots.select))
            WriteSwitch(holdOffset, true);
    } else if (TailStartsWith(tail, "HOLD")) {
        if (!PlayKeyMapSlot(slots.hold))
            WriteSwitch(holdOffset, false);
    }
}

} // namespace

void HandleHdgCommand(char* tail) {
    EditedApValue = kEditedHeading;
    const Turn turn = ReadThreeDigitToken(tail, '0', '3');
    if (turn != Turn::None) {
        if (!PlayTurn(turn, kHeadingSlots)) {
            const std::int32_t degrees = PanelNumber(tail, 3);
            // Three panel digits reach 466 degrees, beyond the word: it keeps the low bits.
            if (SimWrite16(sim_offset::kApHeading, ApHeadingWord(degrees, SimVersion)))
                ApCaches.heading = static_cast<std::uint16_t>(degrees);
        }
    } else {
        HandleSelectOrHold(tail, kHeadingSlots, kApHeadingHoldOffset);
    }
    tail[0] = '\0';
}

void HandleSpdCommand(char* tail) {
    EditedApValue = kEditedSpeed;
    const Turn turn = ReadThreeDigitToken(tail, '0', '9');
    if (turn != Turn::None) {
        if (!PlayTurn(turn, kSpeedSlots)) {
            // At most 9 * 100 + 15 * 10 + 15 knots: within the word.
            const std::uint16_t knots = static_cast<std::uint16_t>(PanelNumber(tail, 3));
            if (SimWrite16(sim_offset::kApSpeed, knots))
                ApCaches.speed = knots;
        }
    } else {
        HandleSelectOrHold(tail, kSpeedSlots, kApSpeedHoldOffset);
    }
    tail[0] = '\0';
}

void HandleAltCommand(char* tail) {
    EditedApValue = kEditedAltitude;
    const Turn turn = ReadThreeDigitToken(tail, '0', '9');
    if (turn != Turn::None) {
        if (!PlayTurn(turn, kAltitudeSlots)) {
            const std::int32_t feet = PanelNumber(tail, 3) * 100;
            // Three panel digits reach 106500 feet, within the word. The cache in the page
            // display's unit: feet, or hundreds of feet.
            if (SimWrite32(sim_offset::kApAltitude, ApAltitudeWord(feet)))
                ApCaches.altitude = static_cast<std::uint32_t>(
                    kTarvikVariant.altitudeInHundreds ? PanelNumber(tail, 3) : feet);
        }
    } else {
        HandleSelectOrHold(tail, kAltitudeSlots, kApAltitudeHoldOffset);
    }
    tail[0] = '\0';
}

void HandleVvsCommand(char* tail) {
    EditedApValue = kEditedVerticalSpeed;
    if (IsVerticalSpeedToken(tail)) {
        std::int32_t feetPerMinute = 0;
        if (VerticalSpeedFallback(tail, &feetPerMinute)) {
            const std::uint16_t word =
                static_cast<std::uint16_t>(static_cast<std::int16_t>(feetPerMinute));
            if (SimWrite16(sim_offset::kApVerticalSpeed, word))
                ApCaches.verticalSpeed = word;
        }
    } else {
        HandleSelectOrHold(tail, kVerticalSpeedSlots, kApVerticalHoldOffset);
    }
    tail[0] = '\0';
}

void HandleBarCommand(char* tail) {
    EditedApValue = kEditedBarometer;
    // Four digits and a single step as the fifth character; the direction is looked at
    // before the words.
    const char direction = strnlen(tail, kTailMax) == kTailMax ? tail[4] : '\0';
    if (direction == '+' || direction == '-') {
        if (!PlayKeyMapSlot(direction == '+' ? kBarometerSlots.up : kBarometerSlots.down)) {
            // Four panel digits reach 16665, beyond the word: it keeps the low bits.
            const std::uint16_t word = AltimeterWord(PanelNumber(tail, 4));
            if (SimWrite16(sim_offset::kAltimeter, word))
                ApCaches.barometer = word;
        }
    } else if (TailStartsWith(tail, "SEL")) {
        if (!PlayKeyMapSlot(kBarometerSlots.select))
            SendSimControl(kBarometricControl);
    } else if (TailStartsWith(tail, "HOLD")) {
        PlayKeyMapSlot(kBarometerSlots.hold); // no built-in action
    }
    tail[0] = '\0';
}

namespace {

// The switch each mode button sets when its slot is empty, in the order of kApmButtons.
constexpr std::uint16_t kApmSwitchOffsets[] = {0x0810, 0x07C4, 0x0800, 0x0804, 0x2EE0, 0x07BC};
static_assert(sizeof kApmSwitchOffsets / sizeof kApmSwitchOffsets[0] == kApmButtonCount,
              "one switch per mode button");

} // namespace

void HandleApmCommand(char* tail) {
    // The sign follows the word directly; any other character there does nothing.
    const int index = FindApmButton(tail);
    if (index >= 0) {
        const ApmButton& button = kApmButtons[index];
        const char sign = tail[std::strlen(button.word)];
        if (sign == '+' || sign == '-') {
            const bool on = sign == '+';
            if (!PlayKeyMapSlot(on ? button.onSlot : button.offSlot))
                WriteSwitch(kApmSwitchOffsets[index], on);
        }
    } else if (TailStartsWith(tail, "CMD")) {
        PlayKeyMapSlot(kApmCommandSlot); // no built-in action
    } else if (TailStartsWith(tail, "ROT")) {
        TurnApmRotary(tail[3]);
    }
    tail[0] = '\0';
}
