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
#include "tarvik_actions.h"
#include "tarvik_display.h"
#include "tarvik_variant.h"

#include <cstdint>
#include <cstring>

namespace {

// The tail holds at most five characters.
constexpr std::size_t kTailMax = 5;

// The simulator version whose autopilot heading runs one degree behind.
constexpr std::uint16_t kHeadingOffByOneSimVersion = 7;

// Autopilot offsets.
constexpr std::uint16_t kApHeadingHoldOffset = 0x07C8;   // 4 bytes, switch
constexpr std::uint16_t kApHeadingOffset = 0x07CC;       // 2 bytes, degrees * 65535 / 360
constexpr std::uint16_t kApSpeedHoldOffset = 0x07DC;     // 4 bytes, switch
constexpr std::uint16_t kApSpeedOffset = 0x07E2;         // 2 bytes, knots
constexpr std::uint16_t kApAltitudeHoldOffset = 0x07D0;  // 4 bytes, switch
constexpr std::uint16_t kApAltitudeOffset = 0x07D4;      // 4 bytes, metres * 65536
constexpr std::uint16_t kApVerticalHoldOffset = 0x07EC;  // 4 bytes, switch
constexpr std::uint16_t kApVerticalSpeedOffset = 0x07F2; // 2 bytes, signed feet per minute
constexpr std::uint16_t kBarometerOffset = 0x0330;       // 2 bytes, millibars * 16

constexpr std::uint32_t kBarometricControl = 65584; // altimeter set to the local pressure
constexpr std::uint32_t kRotaryUpControl = 65609;   // the extra knob turned up
constexpr std::uint32_t kRotaryDownControl = 65617; // the extra knob turned down

constexpr double kFeetPerMetre = 3.28084;

// A knob's key-map slots and its select and hold buttons.
struct KnobSlots {
    int down;
    int fastDown;
    int up;
    int fastUp;
    int select;
    int hold;
};
constexpr KnobSlots kHeadingSlots{5, 6, 7, 8, 9, 10};
constexpr KnobSlots kSpeedSlots{11, 12, 13, 14, 15, 16};
constexpr KnobSlots kAltitudeSlots{23, 24, 25, 26, 27, 28};
// Vertical speed and barometer have no fast turns: their fast slots are never played.
constexpr KnobSlots kVerticalSpeedSlots{29, 0, 31, 0, 33, 34};
constexpr KnobSlots kBarometerSlots{17, 0, 19, 0, 21, 22};

enum class Turn { None, Down, FastDown, Up, FastUp };

// The turn of the two direction characters at direction (the second is not read when the
// first ends the text): "-" and "+" are single steps, "--" and "++" fast ones, anything
// else no turn. The fast form is looked at first so that both forms can be told apart.
Turn ReadTurn(const char* direction) {
    const char sign = direction[0];
    if (sign != '-' && sign != '+')
        return Turn::None;
    const bool fast = direction[1] == sign;
    if (sign == '-')
        return fast ? Turn::FastDown : Turn::Down;
    return fast ? Turn::FastUp : Turn::Up;
}

// Plays the turn's slot; a fast turn with an empty fast slot plays the single-step slot ten
// times instead. True when something was played.
bool PlayTurn(Turn turn, const KnobSlots& slots) {
    switch (turn) {
    case Turn::Down:
        return PlayKeyMapSlot(slots.down);
    case Turn::FastDown:
        return PlayKeyMapSlot(slots.fastDown) || PlayKeyMapSlotRepeat(slots.down);
    case Turn::Up:
        return PlayKeyMapSlot(slots.up);
    case Turn::FastUp:
        return PlayKeyMapSlot(slots.fastUp) || PlayKeyMapSlotRepeat(slots.up);
    case Turn::None:
        break;
    }
    return false;
}

// True when the tail begins with word.
bool TailStartsWith(const char* tail, const char* word) {
    return std::strncmp(tail, word, std::strlen(word)) == 0;
}

// The low 16 bits of value: what a 2-byte write of it holds.
std::uint16_t Low16(std::int64_t value) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFF);
}

