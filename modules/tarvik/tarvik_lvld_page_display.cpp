// The Level-D page display (tarvik_lvld_display.h): the page choice, the page texts and
// the autopilot-values page.
//
// The values page keeps the value the panel user is editing on show: when another value
// or a value's lamp changes, the edited value's cache is invalidated, so the next poll
// sends it again and the panel ends up showing it. The heading and the altitude are sent
// only then: the add-on's own knobs do not reach these two windows otherwise.
#include "tarvik_lvld_display.h"

#include "lvld.h"
#include "reply_text.h"
#include "tarvik_display.h"
#include "tarvik_state.h"

#include <cstdint>

namespace {

constexpr std::int32_t kPageTextLast = 44; // the last position a piece starts at
constexpr int kPageTextPiece = 5;

constexpr std::int32_t kHeadingHoldMode = 1;   // rollMode
constexpr std::int32_t kAltitudeHoldMode = 1;  // pitchMode
constexpr std::int32_t kVerticalSpeedMode = 2; // pitchMode
constexpr std::int32_t kSpeedAutothrottle = 4; // autothrottleMode

// Brings the edited value back on show after another change, unless code is the edited
// value itself.
void InvalidateUnlessEdited(EditedApCode code) {
    if (EditedApValue != code)
        InvalidateLvldEditedApValue();
}

// The speed window: blank while the add-on shows it so.
void ReplySpeed(PanelRecord& record, std::int32_t windowOpen, std::int32_t knots) {
    if (windowOpen == 0)
        ReplyFormat(record, "SPD---");
    else
        ReplyFormat(record, "SPD%03d", static_cast<int>(knots));
}

// A lamp: answered when the mode differs from what the lamp last showed.
bool AnswerLamp(PanelRecord& record, std::int32_t mode, std::int32_t& lamp, bool on,
                EditedApCode code, const char* onText, const char* offText) {
    if (mode == lamp)
        return false;
    InvalidateUnlessEdited(code);
    lamp = mode;
    ReplyFormat(record, "%s", on ? onText : offText);
    return true;
}

bool AnswerHeading(PanelRecord& record) {
    if (LvldApValues.heading != kLvldInvalidated)
        return false;
    EditedApValue = kEditedHeading;
    const std::int32_t heading = TruncToInt32(LvldData.mcpHeading);
    LvldApValues.heading = heading;
    ReplyFormat(record, "HDG%03d", static_cast<int>(heading));
    return true;
}

bool AnswerAltitude(PanelRecord& record) {
    if (LvldApValues.altitude != kLvldInvalidated)
        return false;
    EditedApValue = kEditedAltitude;
    // The feet as a 16-bit word, unsigned so that the whole MCP range (to 50000) shows.
    const std::uint16_t feet =
        static_cast<std::uint16_t>(static_cast<std::uint32_t>(TruncToInt32(LvldData.mcpAltitude)));
    const std::int32_t hundreds = feet / 100;
    LvldApValues.altitude = hundreds;
    ReplyFormat(record, "ALT%03d", static_cast<int>(hundreds));
    return true;
}

bool AnswerSpeed(PanelRecord& record) {
    const std::int32_t knots = LvldData.mcpSpeed;
    if (knots == LvldApValues.speed)
        return false;
    if (LvldApValues.speed == kLvldInvalidated)
        EditedApValue = kEditedSpeed;
    else
        InvalidateUnlessEdited(kEditedSpeed);
    LvldApValues.speed = knots;
    ReplySpeed(record, LvldData.speedWindowOpen, knots);
    return true;
}

bool AnswerSpeedWindow(PanelRecord& record) {
    if (LvldData.speedWindowOpen == LvldApValues.speedWindow)
        return false;
    InvalidateUnlessEdited(kEditedSpeed);
    LvldApValues.speedWindow = LvldData.speedWindowOpen;
    ReplySpeed(record, LvldApValues.speedWindow, LvldApValues.speed);
    return true;
}

bool AnswerVerticalSpeed(PanelRecord& record) {
    // Compared as the 16-bit value the panel takes, sign-extended.
    const std::int32_t feetPerMinute = static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<std::uint32_t>(LvldData.mcpVerticalSpeed)));
    if (feetPerMinute == LvldApValues.verticalSpeed)
        return false;
    if (LvldApValues.verticalSpeed == kLvldInvalidated)
        EditedApValue = kEditedVerticalSpeed;
    else
        InvalidateUnlessEdited(kEditedVerticalSpeed);
    LvldApValues.verticalSpeed = feetPerMinute;
    if (LvldData.pitchMode == kVerticalSpeedMode)
        ReplyFormat(record, "VVS%+04d", static_cast<int>(feetPerMinute / 10));
    else
        ReplyFormat(record, "VVS---0");
    return true;
}

} // namespace

void BuildLvldApValuesDisplay(PanelRecord& record) {
    const LvldDataBlock& d = LvldData;
    LvldApValuesState& s = LvldApValues;
    if (AnswerHeading(record) ||
        AnswerLamp(record, d.rollMode, s.headingLamp, d.rollMode == kHeadingHoldMode,
                   kEditedHeading, "APMHDGON", "APMHDGOF") ||
        AnswerAltitude(record) ||
        AnswerLamp(record, d.pitchMode, s.altitudeLamp, d.pitchMode == kAltitudeHoldMode,
                   kEditedAltitude, "APMALTON", "APMALTOF") ||
        AnswerSpeed(record) || AnswerSpeedWindow(record) ||
        AnswerLamp(record, d.autothrottleMode, s.speedLamp,
                   d.autothrottleMode == kSpeedAutothrottle, kEditedSpeed, "APMSPDON",
                   "APMSPDOF") ||
        AnswerVerticalSpeed(record))
        return;
    AnswerLamp(record, d.pitchMode, s.verticalSpeedLamp, d.pitchMode == kVerticalSpeedMode,
               kEditedVerticalSpeed, "APMVSSON", "APMVSSOF");
}

void InvalidateLvldEditedApValue() {
    switch (EditedApValue) {
    case kEditedHeading:
        LvldApValues.heading = kLvldInvalidated;
        break;
    case kEditedSpeed:
        LvldApValues.speed = kLvldInvalidated;
        break;
    case kEditedAltitude:
        LvldApValues.altitude = kLvldInvalidated;
        break;
    case kEditedVerticalSpeed:
        LvldApValues.verticalSpeed = kLvldInvalidated;
        break;
    default:
        break; // the barometer is not on this page
    }
}

bool StreamLvldPageText(PanelRecord& record, const char* text, LvldPageTextStream& stream) {
    if (!stream.pending)
        return false;
    if (stream.position >= 0 && stream.position <= kPageTextLast) {
        ReplyFormat(record, "DSP%.5s", text + stream.position);
        stream.position += kPageTextPiece;
        return true;
    }
    stream.pending = false;
    return false;
}

void BuildLvldPageDisplay(PanelRecord& record) {
    RecordClear(record);
    ReadLVLDData(&LvldData);
    switch (PageMode) {
    case kPageApValues:
        BuildLvldApValuesDisplay(record);
        break;
    case kPageApModesNoPanel:
        BuildLvldFmaDisplay(record);
        break;
    case kPageUserView:
        BuildLvldEfisDisplay(record);
        break;
    default:
        break;
    }
}
