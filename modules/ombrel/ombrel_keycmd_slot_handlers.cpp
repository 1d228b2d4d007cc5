// KSV2_MCP_KeyCmd's slot-only handlers (ombrel_keycmd_slot_handlers.h).
//
// Each tail is read as a fixed text of five characters (ReadMessageTail), so a short
// message reads zeros behind its end and nothing behind the record. The tests follow one
// another character by character: once a character has chosen a branch, a later one that
// does not fit ends the handler with no action.
#include "ombrel_keycmd_slot_handlers.h"

#include "ombrel_actions.h"
#include "ombrel_knob_steps.h"
#include "ombrel_state.h"
#include "reply_text.h"

namespace {

using namespace ombrel_knob;

// The knob's slots for "SEL+" and "SEL-" of a value window.
struct SelectSlots {
    int on;
    int off;
};
constexpr SelectSlots kSpeedSelectSlots{21, 84};
constexpr SelectSlots kHeadingSelectSlots{27, 85};
constexpr SelectSlots kAltitudeSelectSlots{32, 86};

// "SEL+" and "SEL-" of a value knob, the sign at sign: the slot when it has one; an empty
// slot makes the knob ignore its value messages ("SEL+") or take them again ("SEL-").
void SelectKnob(char sign, McpWindow knob, const SelectSlots& slots) {
    if (sign == '+') {
        if (!PlayKeyMapSlot(slots.on))
            KnobSelected[knob] = true;
    } else if (sign == '-') {
        if (!PlayKeyMapSlot(slots.off))
            KnobSelected[knob] = false;
    }
}

// A value message of a knob: c begins with its three digits, the step follows them. Plays
// nothing while the knob is selected.
void KnobValueStep(const char* c, McpWindow knob, const KnobSlots& slots) {
    if (!KnobSelected[knob])
        PlayKnobStep(ReadKnobStep(c + 3), slots);
}

// A two-way button whose sign is at sign: "+" plays onSlot, "-" offSlot.
void SwitchButton(char sign, int onSlot, int offSlot) {
    if (sign == '+')
        PlayKeyMapSlot(onSlot);
    else if (sign == '-')
        PlayKeyMapSlot(offSlot);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when c begins "SEL".
bool IsSelect(const char* c) {
    return c[0] == 'S' && c[1] == 'E' && c[2] == 'L';
}

} // namespace

void HandleKeyCmdAplCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    switch (c[0]) {
    case 'M': // "M", any character, "ST+" or "ST-": the autopilot master
        if (c[2] == 'S' && c[3] == 'T')
            SwitchButton(c[4], 16, 17);
        break;
    case 'V': // "VNAV"
        if (c[1] == 'N' && c[2] == 'A' && c[3] == 'V')
            PlayKeyMapSlot(7);
        break;
    case 'L':
        if (c[1] == 'N') { // "LNAV"
            if (c[2] == 'A' && c[3] == 'V')
                PlayKeyMapSlot(8);
        } else if (c[1] == 'O') { // "LOC"
            if (c[2] == 'C')
                PlayKeyMapSlot(9);
        }
        break;
    case 'A':
        if (c[1] == 'P') { // "APP"
            if (c[2] == 'P')
                PlayKeyMapSlot(10);
        } else if (c[1] == 'T') { // "AT+", "AT-": the autothrottle
            SwitchButton(c[2], 3, 4);
        }
        break;
    case 'T': // "TOGA", or "TOG" followed by anything else
        if (c[1] == 'O' && c[2] == 'G')
            PlayKeyMapSlot(c[3] == 'A' ? 1 : 2);
        break;
    case 'F': // "FD+", "FD-": the flight director
        if (c[1] == 'D')
            SwitchButton(c[2], 5, 6);
        break;
    case 'C':
        if (c[1] == 'M' && c[2] == 'D') { // "CMDA", "CMDB", "CMDC"
            if (c[3] >= 'A' && c[3] <= 'C')
                PlayKeyMapSlot(11 + (c[3] - 'A'));
        } else if (c[1] == 'W' && c[2] == 'S') { // "CWSA", "CWSB"
            if (c[3] == 'A' || c[3] == 'B')
                PlayKeyMapSlot(14 + (c[3] - 'A'));
        }
        break;
    default:
        break;
    }
    tail[0] = '\0';
}

void HandleKeyCmdCtlCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // "BN0" to "BN7": slot 65 plus the digit.
    if (c[0] == 'B' && c[1] == 'N' && c[2] >= '0' && c[2] <= '7')
        PlayKeyMapSlot(65 + (c[2] - '0'));
    tail[0] = '\0';
}

void HandleKeyCmdMinCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsSelect(c))
        PlayKeyMapSlot(40);
    else
        SwitchButton(c[0], 41, 42);
    tail[0] = '\0';
}

void HandleKeyCmdBarCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // No fast slot: "++" and "--" play the single-step slot.
    if (IsSelect(c))
        PlayKeyMapSlot(43);
    else
        SwitchButton(c[0], 44, 45);
    tail[0] = '\0';
}

void HandleKeyCmdObsCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    const KnobStep step = ReadKnobStep(c);
    if (step != KnobStep::None)
        PlayKnobStep(step, kCourseSlots);
    else if (IsSelect(c)) // "SEL+", "SEL-"
        SwitchButton(c[3], 18, 83);
    tail[0] = '\0';
}

void HandleKeyCmdSpdCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsDigit(c[0])) {
        KnobValueStep(c, kSpeedWindow, kSpeedSlots);
    } else if (IsSelect(c)) {
        SelectKnob(c[3], kSpeedWindow, kSpeedSelectSlots);
    } else if (c[0] == 'S') {
        if (c[1] == 'P' && c[2] == 'D') // "SPD": speed hold
            PlayKeyMapSlot(25);
    } else if (c[0] == 'N') {
        if (c[1] == '1') // "N1"
            PlayKeyMapSlot(24);
    } else if (c[0] == 'L') {
        if (c[1] == 'V' && c[2] == 'L') // "LVL" and anything behind it: the wing leveller
            PlayKeyMapSlot(26);
    }
    tail[0] = '\0';
}

void HandleKeyCmdHdgCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (c[0] >= '0' && c[0] <= '3') {
        KnobValueStep(c, kHeadingWindow, kHeadingSlots);
    } else if (IsSelect(c)) {
        SelectKnob(c[3], kHeadingWindow, kHeadingSelectSlots);
    } else if (c[0] == 'H') {
        if (c[1] == 'D') { // "HDG"
            if (c[2] == 'G')
                PlayKeyMapSlot(30);
        } else if (c[1] == 'L') { // "HLD", and nothing behind it
            if (c[2] == 'D' && c[3] == '\0')
                PlayKeyMapSlot(31);
        }
    }
    tail[0] = '\0';
}

void HandleKeyCmdAltCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsDigit(c[0])) {
        KnobValueStep(c, kAltitudeWindow, kAltitudeSlots);
    } else if (IsSelect(c)) {
        SelectKnob(c[3], kAltitudeWindow, kAltitudeSelectSlots);
    } else if (c[0] == 'H') {
        if (c[1] == 'L' && c[2] == 'D') // "HLD"
            PlayKeyMapSlot(35);
    }
    tail[0] = '\0';
}

void HandleKeyCmdVvsCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // No fast slots: only the first sign counts, so "--" and "++" are single steps.
    if (c[0] == '-' || c[0] == '+')
        SwitchButton(c[0], 37, 38);
    else if (IsSelect(c)) // "SEL+", "SEL-"
        SwitchButton(c[3], 36, 87);
    else if (c[0] == 'H' && c[1] == 'L' && c[2] == 'D') // "HLD"
        PlayKeyMapSlot(39);
    tail[0] = '\0';
}