// One autopilot switch, 4 bytes of 1 or 0.
void WriteSwitch(std::uint16_t offset, bool on) {
    const std::uint32_t value = on ? 1 : 0;
    SimWrite(SimRequest, offset, 4, &value);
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

// A three-digit knob token: the first digit's character within first..last, two more
// characters and a turn. Gives the turn, or Turn::None when the tail is no such token.
Turn ReadThreeDigitToken(const char* tail, char first, char last) {
    if (tail[0] < first || tail[0] > last || strnlen(tail, kTailMax) < 4)
        return Turn::None;
    return ReadTurn(tail + 3);
}

// The heading word: degrees * 65535 / 360, one degree more for the simulator version that
// needs it. Three panel digits reach 466 degrees, beyond the word: it keeps the low bits.
std::uint16_t HeadingWord(std::int32_t degrees) {
    const std::int32_t sent = SimVersion == kHeadingOffByOneSimVersion ? degrees + 1 : degrees;
    return Low16(TruncToInt32(sent * 65535.0 / 360.0));
}

// The altitude as metres * 65536; three panel digits reach 106500 feet, within 32 bits.
std::uint32_t AltitudeWord(std::int32_t feet) {
    return static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(TruncToInt64(feet / kFeetPerMetre * 65536.0)) & 0xFFFFFFFF);
}

// The barometer word, the nearest sixteenth of a millibar of hundredths of an inch; four
// panel digits reach 16665, beyond the word: it keeps the low bits.
std::uint16_t BarometerWord(std::int32_t hundredthsInch) {
    return Low16(TruncToInt32(hundredthsInch * 1013.25 * 16.0 / 2992.0 + 0.5));
}

} // namespace

void HandleHdgCommand(char* tail) {
    EditedApValue = kEditedHeading;
    const Turn turn = ReadThreeDigitToken(tail, '0', '3');
    if (turn != Turn::None) {
        if (!PlayTurn(turn, kHeadingSlots)) {
            const std::int32_t degrees = PanelNumber(tail, 3);
            const std::uint16_t word = HeadingWord(degrees);
            if (SimWrite(SimRequest, kApHeadingOffset, 2, &word))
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
            if (SimWrite(SimRequest, kApSpeedOffset, 2, &knots))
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
            const std::uint32_t word = AltitudeWord(feet);
            // The cache in the page display's unit: feet, or hundreds of feet.
            if (SimWrite(SimRequest, kApAltitudeOffset, 4, &word))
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
    const char sign = tail[0];
    if (sign == '-' || sign == '+') {
        // Sign, three digits (the third unused), then a single step as the fifth character.
        const char direction = strnlen(tail, kTailMax) == kTailMax ? tail[4] : '\0';
        const bool down = direction == '-';
        if ((down || direction == '+') &&
            !PlayKeyMapSlot(down ? kVerticalSpeedSlots.down : kVerticalSpeedSlots.up)) {
            // At most 165 * 100 feet per minute: within the signed word.
            const std::int32_t magnitude = PanelNumber(tail + 1, 2) * 100;
            const std::int16_t feetPerMinute =
                static_cast<std::int16_t>(sign == '-' ? -magnitude : magnitude);
            if (SimWrite(SimRequest, kApVerticalSpeedOffset, 2, &feetPerMinute))
                ApCaches.verticalSpeed = static_cast<std::uint16_t>(feetPerMinute);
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
            const std::uint16_t word = BarometerWord(PanelNumber(tail, 4));
            if (SimWrite(SimRequest, kBarometerOffset, 2, &word))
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

// An autopilot mode button: its word, the slots for "+" and "-", and its switch.
struct ApmSwitch {
    const char* word;
    int onSlot;
    int offSlot;
    std::uint16_t offset;
};
constexpr ApmSwitch kApmSwitches[] = {
    {"AT", 42, 41, 0x0810}, {"NAV", 36, 35, 0x07C4}, {"APR", 38, 37, 0x0800},
    {"BC", 40, 39, 0x0804}, {"FD", 44, 43, 0x2EE0},  {"MST", 46, 45, 0x07BC},
};
constexpr int kApmCommandSlot = 49;
constexpr int kRotaryUpSlot = 48;
constexpr int kRotaryDownSlot = 47;

} // namespace

void HandleApmCommand(char* tail) {
    // The sign follows the word directly; any other character there does nothing.
    for (const ApmSwitch& button : kApmSwitches) {
        if (!TailStartsWith(tail, button.word))
            continue;
        const char sign = tail[std::strlen(button.word)];
        if (sign == '+' || sign == '-') {
            const bool on = sign == '+';
            if (!PlayKeyMapSlot(on ? button.onSlot : button.offSlot))
                WriteSwitch(button.offset, on);
        }
        tail[0] = '\0';
        return;
    }
    if (TailStartsWith(tail, "CMD")) {
        PlayKeyMapSlot(kApmCommandSlot); // no built-in action
    } else if (TailStartsWith(tail, "ROT")) {
        const char sign = tail[3];
        if (sign == '+' || sign == '-') {
            const bool up = sign == '+';
            if (!PlayKeyMapSlot(up ? kRotaryUpSlot : kRotaryDownSlot))
                SendSimControl(up ? kRotaryUpControl : kRotaryDownControl);
        }
    }
    tail[0] = '\0';
}
