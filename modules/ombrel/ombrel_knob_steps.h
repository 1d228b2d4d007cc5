// The Ombrel MCP knobs' steps and key-map slots, shared by the modules that play them: the
// FSUIPC handlers (with fallbacks behind empty slots) and the key-command module (slots
// only).
//
// A knob sends "+" or "-" for one step and the doubled sign for a fast one; a fast step
// plays its own fast slot, else the single-step slot ten times.
#pragma once

#include "ombrel_actions.h"

namespace ombrel_knob {

// A knob step: the sign for one step, the doubled sign for a fast one.
enum class KnobStep { None, Down, FastDown, Up, FastUp };

// The step at at[0] (at[1] must be readable: the tail's zero fill): "-" or "+" is one step,
// "--" or "++" a fast one; any other first character is no step.
inline KnobStep ReadKnobStep(const char* at) {
    if (at[0] == '-')
        return at[1] == '-' ? KnobStep::FastDown : KnobStep::Down;
    if (at[0] == '+')
        return at[1] == '+' ? KnobStep::FastUp : KnobStep::Up;
    return KnobStep::None;
}

inline bool IsFast(KnobStep step) {
    return step == KnobStep::FastDown || step == KnobStep::FastUp;
}

inline bool IsDown(KnobStep step) {
    return step == KnobStep::Down || step == KnobStep::FastDown;
}

// A knob's step slots.
struct KnobSlots {
    int down;
    int fastDown;
    int up;
    int fastUp;
};
constexpr KnobSlots kCourseSlots{20, 74, 19, 73};
constexpr KnobSlots kSpeedSlots{23, 76, 22, 75};
constexpr KnobSlots kHeadingSlots{29, 78, 28, 77};
constexpr KnobSlots kAltitudeSlots{34, 80, 33, 79};

// Plays step's slot; a fast step with an empty fast slot plays the single-step slot ten
// times instead. True when something was played; false for no step.
inline bool PlayKnobStep(KnobStep step, const KnobSlots& slots) {
    switch (step) {
    case KnobStep::Down:
        return PlayKeyMapSlot(slots.down);
    case KnobStep::FastDown:
        return PlayKeyMapSlot(slots.fastDown) || PlayKeyMapSlotRepeat(slots.down);
    case KnobStep::Up:
        return PlayKeyMapSlot(slots.up);
    case KnobStep::FastUp:
        return PlayKeyMapSlot(slots.fastUp) || PlayKeyMapSlotRepeat(slots.up);
    case KnobStep::None:
        break;
    }
    return false;
}

} // namespace ombrel_knob
