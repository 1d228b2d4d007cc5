// The Tarvik page display (tarvik_display.h): the autopilot pages' values and lamps.
//
// The values page keeps the value the panel user is editing on show: when another value
// or a value's lamp changes on the panel, the edited value's cache is invalidated, so the
// next poll sends it again and the panel ends up showing it.
#include "tarvik_display.h"

#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"
#include "tarvik_display_state.h"
#include "tarvik_state.h"

namespace {

constexpr std::uint16_t kThrottleOffset = 0x088C;
constexpr std::int16_t kThrottleMaxBelow = 16220; // above it the panel shows "MAX"

// Takes a changed value into its cache: a value sent again after an invalidation becomes
// the edited one; any other change makes the edited value due again. False when the value
// equals its cache (nothing to send).
template <typename T> bool TakeApValue(EditedApCode code, T& cache, T value, T invalidated) {
    if (value == cache)
        return false;
    if (cache == invalidated)
        EditedApValue = code;
    else if (EditedApValue != code)
        InvalidateEditedApValue();
    cache = value;
    return true;
}

bool AnswerSpeed(PanelRecord& record) {
    if (!SimRead(SimRequest, sim_offset::kApSpeed, 2))
        return false;
    const std::uint16_t speed = SimRequestU16(SimRequest);
    if (!TakeApValue(kEditedSpeed, ApCaches.speed, speed, kInvalidated16))
        return false;
    ReplyFormat(record, "SPD%03d", static_cast<int>(speed));
    return true;
}

bool AnswerHeading(PanelRecord& record) {
    if (!SimRead(SimRequest, sim_offset::kApHeading, 2))
        return false;
    const std::uint16_t heading = ApHeadingDegrees(SimRequestU16(SimRequest), SimVersion);
    if (!TakeApValue(kEditedHeading, ApCaches.heading, heading, kInvalidated16))
        return false;
    ReplyFormat(record, "HDG%03d", static_cast<int>(heading));
    return true;
}

bool AnswerAltitude(PanelRecord& record) {
    if (!SimRead(SimRequest, sim_offset::kApAltitude, 4))
        return false;
    // At most about 215000 feet, far below the invalidation mark.
    const std::uint32_t altitude = ApAltitudeFeet(SimRequestU32(SimRequest));
    if (!TakeApValue(kEditedAltitude, ApCaches.altitude, altitude, kInvalidated32))
        return false;
    ReplyFormat(record, "ALT%05u", static_cast<unsigned>(altitude));
    return true;
}

// The vertical speed and the altimeter setting compare the word itself: a new word that
// shows the same number is sent again.
bool AnswerVerticalSpeed(PanelRecord& record) {
    if (!SimRead(SimRequest, sim_offset::kApVerticalSpeed, 2))
        return false;
    const std::uint16_t word = SimRequestU16(SimRequest);
    if (!TakeApValue(kEditedVerticalSpeed, ApCaches.verticalSpeed, word, kInvalidated16))
        return false;
    ReplyFormat(record, "VVS%+04d", SimRequestS16(SimRequest) / 10);
    return true;
}

bool AnswerAltimeter(PanelRecord& record) {
    if (!SimRead(SimRequest, sim_offset::kAltimeter, 2))
        return false;
    const std::uint16_t word = SimRequestU16(SimRequest);
    if (!TakeApValue(kEditedBarometer, ApCaches.barometer, word, kInvalidated16))
        return false;
    ReplyFormat(record, "BAR%04d", AltimeterHundredthsInch(word));
    return true;
}

bool AnswerThrottle(PanelRecord& record) {
    // While the autothrottle holds the speed the panel shows the speed lamp instead.
    if (ApLampOn[kLampSpd])
        return false;
    if (!SimRead(SimRequest, kThrottleOffset, 2))
        return false;
    const std::int16_t throttle = SimRequestS16(SimRequest);
    if (throttle == ThrottleCache)
        return false;
    ThrottleCache = throttle;
    if (throttle < 0)
        ReplyFormat(record, "DSP4 REV");
    else if (throttle > kThrottleMaxBelow)
        ReplyFormat(record, "DSP4 MAX");
    else
        ReplyFormat(record, "DSP4 %02d%%", TruncToInt32(throttle * 100.0 / 16384));
    return true;
}

struct LampItem {
    std::uint16_t offset; // 4 bytes, non-zero when on
    ApLamp lamp;
    const char* onText;
    const char* offText;
    EditedApCode code; // the value the lamp belongs to, kEditedNone for none
};

constexpr LampItem kLamps[] = {
    {0x07C4, kLampNav, "APMNAVON", "APMNAVOF", kEditedNone},
    {0x0800, kLampApr, "APMAPRON", "APMAPROF", kEditedNone},
    {0x0804, kLampBcr, "APMBCRON", "APMBCROF", kEditedNone},
    {0x07BC, kLampApm, "APMAPMON", "APMAPMOF", kEditedNone},
    {0x0810, kLampAtt, "APMATTON", "APMATTOF", kEditedNone},
    {0x2EE0, kLampFdd, "APMFDDON", "APMFDDOF", kEditedNone},
    {0x07DC, kLampSpd, "APMSPDON", "APMSPDOF", kEditedSpeed},
    {0x07C8, kLampHdg, "APMHDGON", "APMHDGOF", kEditedHeading},
    {0x07D0, kLampAlt, "APMALTON", "APMALTOF", kEditedAltitude},
    {0x07EC, kLampVss, "APMVSSON", "APMVSSOF", kEditedVerticalSpeed},
};

bool AnswerLamps(PanelRecord& record) {
    for (const LampItem& item : kLamps) {
        if (!SimRead(SimRequest, item.offset, 4))
            continue;
        const bool on = SimRequestU32(SimRequest) != 0;
        if (on == ApLampOn[item.lamp])
            continue;
        // A value's lamp changing brings the edited value back on show.
        if (item.code != kEditedNone && EditedApValue != item.code)
            InvalidateEditedApValue();
        ApLampOn[item.lamp] = on;
        ReplyFormat(record, "%s", on ? item.onText : item.offText);
        return true;
    }
    return false;
}

void BuildApValuesDisplay(PanelRecord& record) {
    if (AnswerSpeed(record) || AnswerHeading(record) || AnswerAltitude(record) ||
        AnswerVerticalSpeed(record) || AnswerAltimeter(record))
        return;
    AnswerLamps(record);
}

void BuildApModesDisplay(PanelRecord& record) {
    if (AnswerThrottle(record))
        return;
    AnswerLamps(record);
}

} // namespace

void BuildPageDisplay(PanelRecord& record) {
    RecordClear(record);
    switch (PageMode) {
    case kPageApValues:
        BuildApValuesDisplay(record);
        break;
    case kPageApModes:
        BuildApModesDisplay(record);
        break;
    case kPageUserView: {
        const bool firstCall = !Attitude.templateStarted;
        Attitude.templateStarted = true;
        BuildAttitudeDisplay(record, firstCall);
        break;
    }
    default:
        break;
    }
}

void InvalidateEditedApValue() {
    switch (EditedApValue) {
    case kEditedHeading:
        ApCaches.heading = kInvalidated16;
        break;
    case kEditedSpeed:
        ApCaches.speed = kInvalidated16;
        break;
    case kEditedBarometer:
        ApCaches.barometer = kInvalidated16;
        break;
    case kEditedAltitude:
        ApCaches.altitude = kInvalidated32;
        break;
    case kEditedVerticalSpeed:
        ApCaches.verticalSpeed = kInvalidated16;
        break;
    default:
        break;
    }
}
