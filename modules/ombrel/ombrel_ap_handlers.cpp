// The Ombrel MCP handlers (ombrel_ap_handlers.h): the autopilot buttons ("APL") and the
// course, speed, heading, altitude and vertical-speed knobs ("OBS", "SPD", "HDG", "ALT",
// "VVS"). The EFIS and user-control handlers are in ombrel_efis_handlers.cpp.
//
// Each handler reads its tail as a fixed text of five characters (ReadMessageTail), so a
// short message reads zeros behind its end and nothing behind the record. The tests follow
// one another character by character: once a character has chosen a branch, a later one
// that does not fit ends the handler with no action.
//
// Knob values come as three panel digits, each its low four bits (0 to 15), so a value can
// exceed what its offset holds: values are computed in a wide integer and written with
// their low bits, a defined wrap-around.
#include "ombrel_ap_handlers.h"

#include "ombrel_actions.h"
#include "ombrel_knob_steps.h"
#include "ombrel_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"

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
constexpr std::uint16_t kApHeadingOffset = 0x07CC;       // 2 bytes, degrees * 65535 / 360
constexpr std::uint16_t kApAltitudeOffset = 0x07D4;      // 4 bytes, metres * 65536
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

// The simulator version whose autopilot heading runs one degree behind.
constexpr std::uint16_t kHeadingOffByOneSimVersion = 7;

constexpr double kFeetPerMetre = 3.28084;
constexpr int kDegreesPerTurn = 360;

using namespace ombrel_knob;

// The low 16 bits of value: what a 2-byte write of it holds.
std::uint16_t Low16(std::int64_t value) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFF);
}

void WriteSwitch(std::uint16_t offset, bool on) {
    const std::uint32_t value = on ? 1 : 0;
    SimWrite(SimRequest, offset, 4, &value);
}

void PlayElseControl(int slot, std::uint32_t control) {
    if (!PlayKeyMapSlot(slot))
        SendSimControl(control);
}

void PlayElseSwitch(int slot, std::uint16_t offset, bool on) {
    if (!PlayKeyMapSlot(slot))
        WriteSwitch(offset, on);
}

// A two-way switch button whose sign is at sign: "+" plays onSlot, else switches on; "-"
// plays offSlot, else switches off; anything else does nothing.
void SwitchButton(char sign, int onSlot, int offSlot, std::uint16_t offset) {
    if (sign == '+')
        PlayElseSwitch(onSlot, offset, true);
    else if (sign == '-')
        PlayElseSwitch(offSlot, offset, false);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The knob's slots for "SEL+" and "SEL-" of a value window.
struct SelectSlots {
    int on;
    int off;
};
constexpr SelectSlots kSpeedSelectSlots{21, 84};
constexpr SelectSlots kHeadingSelectSlots{27, 85};
constexpr SelectSlots kAltitudeSelectSlots{32, 86};

// Sets window's cache to its unsent value, so that the next poll shows the value again.
void MarkWindowUnsent(McpWindow window) {
    switch (window) {
    case kSpeedWindow:
        McpCaches.speed = kSpeedUnsent;
        break;
    case kHeadingWindow:
        McpCaches.heading = kHeadingUnsent;
        break;
    case kAltitudeWindow:
        McpCaches.altitude = kAltitudeUnsent;
        break;
    }
}

// "SEL+" and "SEL-" of a value knob, the sign at sign. A played slot hands the window to the
// simulator's own knob: "SEL+" hides the window's value from the poll, "SEL-" shows it again
// at the next poll. An empty slot instead makes the knob ignore its value messages ("SEL+")
// or take them again ("SEL-").
void SelectWindow(char sign, McpWindow window, const SelectSlots& slots) {
    if (sign == '+') {
        if (PlayKeyMapSlot(slots.on))
            WindowSuppressed[window] = true;
        else
            KnobSelected[window] = true;
    } else if (sign == '-') {
        if (PlayKeyMapSlot(slots.off)) {
            WindowSuppressed[window] = false;
            MarkWindowUnsent(window);
        } else {
            KnobSelected[window] = false;
        }
    }
}

// True when c begins "SEL".
bool IsSelect(const char* c) {
    return c[0] == 'S' && c[1] == 'E' && c[2] == 'L';
}

// The value step of a knob: c begins with its three digits. Marks the window for a re-send
// first, then, unless the knob is selected, reads the step behind the digits and plays it.
// True when the step came with an empty slot: the caller then writes the value.
bool KnobValueStepNeedsWrite(const char* c, McpWindow window, const KnobSlots& slots) {
    WindowResendMark[window] = true;
    if (KnobSelected[window])
        return false;
    const KnobStep step = ReadKnobStep(c + 3);
    return step != KnobStep::None && !PlayKnobStep(step, slots);
}

// The heading word: degrees * 65535 / 360 truncated, one degree more for the simulator
// version that needs it. Three panel digits reach 466 degrees, beyond the word: it keeps
// the low bits.
std::uint16_t HeadingWord(std::int32_t degrees) {
    const std::int64_t sent = SimVersion == kHeadingOffByOneSimVersion ? degrees + 1 : degrees;
    return Low16(sent * 65535 / kDegreesPerTurn);
}

// The altitude as metres * 65536, truncated; three panel digits reach 106500 feet, within
// 32 bits.
std::uint32_t AltitudeWord(std::int32_t feet) {
    return static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(TruncToInt64(feet / kFeetPerMetre * 65536.0)) & 0xFFFFFFFF);
}

} // namespace

void HandleAplCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    switch (c[0]) {
    case 'M': // "M", any character, "ST+" or "ST-": the autopilot master
        if (c[2] == 'S' && c[3] == 'T')
            SwitchButton(c[4], 16, 17, kApMasterOffset);
        break;
    case 'V': // "VNAV": navigation from the NAV radio
        if (c[1] == 'N' && c[2] == 'A' && c[3] == 'V')
            PlayElseSwitch(7, kApNavGpsOffset, false);
        break;
    case 'L':
        if (c[1] == 'N') { // "LNAV": navigation from the GPS
            if (c[2] == 'A' && c[3] == 'V')
                PlayElseSwitch(8, kApNavGpsOffset, true);
        } else if (c[1] == 'O') { // "LOC"
            if (c[2] == 'C')
                PlayElseControl(9, kLocHoldControl);
        }
        break;
    case 'A':
        if (c[1] == 'P') { // "APP"
            if (c[2] == 'P')
                PlayElseControl(10, kApproachHoldControl);
        } else if (c[1] == 'T') { // "AT+", "AT-": the autothrottle
            SwitchButton(c[2], 3, 4, kAutothrottleOffset);
        }
        break;
    case 'T': // "TOGA", or "TOG" followed by anything else
        if (c[1] == 'O' && c[2] == 'G') {
            if (c[3] == 'A')
                PlayElseControl(1, kTogaControl);
            else
                PlayElseControl(2, kTogControl);
        }
        break;
    case 'F': // "FD+", "FD-": the flight director
        if (c[1] == 'D')
            SwitchButton(c[2], 5, 6, kFlightDirectorOffset);
        break;
    case 'C':
        if (c[1] == 'M' && c[2] == 'D') { // "CMDA", "CMDB", "CMDC": slots only
            if (c[3] >= 'A' && c[3] <= 'C')
                PlayKeyMapSlot(11 + (c[3] - 'A'));
        } else if (c[1] == 'W' && c[2] == 'S') { // "CWSA", "CWSB": slots only
            if (c[3] == 'A' || c[3] == 'B')
                PlayKeyMapSlot(14 + (c[3] - 'A'));
        }
        break;
    default:
        break;
    }
    tail[0] = '\0';
}

void HandleObsCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // Every message reads the course first; a failed read leaves the request's last value,
    // which a step then counts from.
    SimRead(SimRequest, kNav1CourseOffset, 2);
    const std::int32_t course = SimRequestU16(SimRequest);

    const KnobStep step = ReadKnobStep(c);
    if (step != KnobStep::None) {
        if (!PlayKnobStep(step, kCourseSlots)) {
            const std::int32_t size = IsFast(step) ? 10 : 1;
            const std::int32_t turned = IsDown(step) ? course - size : course + size;
            // Into 0 to 359 whatever the simulator held, so a course out of range read
            // back comes into range too.
            const std::uint16_t wrapped = static_cast<std::uint16_t>(
                ((turned % kDegreesPerTurn) + kDegreesPerTurn) % kDegreesPerTurn);
            SimWrite(SimRequest, kNav1CourseOffset, 2, &wrapped);
        }
    } else if (IsSelect(c)) { // "SEL+", "SEL-": slots only
        if (c[3] == '+')
            PlayKeyMapSlot(18);
        else if (c[3] == '-')
            PlayKeyMapSlot(83);
    }
    tail[0] = '\0';
}

void HandleSpdCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsDigit(c[0])) {
        if (KnobValueStepNeedsWrite(c, kSpeedWindow, kSpeedSlots)) {
            // At most 9 * 100 + 15 * 10 + 15 knots: within the word. The panel shows the
            // value already, so the next poll leaves the MCP section alone.
            const std::uint16_t knots = static_cast<std::uint16_t>(PanelNumber(c, 3));
            SimWrite(SimRequest, kApSpeedOffset, 2, &knots);
            McpCaches.speed = knots;
            SkipNextPanelDisplay = true;
        }
    } else if (IsSelect(c)) {
        SelectWindow(c[3], kSpeedWindow, kSpeedSelectSlots);
    } else if (c[0] == 'S') {
        if (c[1] == 'P' && c[2] == 'D') // "SPD": speed hold
            PlayElseControl(25, kSpeedHoldControl);
    } else if (c[0] == 'N') {
        if (c[1] == '1') // "N1": slot only
            PlayKeyMapSlot(24);
    } else if (c[0] == 'L') {
        if (c[1] == 'V' && c[2] == 'L') // "LVL+", "LVL" and anything else: the wing leveller
            PlayElseSwitch(26, kApLevelOffset, c[3] == '+');
    }
    tail[0] = '\0';
}

void HandleHdgCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (c[0] >= '0' && c[0] <= '3') {
        // No cache update: the poll shows the heading as it reads it back.
        if (KnobValueStepNeedsWrite(c, kHeadingWindow, kHeadingSlots)) {
            const std::uint16_t word = HeadingWord(PanelNumber(c, 3));
            SimWrite(SimRequest, kApHeadingOffset, 2, &word);
        }
    } else if (IsSelect(c)) {
        SelectWindow(c[3], kHeadingWindow, kHeadingSelectSlots);
    } else if (c[0] == 'H') {
        if (c[1] == 'D') { // "HDG"
            if (c[2] == 'G')
                PlayElseControl(30, kHeadingSelectControl);
        } else if (c[1] == 'L') { // "HLD"
            if (c[2] == 'D')
                PlayElseControl(31, kHeadingHoldControl);
        }
    }
    tail[0] = '\0';
}

void HandleAltCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsDigit(c[0])) {
        // No cache update: the poll shows the altitude as it reads it back.
        if (KnobValueStepNeedsWrite(c, kAltitudeWindow, kAltitudeSlots)) {
            const std::uint32_t word = AltitudeWord(PanelNumber(c, 3) * 100);
            SimWrite(SimRequest, kApAltitudeOffset, 4, &word);
        }
    } else if (IsSelect(c)) {
        SelectWindow(c[3], kAltitudeWindow, kAltitudeSelectSlots);
    } else if (c[0] == 'H') {
        if (c[1] == 'L' && c[2] == 'D') // "HLD"
            PlayElseControl(35, kAltitudeHoldControl);
    }
    tail[0] = '\0';
}

void HandleVvsCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // Every message reads the vertical speed first; a failed read leaves the request's last
    // value, which a step then counts from. Only the first sign counts: "--" and "++" are
    // single steps of 100 feet per minute.
    SimRead(SimRequest, kApVerticalSpeedOffset, 2);
    const std::int32_t feetPerMinute = SimRequestU16(SimRequest);
    if (c[0] == '-' || c[0] == '+') {
        const bool down = c[0] == '-';
        if (!PlayKeyMapSlot(down ? 38 : 37)) {
            const std::uint16_t word = Low16(down ? feetPerMinute - 100 : feetPerMinute + 100);
            SimWrite(SimRequest, kApVerticalSpeedOffset, 2, &word);
        }
    } else if (IsSelect(c)) { // "SEL+", "SEL-": slots only
        if (c[3] == '+')
            PlayKeyMapSlot(36);
        else if (c[3] == '-')
            PlayKeyMapSlot(87);
    } else if (c[0] == 'H') {
        if (c[1] == 'L' && c[2] == 'D') // "HLD"
            PlayElseControl(39, kVerticalSpeedHoldControl);
    }
    tail[0] = '\0';
}
