// The CDU display poll's autopilot lamps and attitude page (cdu_poll_internal.h).
#include "cdu_poll_internal.h"

#include "cdu_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

#include <algorithm>

namespace {

// One autopilot lamp: its switch and its two replies, in the order the poll reports them.
struct LampItem {
    std::uint16_t offset; // 4 bytes, non-zero while on
    const char* onReply;
    const char* offReply;
};

constexpr LampItem kLamps[kCduLampCount] = {
    {0x07BC, "APLMSTON", "APLMSTOF"}, {0x0810, "APLAT ON", "APLAT OF"},
    {0x2EE0, "APLFD ON", "APLFD OF"}, {0x07C8, "APLHDGON", "APLHDGOF"},
    {0x07C4, "APLNAVON", "APLNAVOF"}, {0x0800, "APLAPRON", "APLAPROF"},
    {0x07D0, "APLALTON", "APLALTOF"}, {0x07C0, "APLLVLON", "APLLVLOF"},
    {0x07DC, "APLSPDON", "APLSPDOF"}, {0x0804, "APLBC ON", "APLBC OF"},
    {0x0808, "APLYD ON", "APLYD OF"},
};

// "ATTS" and "ATTA" leave four characters for the number: values beyond them are shown at
// the nearest end of what fits.
constexpr std::int64_t kShownMin = -999;
constexpr std::int64_t kShownMax = 9999;

int Shown(std::int64_t value) {
    return static_cast<int>(std::min(std::max(value, kShownMin), kShownMax));
}

// Reads a value with read; when it differs from cache, stores it and returns true.
template <typename T, typename Read> bool Changed(T& cache, Read read) {
    T value{};
    if (!read(value) || value == cache)
        return false;
    cache = value;
    return true;
}

} // namespace

bool AnswerCduLamps(PanelRecord& record) {
    for (int lamp = 0; lamp < kCduLampCount; ++lamp) {
        const LampItem& item = kLamps[lamp];
        if (!SimRead(SimRequest, item.offset, 4))
            continue;
        const std::uint32_t value = SimRequestU32(SimRequest);
        if (value == CduCaches.lamps[lamp])
            continue;
        CduCaches.lamps[lamp] = value;
        ReplyFormat(record, "%s", value != 0 ? item.onReply : item.offReply);
        return true;
    }
    return false;
}

bool AnswerCduAttitudePage(PanelRecord& record) {
    CduPollCaches& c = CduCaches;
    if (Changed(c.pitch,
                [](std::int32_t& v) { return ReadAttitudeDegrees(sim_offset::kPitch, v); })) {
        if (c.pitch < 0)
            ReplyFormat(record, "ATTP+%02d", static_cast<int>(-c.pitch));
        else if (c.pitch > 0)
            ReplyFormat(record, "ATTP-%02d", static_cast<int>(c.pitch));
        else
            ReplyFormat(record, "%s", "ATTP*00");
        return true;
    }
    if (Changed(c.bank,
                [](std::int32_t& v) { return ReadAttitudeDegrees(sim_offset::kBank, v); })) {
        if (c.bank < 0)
            ReplyFormat(record, "ATTB>%02d", static_cast<int>(-c.bank));
        else if (c.bank > 0)
            ReplyFormat(record, "ATTB<%02d", static_cast<int>(c.bank));
        else
            ReplyFormat(record, "%s", "ATTB*00");
        return true;
    }
    if (Changed(c.speed, ReadIndicatedAirspeed)) {
        ReplyFormat(record, "ATTS%03d", Shown(c.speed));
        return true;
    }
    if (Changed(c.heading, ReadMagneticHeading)) {
        if (c.heading < 0)
            ReplyFormat(record, "ATTH%03d", static_cast<int>(360 + c.heading));
        else
            ReplyFormat(record, "ATTH%03d", static_cast<int>(c.heading));
        return true;
    }
    // The altitude's reply does not end the poll: the window check follows.
    if (Changed(c.altitude, ReadAltitudeHundreds))
        ReplyFormat(record, "ATTA%03d", Shown(c.altitude));
    return false;
}
