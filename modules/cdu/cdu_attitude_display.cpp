// The CDU display poll's autopilot lamps and attitude page (cdu_poll_internal.h).
#include "cdu_poll_internal.h"

#include "cdu_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"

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

constexpr std::uint16_t kPitchOffset = 0x0578;     // 4 bytes, signed, 2^32ths of a circle
constexpr std::uint16_t kBankOffset = 0x057C;      // the same
constexpr std::uint16_t kSpeedOffset = 0x02B8;     // 4 bytes, signed, 128ths of a knot
constexpr std::uint16_t kVariationOffset = 0x02A0; // 2 bytes, signed, 65536ths of a circle
constexpr std::uint16_t kHeadingOffset = 0x0580;   // 4 bytes, 2^32ths of a circle
constexpr std::uint16_t kAltitudeOffset = 0x0570;  // 8 bytes, signed, 2^32ths of a metre

// "ATTS" and "ATTA" leave four characters for the number: values beyond them are shown at
// the nearest end of what fits.
constexpr std::int64_t kShownMin = -999;
constexpr std::int64_t kShownMax = 9999;

int Shown(std::int64_t value) {
    return static_cast<int>(std::min(std::max(value, kShownMin), kShownMax));
}

// A 32-bit angle in whole degrees, truncated toward zero: -180 to 179.
bool ReadAngle(std::uint16_t offset, std::int32_t& degrees) {
    if (!SimRead(SimRequest, offset, 4))
        return false;
    degrees = TruncToInt32(SimRequestS32(SimRequest) * 360.0 / 4294967296.0);
    return true;
}

// Reads a value with read; when it differs from cache, stores it and returns true.
template <typename T, typename Read> bool Changed(T& cache, Read read) {
    T value{};
    if (!read(value) || value == cache)
        return false;
    cache = value;
    return true;
}

bool ReadSpeed(std::int32_t& knots) {
    if (!SimRead(SimRequest, kSpeedOffset, 4))
        return false;
    knots = SimRequestS32(SimRequest) / 128;
    return true;
}

// The heading less the magnetic variation, -359 to 359.
bool ReadHeading(std::int32_t& heading) {
    if (!SimRead(SimRequest, kVariationOffset, 2))
        return false;
    const std::int32_t variation = SimRequestS16(SimRequest) * 360 / 65536;
    std::int32_t trueHeading = 0;
    if (!ReadAngle(kHeadingOffset, trueHeading))
        return false;
    heading = trueHeading - variation;
    return true;
}

// The altitude in hundreds of feet, rounded half up from the feet truncated toward zero.
bool ReadAltitude(std::int64_t& hundreds) {
    if (!SimRead(SimRequest, kAltitudeOffset, 8))
        return false;
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | SimRequest.data[i];
    // Two's complement, without relying on the conversion's implementation-defined result.
    const std::int64_t raw = bits <= 0x7FFFFFFFFFFFFFFFu ? static_cast<std::int64_t>(bits)
                                                         : -static_cast<std::int64_t>(~bits) - 1;
    const std::int64_t feet = TruncToInt64(static_cast<double>(raw) * 3.28084 / 4294967296.0);
    hundreds = (feet + 50) / 100;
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
    if (Changed(c.pitch, [](std::int32_t& v) { return ReadAngle(kPitchOffset, v); })) {
        if (c.pitch < 0)
            ReplyFormat(record, "ATTP+%02d", static_cast<int>(-c.pitch));
        else if (c.pitch > 0)
            ReplyFormat(record, "ATTP-%02d", static_cast<int>(c.pitch));
        else
            ReplyFormat(record, "%s", "ATTP*00");
        return true;
    }
    if (Changed(c.bank, [](std::int32_t& v) { return ReadAngle(kBankOffset, v); })) {
        if (c.bank < 0)
            ReplyFormat(record, "ATTB>%02d", static_cast<int>(-c.bank));
        else if (c.bank > 0)
            ReplyFormat(record, "ATTB<%02d", static_cast<int>(c.bank));
        else
            ReplyFormat(record, "%s", "ATTB*00");
        return true;
    }
    if (Changed(c.speed, ReadSpeed)) {
        ReplyFormat(record, "ATTS%03d", Shown(c.speed));
        return true;
    }
    if (Changed(c.heading, ReadHeading)) {
        if (c.heading < 0)
            ReplyFormat(record, "ATTH%03d", static_cast<int>(360 + c.heading));
        else
            ReplyFormat(record, "ATTH%03d", static_cast<int>(c.heading));
        return true;
    }
    // The altitude's reply does not end the poll: the window check follows.
    if (Changed(c.altitude, ReadAltitude))
        ReplyFormat(record, "ATTA%03d", Shown(c.altitude));
    return false;
}
