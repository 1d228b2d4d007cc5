// KSV2_MCP_LVLD_763_FSUIPC's MCP handlers (ombrel_lvld_handlers.h): the autopilot buttons
// ("APL") and the course, speed, heading, altitude and vertical-speed knobs ("OBS", "SPD",
// "HDG", "ALT", "VVS").
//
// Each tail is read as a fixed text of five characters (ReadMessageTail) and tested
// character by character as in the default module's handlers: once a character has chosen
// a branch, a later one that does not fit ends the handler with no action. Knob values are
// three panel digits, each its low four bits, handed to the add-on as they are (at most
// 1065 knots, 465 degrees, 106500 feet).
#include "ombrel_lvld_handlers.h"

#include "lvld.h"
#include "ombrel_actions.h"
#include "ombrel_lvld_state.h"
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
constexpr std::int32_t kVerticalSpeedStep = 100;

void PlayElseCommand(int slot, int command, int value) {
    if (!PlayKeyMapSlot(slot))
        SendLVLDCommand(command, value);
}

// A two-way button whose sign is at sign: "+" plays onSlot, else sends (command, onValue);
// "-" plays offSlot, else sends (command, offValue); anything else does nothing.
void SignButton(char sign, int onSlot, int offSlot, int command, int onValue, int offValue) {
    if (sign == '+')
        PlayElseCommand(onSlot, command, onValue);
    else if (sign == '-')
        PlayElseCommand(offSlot, command, offValue);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when c begins "SEL".
bool IsSelect(const char* c) {
    return c[0] == 'S' && c[1] == 'E' && c[2] == 'L';
}

// value into the 32 bits the add-on's command takes, its nearest end beyond them.
int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// One course-knob message at c: "-" slot 20, "--" slot 74 then ten times slot 20, "+"
// slot 19, "++" slot 73 then ten times slot 19. True when c is a step; stepBy then holds
// the fallback's step (0: a slot played).
bool PlayCourseStep(const char* c, std::int32_t& stepBy) {
    const bool down = c[0] == '-';
    if (!down && c[0] != '+')
        return false;
    const bool fast = c[1] == c[0];
    const int slot = down ? 20 : 19;
    const int fastSlot = down ? 74 : 73;
    const bool played =
        fast ? PlayKeyMapSlot(fastSlot) || PlayKeyMapSlotRepeat(slot) : PlayKeyMapSlot(slot);
    const std::int32_t size = fast ? 10 : 1;
    stepBy = played ? 0 : (down ? -size : size);
    return true;
}

} // namespace

void HandleLvldAplCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    switch (c[0]) {
    case 'M': // "M", any character, "ST+" or "ST-"
        if (c[2] == 'S' && c[3] == 'T')
            SignButton(c[4], 16, 17, kCommandDisengage, 0, 1);
        break;
    case 'V': // "VNAV"
        if (c[1] == 'N' && c[2] == 'A' && c[3] == 'V')
            PlayElseCommand(7, kCommandVnav, 0);
        break;
    case 'L':
        if (c[1] == 'N') { // "LNAV"
            if (c[2] == 'A' && c[3] == 'V')
                PlayElseCommand(8, kCommandLnav, 0);
        } else if (c[1] == 'O') { // "LOC"
            if (c[2] == 'C')
                PlayElseCommand(9, kCommandLoc, 0);
        }
        break;
    case 'A':
        if (c[1] == 'P') { // "APP"
            if (c[2] == 'P')
                PlayElseCommand(10, kCommandApproach, 0);
        } else if (c[1] == 'T') { // "AT+", "AT-"
            SignButton(c[2], 3, 4, kCommandAutothrottle, 1, 0);
        }
        break;
    case 'T': // "TOGA", or "TOG" followed by anything else
        if (c[1] == 'O' && c[2] == 'G') {
            if (c[3] == 'A')
                PlayElseCommand(1, kCommandToga, 0);
            else
                PlayElseCommand(2, kCommandTog, 0);
        }
        break;
    case 'F': // "FD+", "FD-"
        if (c[1] == 'D')
            SignButton(c[2], 5, 6, kCommandFlightDirector, 1, 0);
        break;
    case 'C':
        if (c[1] == 'M' && c[2] == 'D') { // "CMDA", "CMDB", "CMDC"
            if (c[3] == 'A')
                PlayElseCommand(11, kCommandCmdA, 0);
            else if (c[3] == 'B')
                PlayElseCommand(12, kCommandCmdB, 0);
            else if (c[3] == 'C')
                PlayElseCommand(13, kCommandCmdC, 0);
        } else if (c[1] == 'W' && c[2] == 'S') { // "CWSA" with its sign, "CWSB"
            if (c[3] == 'A')
                PlayElseCommand(14, kCommandCwsA, c[4] == '+' ? 1 : 0);
            else if (c[3] == 'B')
                PlayElseCommand(15, kCommandCwsB, 0);
        }
        break;
    default:
        break;
    }
    tail[0] = '\0';
}

void HandleLvldObsCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    std::int32_t stepBy = 0;
    if (PlayCourseStep(c, stepBy)) {
        // The module keeps the course itself: the add-on's is not read back.
        if (stepBy != 0) {
            LvldCourse =
                ((LvldCourse + stepBy) % kDegreesPerTurn + kDegreesPerTurn) % kDegreesPerTurn;
            SendLVLDCommand(kCommandSetCourse, LvldCourse);
        }
    } else if (IsSelect(c) && c[3] != '\0') { // "SEL" and any character: the selector
        ReadLvldBlock();
        if (OmbrelLvldData.courseSelector == 1)
            SendLVLDCommand(kCommandCourseSelector, 0);
        else if (OmbrelLvldData.courseSelector == 2)
            SendLVLDCommand(kCommandCourseSelector, 1);
    }
    tail[0] = '\0';
}

void HandleLvldSpdCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsDigit(c[0])) {
        // The value goes out at once, whatever follows the digits and whatever the knob's
        // select flag; the panel shows it already, so the next poll leaves the MCP alone.
        WindowResendMark[kSpeedWindow] = true;
        const std::int32_t knots = PanelNumber(c, 3);
        SendLVLDCommand(kCommandSetSpeed, knots);
        LvldMcp.speed = knots;
        SkipNextPanelDisplay = true;
    } else if (IsSelect(c)) {
        SendLVLDCommand(kCommandSpeedSelect, 0);
    } else if (c[0] == 'S') {
        if (c[1] == 'P' && c[2] == 'D') // "SPD"
            SendLVLDCommand(kCommandSpeedHold, 0);
    } else if (c[0] == 'N') {
        if (c[1] == '1') // "N1"
            SendLVLDCommand(kCommandN1, 0);
    } else if (c[0] == 'L') {
        if (c[1] == 'V' && c[2] == 'L') // "LVL"
            SendLVLDCommand(kCommandLevelChange, 0);
    }
    tail[0] = '\0';
}

void HandleLvldHdgCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (c[0] >= '0' && c[0] <= '3') {
        WindowResendMark[kHeadingWindow] = true;
        SendLVLDCommand(kCommandSetHeading, PanelNumber(c, 3));
    } else if (IsSelect(c)) {
        SendLVLDCommand(kCommandHeadingSelect, 0);
    } else if (c[0] == 'H') {
        if (c[1] == 'D') { // "HDG"
            if (c[2] == 'G')
                SendLVLDCommand(kCommandHeadingSelect, 0);
        } else if (c[1] == 'L') { // "HLD"
            if (c[2] == 'D')
                SendLVLDCommand(kCommandHeadingHold, 0);
        }
    }
    tail[0] = '\0';
}

void HandleLvldAltCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsDigit(c[0])) {
        WindowResendMark[kAltitudeWindow] = true;
        SendLVLDCommand(kCommandSetAltitude, PanelNumber(c, 3) * 100);
    } else if (IsSelect(c)) {
        SendLVLDCommand(kCommandAltitudeHold, 0);
    } else if (c[0] == 'H') {
        if (c[1] == 'L' && c[2] == 'D') // "HLD"
            SendLVLDCommand(kCommandAltitudeHold, 0);
    }
    tail[0] = '\0';
}

void HandleLvldVvsCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // Every message reads the record first. Only the first sign counts: "--" and "++" are
    // single steps. The add-on's value is any 32-bit number: the step is taken in 64 bits
    // and sent at the nearest end of the range rather than wrapped.
    ReadLvldBlock();
    const std::int64_t feetPerMinute = OmbrelLvldData.mcpVerticalSpeed;
    if (c[0] == '-') {
        PlayElseCommand(38, kCommandSetVerticalSpeed,
                        ClampToInt(feetPerMinute - kVerticalSpeedStep));
    } else if (c[0] == '+') {
        PlayElseCommand(37, kCommandSetVerticalSpeed,
                        ClampToInt(feetPerMinute + kVerticalSpeedStep));
    } else if (IsSelect(c)) { // "SEL+", "SEL-": slots only
        if (c[3] == '+')
            PlayKeyMapSlot(36);
        else if (c[3] == '-')
            PlayKeyMapSlot(87);
    } else if (c[0] == 'H') {
        if (c[1] == 'L' && c[2] == 'D') // "HLD"
            SendLVLDCommand(kCommandVerticalSpeedHold, 0);
    }
    tail[0] = '\0';
}
