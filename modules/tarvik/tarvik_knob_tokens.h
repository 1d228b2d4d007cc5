// The Tarvik autopilot section's tokens and key-map slots, shared by every deliverable's
// autopilot handlers: they read the same tokens and play the same slots, and differ only in
// what an empty slot does.
//
// A value knob sends the value the panel keeps (three digits) and the direction of the
// turn: "-" and "+" single steps, "--" and "++" fast ones. The tail holds at most five
// characters and its terminating zero ends every token: nothing behind it is read.
#pragma once

#include "reply_text.h"
#include "tarvik_actions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarvik_knob {

// The tail holds at most five characters.
constexpr std::size_t kTailMax = 5;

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

// The autopilot mode buttons in the order they are looked for: the word and the slots
// of its "+" and "-".
struct ApmButton {
    const char* word;
    int onSlot;
    int offSlot;
};
constexpr ApmButton kApmButtons[] = {
    {"AT", 42, 41}, {"NAV", 36, 35}, {"APR", 38, 37},
    {"BC", 40, 39}, {"FD", 44, 43},  {"MST", 46, 45},
};
constexpr std::size_t kApmButtonCount = sizeof kApmButtons / sizeof kApmButtons[0];
constexpr int kApmCommandSlot = 49;
constexpr int kRotaryUpSlot = 48;
constexpr int kRotaryDownSlot = 47;

// The simulator controls of the extra rotary knob when its slot is empty.
constexpr std::uint32_t kRotaryUpControl = 65609;
constexpr std::uint32_t kRotaryDownControl = 65617;

// The mode button whose word the tail begins with: its index in kApmButtons, or -1.
inline int FindApmButton(const char* tail) {
    for (std::size_t i = 0; i < kApmButtonCount; ++i)
        if (std::strncmp(tail, kApmButtons[i].word, std::strlen(kApmButtons[i].word)) == 0)
            return static_cast<int>(i);
    return -1;
}

// The extra rotary knob turned by sign ('+' up, '-' down): its slot, else the simulator
// control; any other character does nothing.
inline void TurnApmRotary(char sign) {
    if (sign != '+' && sign != '-')
        return;
    const bool up = sign == '+';
    if (!PlayKeyMapSlot(up ? kRotaryUpSlot : kRotaryDownSlot))
        SendSimControl(up ? kRotaryUpControl : kRotaryDownControl);
}

enum class Turn { None, Down, FastDown, Up, FastUp };

// The turn of the two direction characters at direction (the second is not read when the
// first ends the text): "-" and "+" are single steps, "--" and "++" fast ones, anything
// else no turn. The fast form is looked at first so that both forms can be told apart.
inline Turn ReadTurn(const char* direction) {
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
inline bool PlayTurn(Turn turn, const KnobSlots& slots) {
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

// True when the tail is a vertical-speed value token: a sign ('-' or '+') first.
inline bool IsVerticalSpeedToken(const char* tail) {
    return tail[0] == '-' || tail[0] == '+';
}

// A vertical-speed value token: the sign, three digits (the third unused), then a single
// step as the fifth character. Plays the step's slot; true when the slot was empty, with
// the value to set in *feetPerMinute: the sign applied to the first two digits times 100
// (at most 16500, within a signed word). False when played or without a valid step.
inline bool VerticalSpeedFallback(const char* tail, std::int32_t* feetPerMinute) {
    const char direction = strnlen(tail, kTailMax) == kTailMax ? tail[4] : '\0';
    const bool down = direction == '-';
    if (!down && direction != '+')
        return false;
    if (PlayKeyMapSlot(down ? kVerticalSpeedSlots.down : kVerticalSpeedSlots.up))
        return false;
    const std::int32_t magnitude = PanelNumber(tail + 1, 2) * 100;
    *feetPerMinute = tail[0] == '-' ? -magnitude : magnitude;
    return true;
}

// True when the tail begins with word.
inline bool TailStartsWith(const char* tail, const char* word) {
    return std::strncmp(tail, word, std::strlen(word)) == 0;
}

// True when the tail begins with three digits whose first character is within
// first..last: a knob's value, whatever follows it.
inline bool HasThreeDigitValue(const char* tail, char first, char last) {
    return tail[0] >= first && tail[0] <= last && strnlen(tail, kTailMax) >= 3;
}

// A three-digit knob token: the first digit's character within first..last, two more
// characters and a turn. Gives the turn, or Turn::None when the tail is no such token.
inline Turn ReadThreeDigitToken(const char* tail, char first, char last) {
    if (tail[0] < first || tail[0] > last || strnlen(tail, kTailMax) < 4)
        return Turn::None;
    return ReadTurn(tail + 3);
}

} // namespace tarvik_knob
