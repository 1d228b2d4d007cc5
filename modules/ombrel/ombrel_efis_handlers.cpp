// The Ombrel EFIS and user-control handlers (ombrel_ap_handlers.h): minimums ("MIN"),
// barometer ("BAR"), the map's mode and range ("NDM", "NDR"), the EFIS buttons ("EFI") and
// the eight user-control buttons ("CTL").
//
// As for the MCP handlers (ombrel_ap_handlers.cpp), each tail is read as a fixed text of
// five characters and tested character by character; a branch whose later character does
// not fit ends the handler with no action.
#include "ombrel_ap_handlers.h"

#include "ombrel_actions.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"

#include <cstdint>

namespace {

constexpr std::uint16_t kBarometerOffset = 0x0330;   // 2 bytes, millibars * 16
constexpr std::uint16_t kUserButton5Offset = 0x2F80; // 1 byte, written 0

constexpr std::uint32_t kMinimumsUpControl = 66321;
constexpr std::uint32_t kMinimumsDownControl = 66322;
constexpr std::uint32_t kBarometricControl = 65584; // altimeter set to the local pressure

// The user-control buttons' simulator controls; 0 for "BN5", which writes its offset
// instead.
constexpr std::uint32_t kUserButtonControls[8] = {66079, 65700, 66080, 65759,
                                                  65758, 0,     66299, 66298};
constexpr int kUserButtonFirstSlot = 65;
constexpr int kUserButtonWithWrite = 5;

void PlayElseControl(int slot, std::uint32_t control) {
    if (!PlayKeyMapSlot(slot))
        SendSimControl(control);
}

// True when c begins "SEL".
bool IsSelect(const char* c) {
    return c[0] == 'S' && c[1] == 'E' && c[2] == 'L';
}

// "SEL", "+" and "-" of a knob with slots only.
void SelectOrStep(const char* c, int selectSlot, int upSlot, int downSlot) {
    if (IsSelect(c))
        PlayKeyMapSlot(selectSlot);
    else if (c[0] == '+')
        PlayKeyMapSlot(upSlot);
    else if (c[0] == '-')
        PlayKeyMapSlot(downSlot);
}

// Turns the barometer by steps sixteenths of a millibar; the 16-bit value wraps. A failed
// read leaves the request's last value, which the step then counts from.
void TurnBarometer(std::int32_t steps) {
    SimRead(SimRequest, kBarometerOffset, 2);
    const std::int32_t value = SimRequestU16(SimRequest) + steps;
    const std::uint16_t word =
        static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFF);
    SimWrite(SimRequest, kBarometerOffset, 2, &word);
}

} // namespace

void HandleMinCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // The minimums knob has no fast steps: "++" and "--" are single steps.
    if (IsSelect(c))
        PlayKeyMapSlot(40);
    else if (c[0] == '+')
        PlayElseControl(41, kMinimumsUpControl);
    else if (c[0] == '-')
        PlayElseControl(42, kMinimumsDownControl);
    tail[0] = '\0';
}

void HandleBarCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // No fast slot: a doubled sign plays the single-step slot and only makes the fallback's
    // step 10 instead of 1.
    if (IsSelect(c)) {
        PlayElseControl(43, kBarometricControl);
    } else if (c[0] == '+' || c[0] == '-') {
        const bool up = c[0] == '+';
        if (!PlayKeyMapSlot(up ? 44 : 45)) {
            const std::int32_t size = c[1] == c[0] ? 10 : 1;
            TurnBarometer(up ? size : -size);
        }
    }
    tail[0] = '\0';
}

void HandleNdmCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    SelectOrStep(t.c, 52, 51, 50);
    tail[0] = '\0';
}

void HandleNdrCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    SelectOrStep(t.c, 53, 57, 56);
    tail[0] = '\0';
}

void HandleEfiCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    int slot = 0; // 0: no button
    switch (c[0]) {
    case 'F': // "FPV"
        if (c[1] == 'P' && c[2] == 'V')
            slot = 46;
        break;
    case 'M': // "MTR"
        if (c[1] == 'T' && c[2] == 'R')
            slot = 47;
        break;
    case 'V': // "VO", any character, "1" or "2"
        if (c[1] == 'O')
            slot = c[3] == '1' ? 48 : c[3] == '2' ? 54 : 0;
        break;
    case 'A':
        if (c[1] == 'D') // "AD", any character, "1" or "2"
            slot = c[3] == '1' ? 49 : c[3] == '2' ? 55 : 0;
        else if (c[2] == 'P' && c[3] == 'T') // "A", any character other than "D", "PT"
            slot = 61;
        break;
    case 'W':
        if (c[1] == 'X') // "WX"
            slot = 58;
        else if (c[1] == 'P' && c[2] == 'T') // "WPT"
            slot = 60;
        break;
    case 'S': // "STA"
        if (c[1] == 'T' && c[2] == 'A')
            slot = 59;
        break;
    case 'D': // "DAT"
        if (c[1] == 'A' && c[2] == 'T')
            slot = 62;
        break;
    case 'P': // "POS"
        if (c[1] == 'O' && c[2] == 'S')
            slot = 63;
        break;
    case 'T': // "TER"
        if (c[1] == 'E' && c[2] == 'R')
            slot = 64;
        break;
    default:
        break;
    }
    if (slot != 0)
        PlayKeyMapSlot(slot);
    tail[0] = '\0';
}

void HandleCtlCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // "BN0" to "BN7": slot 65 plus the digit.
    if (c[0] == 'B' && c[1] == 'N' && c[2] >= '0' && c[2] <= '7') {
        const int button = c[2] - '0';
        if (!PlayKeyMapSlot(kUserButtonFirstSlot + button)) {
            if (button == kUserButtonWithWrite) {
                const std::uint8_t zero = 0;
                SimWrite(SimRequest, kUserButton5Offset, 1, &zero);
            } else {
                SendSimControl(kUserButtonControls[button]);
            }
        }
    }
    tail[0] = '\0';
}
