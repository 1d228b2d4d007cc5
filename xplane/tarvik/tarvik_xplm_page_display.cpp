// The Tarvik page display under X-Plane (tarvik_xplm_page_display.h).
//
// Each poll reads what it needs in one hand-over to the simulator's main thread (the
// three autopilot integers, or the five attitude floats) and answers the first item that
// differs from what the panel shows. A hand-over the gate refuses answers nothing; the
// next poll reads again. Floats become whole numbers by the shared saturating truncation:
// NaN gives 0 and values beyond 32 bits their nearest end, and a reply longer than 8
// characters is cut after the eighth, as every Tarvik reply.
#include "tarvik_xplm_page_display.h"

#include "reply_text.h"
#include "tarvik_display_state.h"
#include "tarvik_state.h"
#include "tarvik_xplm_datarefs.h"
#include "xplm_gate.h"

#include <cinttypes>
#include <cstring>

namespace {

constexpr XplmAttitudeState kAttitudeAtLoad = {
    true, 0, kAttitudeUnsent, kAttitudeUnsent, kAttitudeUnsent, kAttitudeUnsent, kAttitudeUnsent};

} // namespace

XplmAttitudeState XplmAttitude = kAttitudeAtLoad;

void ResetXplmTarvikState() {
    XplmAttitude = kAttitudeAtLoad;
    TarvikDatarefs = {};
}

namespace {

// ---- lamps ----

// A lamp that follows one condition: its state and its two replies.
struct LampRule {
    ApLamp lamp;
    const char* onText;
    const char* offText;
};

// Turns lamp to on with its reply when it differs; true when it answered.
bool FollowLamp(PanelRecord& record, const LampRule& rule, bool on) {
    if (ApLampOn[rule.lamp] == on)
        return false;
    ApLampOn[rule.lamp] = on;
    ReplyFormat(record, "%s", on ? rule.onText : rule.offText);
    return true;
}

// The autopilot_state bits after the mode lamps, in the order they are looked at.
struct StateBitLamp {
    int bit;
    LampRule rule;
};
constexpr StateBitLamp kStateBitLamps[] = {
    {0x100, {kLampNav, "APMNAVON", "APMNAVOF"}}, {0x400, {kLampApr, "APMAPRON", "APMAPROF"}},
    {0x1, {kLampAtt, "APMATTON", "APMATTOF"}},   {0x8, {kLampSpd, "APMSPDON", "APMSPDOF"}},
    {0x2, {kLampHdg, "APMHDGON", "APMHDGOF"}},   {0x4000, {kLampAlt, "APMALTON", "APMALTOF"}},
    {0x10, {kLampVss, "APMVSSON", "APMVSSOF"}},
};
constexpr LampRule kApmLamp{kLampApm, "APMAPMON", "APMAPMOF"};
constexpr LampRule kFdLamp{kLampFdd, "APMFDDON", "APMFDDOF"};
constexpr LampRule kBcrLamp{kLampBcr, "APMBCRON", "APMBCROF"};

void AnswerLamps(PanelRecord& record) {
    int mode = 0, state = 0, backcourse = 0;
    const bool read = XplmGateCall([&] {
        mode = XPLMGetDatai(TarvikDatarefs.autopilotMode);
        state = XPLMGetDatai(TarvikDatarefs.autopilotState);
        backcourse = XPLMGetDatai(TarvikDatarefs.backcourseOn);
    });
    if (!read)
        return;
    // The master lamp follows modes 2 (on) and 0 (off) only; mode 1 leaves it as it is.
    if ((mode == 2 || mode == 0) && FollowLamp(record, kApmLamp, mode == 2))
        return;
    if (FollowLamp(record, kFdLamp, mode == 1))
        return;
    for (const StateBitLamp& lamp : kStateBitLamps)
        if (FollowLamp(record, lamp.rule, (state & lamp.bit) != 0))
            return;
    FollowLamp(record, kBcrLamp, backcourse != 0);
}

// ---- attitude ----

constexpr char kAttitudeTemplate[] = "S0000*P*00* HDG* SPD* ALT*B*00* 000* 000* 000";
constexpr std::int32_t kTemplatePiece = 5;
constexpr std::int32_t kLastPieceStart = 44;

// The next five template characters; false once the template is through.
bool AnswerTemplatePiece(PanelRecord& record) {
    if (!XplmAttitude.templateStreaming)
        return false;
    const std::int32_t at = XplmAttitude.templatePosition;
    if (at < 0 || at > kLastPieceStart) {
        XplmAttitude.templateStreaming = false;
        return false;
    }
    char piece[kTemplatePiece + 1] = {};
    std::strncpy(piece, kAttitudeTemplate + at, kTemplatePiece);
    ReplyFormat(record, "DSP%s", piece);
    XplmAttitude.templatePosition = at + kTemplatePiece;
    return true;
}

// Takes value into cache; false when it equals the cache (nothing to send).
bool TakeValue(std::int32_t& cache, std::int32_t value) {
    if (value == cache)
        return false;
    cache = value;
    return true;
}

// The magnitude of value, which may be the lowest 32-bit number.
long long Magnitude(std::int32_t value) {
    return value < 0 ? -static_cast<long long>(value) : value;
}

// A signed value with its sign's marker ("<" or "-" below zero, ">" or "+" above) and its
// magnitude, or "*00" at zero.
void ReplySigned(PanelRecord& record, const char* head, std::int32_t value, char below,
                 char above) {
    if (value == 0)
        ReplyFormat(record, "%s*00", head);
    else
        ReplyFormat(record, "%s%c%02lld", head, value < 0 ? below : above, Magnitude(value));
}

void AnswerAttitude(PanelRecord& record) {
    if (AnswerTemplatePiece(record))
        return;
    float heading = 0, airspeed = 0, altitude = 0, bank = 0, pitch = 0;
    const bool read = XplmGateCall([&] {
        heading = XPLMGetDataf(TarvikDatarefs.heading);
        airspeed = XPLMGetDataf(TarvikDatarefs.airspeed);
        altitude = XPLMGetDataf(TarvikDatarefs.altitude);
        bank = XPLMGetDataf(TarvikDatarefs.bank);
        pitch = XPLMGetDataf(TarvikDatarefs.pitch);
    });
    if (!read)
        return;
    XplmAttitudeState& a = XplmAttitude;
    if (TakeValue(a.heading, TruncToInt32(heading))) {
        ReplyFormat(record, "DSP5 %03lld", Magnitude(a.heading));
    } else if (TakeValue(a.airspeed, TruncToInt32(airspeed))) {
        ReplyFormat(record, "DSP6 %03d", a.airspeed);
    } else if (TakeValue(a.altitude, TruncToInt32(altitude) / 100)) {
        ReplyFormat(record, "DSP7 %03d", a.altitude);
    } else if (TakeValue(a.bank, TruncToInt32(bank))) {
        ReplySigned(record, "DSP4B", a.bank, '<', '>');
    } else if (TakeValue(a.pitch, TruncToInt32(pitch))) {
        ReplySigned(record, "DSP0P", a.pitch, '-', '+');
    }
}

} // namespace

void BuildXplmPageDisplay(PanelRecord& record) {
    RecordClear(record);
    switch (PageMode) {
    case kPageApValues:
    case kPageApModes:
        AnswerLamps(record);
        break;
    case kPageUserView:
        AnswerAttitude(record);
        break;
    default:
        break;
    }
}
