// The Level-D FMA page, PageMode 5 (tarvik_lvld_display.h): the add-on's flight-mode
// annunciations in the panel's display fields.
//
// A mode that changed to a value without text is stored all the same and the page goes
// on to the next mode in the same poll.
#include "tarvik_lvld_display.h"

#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr char kFmaText[] = "S0000*THR *ALT *HDG *    *    *    *    *    ";
static_assert(sizeof kFmaText == 46, "the page text is 45 characters");

constexpr std::uint16_t kThrottleOffset = 0x088C; // 2 bytes, signed
constexpr std::int16_t kThrottleMaxBelow = 16220; // above it the panel shows "MAX"
constexpr std::int32_t kFlightLevelChangePitch = 3;

// The texts of each mode's values; null: no text.
constexpr const char* kAutothrottleTexts[] = {
    nullptr,    "DSP0A/T ", nullptr,    "DSP4 N1 ", "DSP4SPD ",
    "DSP4  FL", "DSP4  VN", "DSP4IDLE", "DSP4TOGA", "DSP4FAIL",
};
constexpr const char* kPitchTexts[] = {"DSP5    ", "DSP5HLD ", "DSP5V/S ", "DSP5CH  ", "DSP5AV  ",
                                       "DSP5 GS ", "DSP5 TO ", "DSP5 GA ", "DSP5FLRE"};
constexpr const char* kRollTexts[] = {"DSP6    ", "DSP6HLD ", "DSP6SEL ", "DSP6LNAV", "DSP6LOC ",
                                      "DSP6 BC ", "DSP6 TO ", "DSP6 GA ", "DSP6ROLL"};
constexpr const char* kEngageTexts[] = {"DSP7    ", "DSP7 DIS", nullptr, "DSP7 CMD"};
constexpr const char* kFlightDirectorTexts[] = {"DSP3    ", "DSP3 FD "};

// The text of value, null for a value without one (also any value beyond the table).
template <std::size_t N> const char* TextOf(const char* const (&texts)[N], std::int32_t value) {
    if (value < 0 || static_cast<std::size_t>(value) >= N)
        return nullptr;
    return texts[value];
}

// Stores a changed mode and answers its text; false (the page goes on) when it did not
// change or has no text.
bool AnswerMode(PanelRecord& record, std::int32_t mode, std::int32_t& cache, const char* text) {
    if (mode == cache)
        return false;
    cache = mode;
    if (text == nullptr)
        return false;
    ReplyFormat(record, "%s", text);
    return true;
}

// The throttle, only while the autothrottle neither holds a speed nor flies a level change.
bool AnswerThrottle(PanelRecord& record) {
    const std::int32_t autothrottle = LvldData.autothrottleMode;
    if ((autothrottle != 0 && autothrottle != 1) || LvldData.pitchMode == kFlightLevelChangePitch)
        return false;
    if (!SimRead(SimRequest, kThrottleOffset, 2))
        return false;
    const std::int16_t throttle = SimRequestS16(SimRequest);
    if (throttle == LvldFma.throttle)
        return false;
    LvldFma.throttle = throttle;
    if (throttle < 0)
        ReplyFormat(record, "DSP4REV ");
    else if (throttle > kThrottleMaxBelow)
        ReplyFormat(record, "DSP4MAX ");
    else
        ReplyFormat(record, "DSP4%02d%% ", throttle * 100 / 16384);
    return true;
}

const char* AutothrottleText() {
    if (LvldData.autothrottleMode == 0)
        return LvldData.pitchMode == kFlightLevelChangePitch ? "DSP4  FL" : "DSP0THR ";
    return TextOf(kAutothrottleTexts, LvldData.autothrottleMode);
}

} // namespace

void BuildLvldFmaDisplay(PanelRecord& record) {
    const LvldDataBlock& d = LvldData;
    if (StreamLvldPageText(record, kFmaText, LvldFma.text) || AnswerThrottle(record))
        return;
    if (AnswerMode(record, d.autothrottleMode, LvldFma.autothrottleMode, AutothrottleText()))
        return;
    if (AnswerMode(record, d.pitchMode, LvldFma.pitchMode, TextOf(kPitchTexts, d.pitchMode)))
        return;
    if (AnswerMode(record, d.rollMode, LvldFma.rollMode, TextOf(kRollTexts, d.rollMode)))
        return;
    if (AnswerMode(record, d.apEngageState, LvldFma.apEngageState,
                   TextOf(kEngageTexts, d.apEngageState)))
        return;
    AnswerMode(record, d.flightDirectorOn, LvldFma.flightDirector,
               TextOf(kFlightDirectorTexts, d.flightDirectorOn));
}
