// The PMDG add-on's autopilot windows (pmdg_windows.h).
#include "pmdg_windows.h"

#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"

#include <cstring>

namespace {

constexpr std::uint16_t kLayoutSelectOffset = 0x62AF; // 2 bytes
constexpr std::uint16_t kLayoutAUpTo = 399;
constexpr std::uint16_t kHeadingAOffset = 0x62AD;     // 2 bytes, degrees
constexpr std::uint16_t kAltitudeFeetOffset = 0x62B9; // 2 bytes, feet
constexpr std::uint16_t kSpeedBOffset = 0x621E;       // 2 bytes, knots
constexpr std::uint16_t kHeadingFloatOffset = 0x622A; // 4 bytes, 32-bit float
constexpr std::uint16_t kAltitudeTensOffset = 0x622E; // 2 bytes, tens of feet

constexpr std::int32_t kFullCircle = 360; // layout A's north, shown as 000

bool AnswerSpeed(PanelRecord& record, const PmdgWindowCaches& caches, std::uint16_t speed) {
    if (speed == caches.speed)
        return false;
    caches.speed = speed;
    ReplyFormat(record, "SPD%03d", static_cast<int>(speed));
    return true;
}

// heading is what the 16-bit cache compares, shown is what the panel gets.
bool AnswerHeading(PanelRecord& record, const PmdgWindowCaches& caches, std::int32_t heading,
                   std::int32_t shown) {
    const std::uint16_t compared = static_cast<std::uint16_t>(heading);
    if (compared == caches.heading)
        return false;
    caches.heading = compared;
    ReplyFormat(record, "HDG%03d", static_cast<int>(shown));
    return true;
}

bool AnswerAltitude(PanelRecord& record, const PmdgWindowCaches& caches, std::int32_t hundreds) {
    if (hundreds == caches.altitudeHundreds)
        return false;
    caches.altitudeHundreds = hundreds;
    ReplyFormat(record, "ALT%03d", static_cast<int>(hundreds));
    return true;
}

// The float's whole degrees, truncated toward zero, kept within three digits with the
// dividend's sign: 1234.0 shows as 234. NaN gives 0, values beyond 32 bits the nearest end.
std::int32_t FloatHeading(const FsuipcRequest& request) {
    const std::uint32_t bits = SimRequestU32(request);
    float degrees = 0.0f;
    static_assert(sizeof degrees == sizeof bits, "the add-on's heading is a 32-bit float");
    std::memcpy(&degrees, &bits, sizeof degrees);
    return TruncToInt32(degrees) % 1000;
}

bool AnswerLayoutA(PanelRecord& record, const PmdgWindowCaches& caches, std::uint16_t speed) {
    if (AnswerSpeed(record, caches, speed))
        return true;
    if (SimRead(SimRequest, kHeadingAOffset, 2)) {
        // North as 360 is shown as 000 but cached as 360, so a following 0 is sent again.
        const std::int32_t heading = SimRequestU16(SimRequest);
        if (AnswerHeading(record, caches, heading, heading == kFullCircle ? 0 : heading))
            return true;
    }
    return SimRead(SimRequest, kAltitudeFeetOffset, 2) &&
           AnswerAltitude(record, caches, SimRequestU16(SimRequest) / 100);
}

bool AnswerLayoutB(PanelRecord& record, const PmdgWindowCaches& caches) {
    if (SimRead(SimRequest, kSpeedBOffset, 2) &&
        AnswerSpeed(record, caches, SimRequestU16(SimRequest)))
        return true;
    if (SimRead(SimRequest, kHeadingFloatOffset, 4)) {
        const std::int32_t heading = FloatHeading(SimRequest);
        if (AnswerHeading(record, caches, heading, heading))
            return true;
    }
    return SimRead(SimRequest, kAltitudeTensOffset, 2) &&
           AnswerAltitude(record, caches, SimRequestU16(SimRequest) / 10);
}

} // namespace

bool AnswerPmdgWindows(PanelRecord& record, const PmdgWindowCaches& caches) {
    if (!SimRead(SimRequest, kLayoutSelectOffset, 2))
        return false;
    const std::uint16_t select = SimRequestU16(SimRequest);
    return select <= kLayoutAUpTo ? AnswerLayoutA(record, caches, select)
                                  : AnswerLayoutB(record, caches);
}
