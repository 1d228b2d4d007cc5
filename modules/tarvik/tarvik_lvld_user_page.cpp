// The Level-D module's user page (tarvik_lvld_user_page.h).
#include "tarvik_lvld_user_page.h"

#include "lvld.h"
#include "reply_text.h"
#include "tarvik_actions.h"
#include "tarvik_knob_tokens.h"
#include "tarvik_lvld_state.h"
#include "tarvik_state.h"
#include "tarvik_user_page.h"

#include <cstdint>
#include <cstring>

namespace {

using tarvik_knob::TailStartsWith;

// The autopilot command of the first five user-page buttons when their slot is empty.
constexpr int kButtonCommands[] = {14, 15, 16, 9, 10};
constexpr int kButtonsWithCommand = sizeof kButtonCommands / sizeof kButtonCommands[0];

// The EFIS page's commands.
constexpr int kCommandFirstMapOption = 60; // 60 to 63: options 8, 4, 2, 1
constexpr int kCommandFirstRange = 46;     // 46 + range step
constexpr int kCommandFirstMode = 52;      // 52 + mode (1 to 6)
constexpr int kCommandButtonX = 52;
constexpr std::uint32_t kMapOptionBits[] = {8, 4, 2, 1};
constexpr std::int32_t kRangeFirst = 0;
constexpr std::int32_t kRangeLast = 5;
constexpr std::int32_t kModeFirst = 1;
constexpr std::int32_t kModeLast = 6;

// One knob step of value within first..last. A value outside them (the add-on's record
// holds no such step) is taken as the nearer end first, so the command always names a
// step of its own kind.
std::int32_t StepWithin(std::int32_t value, char sign, std::int32_t first, std::int32_t last) {
    value = value < first ? first : value > last ? last : value;
    if (sign == '+' && value < last)
        ++value;
    else if (sign == '-' && value > first)
        --value;
    return value;
}

void TurnEfisKnob(char sign) {
    if (sign != '+' && sign != '-')
        return;
    if (EfisRangeKnob) {
        LvldData.ndRange = StepWithin(LvldData.ndRange, sign, kRangeFirst, kRangeLast);
        SendLVLDCommand(kCommandFirstRange + LvldData.ndRange, 0);
    } else {
        LvldData.ndMode = StepWithin(LvldData.ndMode, sign, kModeFirst, kModeLast);
        SendLVLDCommand(kCommandFirstMode + LvldData.ndMode, 0);
    }
}

} // namespace

void HandleLvldUsrKeyCommand(char* tail, PanelRecord& record) {
    if (!TailStartsWith(tail, "BTN")) {
        HandleUsrKeyCommand(tail, record);
        return;
    }
    const int button = UserButtonIndex(tail[3]);
    const char sign = button >= 0 ? tail[4] : '\0';
    if (sign != '+' && sign != '-')
        return;
    const int downSlot = kUserFirstButtonSlot + 2 * button;
    if (PlayKeyMapSlot(sign == '+' ? downSlot + 1 : downSlot) || button >= kButtonsWithCommand)
        return;
    SendLVLDCommand(kButtonCommands[button], 0);
    // The button acted on the autopilot: the panel shows the FMA page.
    RecordSet(record, "FUNAPM0");
    PageMode = kPageApModesNoPanel;
}

void HandleUsrEfisCommand(char* tail, PanelRecord& record) {
    ReadLVLDData(&LvldData);
    if (TailStartsWith(tail, "CMD")) {
        EfisRangeKnob = !EfisRangeKnob;
        ReplyFormat(record, "%s", EfisRangeKnob ? "DSPS0300" : "DSPS1100");
    } else if (TailStartsWith(tail, "BTN")) {
        const int button = UserButtonIndex(tail[3]);
        if (button >= 0 && button < 4) {
            const bool on = (LvldData.efisMapOptions & kMapOptionBits[button]) != 0;
            SendLVLDCommand(kCommandFirstMapOption + button, on ? 0 : 1);
        } else if (tail[3] == 'X') {
            SendLVLDCommand(kCommandButtonX, 0);
        }
    } else if (TailStartsWith(tail, "ROT")) {
        TurnEfisKnob(tail[3]);
    }
}
