// KSV2_MCP_LVLD_763_FSUIPC's EFIS, user-control and NAV handlers (ombrel_lvld_handlers.h):
// minimums ("MIN"), the map's mode and range ("NDM", "NDR"), the EFIS buttons ("EFI"), the
// eight user-control buttons ("CTL") and the NAV radios ("NAV").
//
// As for the MCP handlers, each tail is read as a fixed text of five characters and tested
// character by character; a branch whose later character does not fit ends the handler with
// no action. The map's mode and range and the autobrake step from the add-on's record: the
// new value is sent (and kept in the record until the next read).
#include "ombrel_lvld_handlers.h"

#include "lvld.h"
#include "lvld_link.h"
#include "ombrel_actions.h"
#include "ombrel_lvld_state.h"
#include "ombrel_radio.h"
#include "reply_text.h"

#include <cstdint>

namespace {

constexpr int kCommandRangeFirst = 46; // range step 0; 46 + the step up to 51
constexpr int kCommandModeBase = 52;   // "NDR" "SEL"; 52 + the mode 1 to 6 for the modes
constexpr int kCommandMap = 60;        // 60 stations, 61 airports, 62 route, 63 waypoints
constexpr int kCommandMinimumsDown = 93;
constexpr int kCommandMinimumsUp = 94;
constexpr int kCommandVorLeft = 95;  // value 1 VOR, 0 ADF
constexpr int kCommandVorRight = 96; // value 1 VOR, 0 ADF
constexpr int kCommandFpvMtrs = 315; // value 0 off, 1 flight path vector, 2 metres
constexpr int kCommandAutobrake = 500;
constexpr int kCommandUserSwitch = 507; // "BN0" 1, "BN1" 0, "BN2" -1

constexpr std::uint32_t kFlapsUpControl = 65759;   // "BN3", as the default module
constexpr std::uint32_t kFlapsDownControl = 65758; // "BN4"

// The range and the mode of the add-on's map: the steps their commands name.
constexpr std::int32_t kRangeLowest = 0;
constexpr std::int32_t kRangeHighest = 5;
constexpr std::int32_t kModeLowest = 1;
constexpr std::int32_t kModeHighest = 6;
constexpr std::int32_t kAutobrakeHighest = 7;

constexpr int kUserButtonFirstSlot = 65;

// True when c begins "SEL".
bool IsSelect(const char* c) {
    return c[0] == 'S' && c[1] == 'E' && c[2] == 'L';
}

// value brought into lowest to highest.
std::int32_t Clamp(std::int32_t value, std::int32_t lowest, std::int32_t highest) {
    return value < lowest ? lowest : value > highest ? highest : value;
}

// One step of a map knob from the add-on's value: "+" raises it below highest, "-" lowers
// it above lowest; the result is sent as base + value, also when it stayed at a limit. A
// value the add-on gave outside its range is taken at the nearest limit, so the command is
// always one of the knob's own.
void StepMapKnob(char sign, std::int32_t& value, std::int32_t lowest, std::int32_t highest,
                 int base) {
    if (sign == '+' && value < highest)
        ++value;
    else if (sign == '-' && value > lowest)
        --value;
    value = Clamp(value, lowest, highest);
    SendLVLDCommand(base + value, 0);
}

// "1 minus bit" of the record's map options: 0 while the option is shown, 1 to show it.
int MapOptionToggle(std::uint32_t bit) {
    return (OmbrelLvldData.efisMapOptions & bit) != 0 ? 0 : 1;
}

// The EFIS buttons with a command; 0 for none.
enum class EfiButton { None, Fpv, Mtr, Vor1, Adf1, Vor2, Adf2, Wx, Sta, Wpt, Apt, Dat, Pos, Ter };

// Tested in the default module's order; "AD" followed by anything but "1" or "2" is no
// button.
EfiButton ReadEfiButton(const char* c) {
    switch (c[0]) {
    case 'F':
        return c[1] == 'P' && c[2] == 'V' ? EfiButton::Fpv : EfiButton::None;
    case 'M':
        return c[1] == 'T' && c[2] == 'R' ? EfiButton::Mtr : EfiButton::None;
    case 'V':
        if (c[1] != 'O')
            return EfiButton::None;
        return c[3] == '1' ? EfiButton::Vor1 : c[3] == '2' ? EfiButton::Vor2 : EfiButton::None;
    case 'A':
        if (c[1] == 'D')
            return c[3] == '1' ? EfiButton::Adf1 : c[3] == '2' ? EfiButton::Adf2 : EfiButton::None;
        return c[2] == 'P' && c[3] == 'T' ? EfiButton::Apt : EfiButton::None;
    case 'W':
        if (c[1] == 'X')
            return EfiButton::Wx;
        return c[1] == 'P' && c[2] == 'T' ? EfiButton::Wpt : EfiButton::None;
    case 'S':
        return c[1] == 'T' && c[2] == 'A' ? EfiButton::Sta : EfiButton::None;
    case 'D':
        return c[1] == 'A' && c[2] == 'T' ? EfiButton::Dat : EfiButton::None;
    case 'P':
        return c[1] == 'O' && c[2] == 'S' ? EfiButton::Pos : EfiButton::None;
    case 'T':
        return c[1] == 'E' && c[2] == 'R' ? EfiButton::Ter : EfiButton::None;
    default:
        return EfiButton::None;
    }
}

// The flight-path-vector and metres buttons switch their display off when it is on, else
// to themselves.
void SendFpvMtrs(std::int32_t own) {
    ReadLvldBlock();
    SendLVLDCommand(kCommandFpvMtrs, OmbrelLvldData.fpvMtrsState == own ? 0 : own);
}

void SendMapOption(int offset, std::uint32_t bit) {
    ReadLvldBlock();
    SendLVLDCommand(kCommandMap + offset, MapOptionToggle(bit));
}

} // namespace

void HandleLvldMinCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsSelect(c))
        PlayKeyMapSlot(40);
    else if (c[0] == '+')
        SendLVLDCommand(kCommandMinimumsUp, 0);
    else if (c[0] == '-')
        SendLVLDCommand(kCommandMinimumsDown, 0);
    tail[0] = '\0';
}

void HandleLvldNdmCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsSelect(c)) {
        PlayKeyMapSlot(52);
    } else if (c[0] == '+' || c[0] == '-') {
        ReadLvldBlock();
        StepMapKnob(c[0], OmbrelLvldData.ndMode, kModeLowest, kModeHighest, kCommandModeBase);
    }
    tail[0] = '\0';
}

void HandleLvldNdrCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    if (IsSelect(c)) {
        SendLVLDCommand(kCommandModeBase, 0);
    } else if (c[0] == '+' || c[0] == '-') {
        ReadLvldBlock();
        StepMapKnob(c[0], OmbrelLvldData.ndRange, kRangeLowest, kRangeHighest, kCommandRangeFirst);
    }
    tail[0] = '\0';
}

void HandleLvldEfiCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    switch (ReadEfiButton(t.c)) {
    case EfiButton::Fpv:
        SendFpvMtrs(1);
        break;
    case EfiButton::Mtr:
        SendFpvMtrs(2);
        break;
    case EfiButton::Vor1:
        SendLVLDCommand(kCommandVorLeft, 1);
        break;
    case EfiButton::Adf1:
        SendLVLDCommand(kCommandVorLeft, 0);
        break;
    case EfiButton::Vor2:
        SendLVLDCommand(kCommandVorRight, 1);
        break;
    case EfiButton::Adf2:
        SendLVLDCommand(kCommandVorRight, 0);
        break;
    case EfiButton::Wx:
        PlayKeyMapSlot(58);
        break;
    case EfiButton::Sta:
        SendMapOption(0, 8);
        break;
    case EfiButton::Wpt:
        SendMapOption(3, 1);
        break;
    case EfiButton::Apt:
        SendMapOption(1, 4);
        break;
    case EfiButton::Dat:
        SendMapOption(2, 2);
        break;
    case EfiButton::Pos:
        PlayKeyMapSlot(63);
        break;
    case EfiButton::Ter:
        PlayKeyMapSlot(64);
        break;
    case EfiButton::None:
        break;
    }
    tail[0] = '\0';
}

void HandleLvldCtlCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const char* c = t.c;
    // "BN0" to "BN7": slot 65 plus the digit, else the button's action.
    if (c[0] == 'B' && c[1] == 'N' && c[2] >= '0' && c[2] <= '7') {
        const int button = c[2] - '0';
        if (!PlayKeyMapSlot(kUserButtonFirstSlot + button)) {
            std::int32_t& autobrake = OmbrelLvldData.autobrakeSetting;
            switch (button) {
            case 0:
            case 1:
            case 2:
                SendLVLDCommand(kCommandUserSwitch, 1 - button);
                break;
            case 3:
                SendSimControl(kFlapsUpControl);
                break;
            case 4:
                SendSimControl(kFlapsDownControl);
                break;
            case 5:
                SendLVLDCommand(kCommandAutobrake, 0);
                break;
            case 6: // one step down, none below 0
                ReadLvldBlock();
                if (autobrake > 0)
                    SendLVLDCommand(kCommandAutobrake, --autobrake);
                break;
            default: // "BN7": one step up, none above 7
                ReadLvldBlock();
                if (autobrake < kAutobrakeHighest)
                    SendLVLDCommand(kCommandAutobrake, ++autobrake);
                break;
            }
        }
    }
    tail[0] = '\0';
}

void HandleLvldNavCommand(char* tail) {
    const MessageTail message = ReadMessageTail(tail);
    HandleOmbrelNavCommand(tail);
    TellLvldNavFrequency(message);
}
