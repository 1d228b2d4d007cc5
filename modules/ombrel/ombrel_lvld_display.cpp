// KSV2_MCP_LVLD_763_FSUIPC's MCP display (ombrel_lvld_display.h).
//
// Text field 1 shows the vertical mode or, in modes 0 and 1 (no mode text, the ALT lamp),
// the pitch; text field 0 the lateral mode or, in modes 0 to 2, the bank. A field keeps its
// mode text until a pitch or bank different from its cache replaces it. Mode values come
// from the add-on: only 0 to 8 have a text, any other value is neither shown nor stored.
#include "ombrel_lvld_display.h"

#include "ombrel_attitude_fields.h"
#include "ombrel_lvld_state.h"
#include "reply_text.h"

#include <cstdint>

namespace {

constexpr std::int32_t kModeCount = 9;
constexpr std::int32_t kAltitudeHoldMode = 1; // pitch mode of the ALT lamp
constexpr std::int32_t kHeadingHoldMode = 1;  // roll mode of the HDG lamp

constexpr const char* kPitchModeTexts[kModeCount] = {"ALTOF",    "ALTON",    "DSP1 VS ",
                                                     "DSP1FLCH", "DSP1VNAV", "DSP1 GS ",
                                                     "DSP1 TO ", "DSP1 GA ", "DSP1FLRE"};
constexpr const char* kRollModeTexts[kModeCount] = {"HDGOF",    "HDGON",    "HDGOF",
                                                    "DSP0LNAV", "DSP0LOC ", "DSP0 BC ",
                                                    "DSP0 TO ", "DSP0 GA ", "DSP0ROLL"};

bool IsMode(std::int32_t mode) {
    return mode >= 0 && mode < kModeCount;
}

// A mode that changed and has a text: stored and shown. The lamp flag follows the hold
// mode's "ON" text.
bool AnswerMode(PanelRecord& record, std::int32_t mode, std::int32_t& cache,
                const char* const (&texts)[kModeCount], std::int32_t holdMode, bool& lamp) {
    if (mode == cache || !IsMode(mode))
        return false;
    cache = mode;
    if (mode == holdMode)
        lamp = true;
    ReplyFormat(record, "%s", texts[mode]);
    return true;
}

// The hold lamp goes off once the add-on has left the hold mode.
bool AnswerLampOff(PanelRecord& record, std::int32_t mode, std::int32_t holdMode, bool& lamp,
                   const char* offText) {
    if (mode == holdMode || !lamp)
        return false;
    lamp = false;
    ReplyFormat(record, "%s", offText);
    return true;
}

void ReplySpeed(PanelRecord& record, std::int32_t speed) {
    LvldMcp.speed = speed;
    ReplyFormat(record, "SPD%03d", static_cast<int>(speed));
}

// The speed window opening ("SPD" and the speed) or closing ("SPD---").
bool AnswerSpeedWindow(PanelRecord& record) {
    const std::int32_t open = OmbrelLvldData.speedWindowOpen;
    if (open == LvldMcp.speedWindowOpen)
        return false;
    LvldMcp.speedWindowOpen = open;
    if (open == 0)
        ReplyFormat(record, "SPD---");
    else
        ReplySpeed(record, OmbrelLvldData.mcpSpeed);
    return true;
}

bool AnswerSpeed(PanelRecord& record) {
    const std::int32_t speed = OmbrelLvldData.mcpSpeed;
    if (speed == LvldMcp.speed)
        return false;
    ReplySpeed(record, speed);
    return true;
}

} // namespace

void BuildLvldMcpDisplay(PanelRecord& record) {
    RecordClear(record);
    ReadLvldBlock();
    const std::int32_t pitchMode = OmbrelLvldData.pitchMode;
    const std::int32_t rollMode = OmbrelLvldData.rollMode;
    if (AnswerMode(record, pitchMode, LvldMcp.pitchMode, kPitchModeTexts, kAltitudeHoldMode,
                   LvldMcp.altitudeLamp) ||
        AnswerLampOff(record, pitchMode, kAltitudeHoldMode, LvldMcp.altitudeLamp, "ALTOF") ||
        AnswerMode(record, rollMode, LvldMcp.rollMode, kRollModeTexts, kHeadingHoldMode,
                   LvldMcp.headingLamp) ||
        AnswerLampOff(record, rollMode, kHeadingHoldMode, LvldMcp.headingLamp, "HDGOF") ||
        AnswerSpeedWindow(record) || AnswerSpeed(record))
        return;
    if ((pitchMode == 0 || pitchMode == 1) && AnswerPitchField(record))
        return;
    if (rollMode >= 0 && rollMode <= 2)
        AnswerBankField(record);
}
