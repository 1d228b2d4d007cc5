// The Tarvik attitude page (tarvik_display.h): on the user page without key map the panel
// shows pitch, bank, altitude, heading and airspeed.
//
// The page's fixed text (labels and zeros) goes to the panel once per load of the module,
// five characters per poll; after it each value is sent when it changes. Leaving the page
// while the text is on its way and coming back goes on where it stopped.
#include "tarvik_display.h"

#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "tarvik_display_state.h"

#include <cinttypes>
#include <cstring>

namespace {

constexpr char kAttitudeTemplate[] = "S0000*P*00* HDG* SPD* ALT*B*00* 000* 000* 000";
constexpr std::int32_t kTemplateLength = sizeof kAttitudeTemplate - 1;
static_assert(kTemplateLength == 45, "the attitude template is nine pieces of five");
constexpr std::int32_t kTemplatePiece = 5;

constexpr std::uint16_t kPitchOffset = 0x0578;             // 4 bytes, signed
constexpr std::uint16_t kBankOffset = 0x057C;              // 4 bytes, signed
constexpr std::uint16_t kAltitudeOffset = 0x0570;          // 8 bytes, signed
constexpr std::uint16_t kMagneticVariationOffset = 0x02A0; // 2 bytes, signed
constexpr std::uint16_t kTrueHeadingOffset = 0x0580;       // 4 bytes, signed
constexpr std::uint16_t kAirspeedOffset = 0x02B8;          // 4 bytes, signed

constexpr double kTwoTo32 = 4294967296.0;

// A 32-bit angle (the full circle is 2^32) in whole degrees, truncated.
std::int32_t AngleDegrees(std::int32_t angle) {
    return TruncToInt32(angle * 360.0 / kTwoTo32);
}

// Takes value into cache; false when it equals the cache (nothing to send).
template <typename T> bool TakeValue(T& cache, T value) {
    if (value == cache)
        return false;
    cache = value;
    return true;
}

void AnswerTemplatePiece(PanelRecord& record) {
    char piece[kTemplatePiece + 1] = {};
    const std::int32_t left = kTemplateLength - Attitude.templatePosition;
    std::memcpy(piece, kAttitudeTemplate + Attitude.templatePosition,
                left < kTemplatePiece ? left : kTemplatePiece);
    ReplyFormat(record, "DSP%s", piece);
    Attitude.templatePosition += kTemplatePiece;
}

bool AnswerPitch(PanelRecord& record) {
    if (!SimRead(SimRequest, kPitchOffset, 4))
        return false;
    const std::int32_t pitch = AngleDegrees(SimRequestS32(SimRequest));
    if (!TakeValue(Attitude.pitch, pitch))
        return false;
    // The panel shows the pitch with the simulator's sign turned round.
    if (pitch < 0)
        ReplyFormat(record, "DSP0P+%02d", -pitch);
    else if (pitch > 0)
        ReplyFormat(record, "DSP0P-%02d", pitch);
    else
        ReplyFormat(record, "DSP0P*00");
    return true;
}

bool AnswerBank(PanelRecord& record) {
    if (!SimRead(SimRequest, kBankOffset, 4))
        return false;
    const std::int32_t bank = AngleDegrees(SimRequestS32(SimRequest));
    if (!TakeValue(Attitude.bank, bank))
        return false;
    if (bank < 0)
        ReplyFormat(record, "DSP4B>%02d", -bank);
    else if (bank > 0)
        ReplyFormat(record, "DSP4B<%02d", bank);
    else
        ReplyFormat(record, "DSP4B*00");
    return true;
}

bool AnswerAltitude(PanelRecord& record) {
    if (!SimRead(SimRequest, kAltitudeOffset, 8))
        return false;
    // Metres times 2^32 in 64 bits; whole feet, then hundreds of feet rounded (any value
    // the simulator gives stays far inside 64 bits after the conversion).
    std::uint64_t raw = 0;
    for (int i = 7; i >= 0; --i)
        raw = raw << 8 | SimRequest.data[i];
    std::int64_t metres = 0;
    std::memcpy(&metres, &raw, sizeof metres);
    const std::int64_t feet = TruncToInt64(static_cast<double>(metres) * 3.28084 / kTwoTo32);
    const std::int64_t hundreds = (feet + 50) / 100;
    if (!TakeValue(Attitude.altitude, hundreds))
        return false;
    ReplyFormat(record, "DSP7 %03" PRId64, hundreds);
    return true;
}

bool AnswerHeading(PanelRecord& record) {
    if (!SimRead(SimRequest, kMagneticVariationOffset, 2))
        return false;
    const std::int32_t variation = SimRequestS16(SimRequest) * 360 / 65536;
    if (!SimRead(SimRequest, kTrueHeadingOffset, 4))
        return false;
    const std::int32_t heading = AngleDegrees(SimRequestS32(SimRequest)) - variation;
    if (!TakeValue(Attitude.heading, heading))
        return false;
    ReplyFormat(record, "DSP5 %03d", heading < 0 ? 360 + heading : heading);
    return true;
}

bool AnswerAirspeed(PanelRecord& record) {
    if (!SimRead(SimRequest, kAirspeedOffset, 4))
        return false;
    const std::int32_t airspeed = SimRequestS32(SimRequest) / 128;
    if (!TakeValue(Attitude.airspeed, airspeed))
        return false;
    ReplyFormat(record, "DSP6 %03d", airspeed);
    return true;
}

} // namespace

void BuildAttitudeDisplay(PanelRecord& record, bool firstCall) {
    if (firstCall) {
        Attitude.templateStreaming = true;
        Attitude.templatePosition = 0;
    }
    if (Attitude.templateStreaming) {
        if (Attitude.templatePosition >= 0 && Attitude.templatePosition < kTemplateLength) {
            AnswerTemplatePiece(record);
            return;
        }
        Attitude.templateStreaming = false;
    }
    if (AnswerPitch(record) || AnswerBank(record) || AnswerAltitude(record) ||
        AnswerHeading(record))
        return;
    AnswerAirspeed(record);
}
