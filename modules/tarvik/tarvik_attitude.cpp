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
#include "sim_values.h"
#include "tarvik_display_state.h"

#include <cinttypes>
#include <cstring>

namespace {

constexpr char kAttitudeTemplate[] = "S0000*P*00* HDG* SPD* ALT*B*00* 000* 000* 000";
constexpr std::int32_t kTemplateLength = sizeof kAttitudeTemplate - 1;
static_assert(kTemplateLength == 45, "the attitude template is nine pieces of five");
constexpr std::int32_t kTemplatePiece = 5;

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
    std::int32_t pitch = 0;
    if (!ReadAttitudeDegrees(sim_offset::kPitch, pitch) || !TakeValue(Attitude.pitch, pitch))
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
    std::int32_t bank = 0;
    if (!ReadAttitudeDegrees(sim_offset::kBank, bank) || !TakeValue(Attitude.bank, bank))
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
    std::int64_t hundreds = 0;
    if (!ReadAltitudeHundreds(hundreds) || !TakeValue(Attitude.altitude, hundreds))
        return false;
    ReplyFormat(record, "DSP7 %03" PRId64, hundreds);
    return true;
}

bool AnswerHeading(PanelRecord& record) {
    std::int32_t heading = 0;
    if (!ReadMagneticHeading(heading) || !TakeValue(Attitude.heading, heading))
        return false;
    ReplyFormat(record, "DSP5 %03d", heading < 0 ? 360 + heading : heading);
    return true;
}

bool AnswerAirspeed(PanelRecord& record) {
    std::int32_t airspeed = 0;
    if (!ReadIndicatedAirspeed(airspeed) || !TakeValue(Attitude.airspeed, airspeed))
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
