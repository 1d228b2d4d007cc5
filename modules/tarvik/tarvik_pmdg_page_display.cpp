// The PMDG page display (tarvik_pmdg_page_display.h).
//
// The add-on keeps its autopilot speed, heading and altitude in its own offsets, in one of
// two layouts: the word at 0x62AF tells which. Each value is compared with the caches the
// value handlers also write; the first that changed is answered. The altitude is kept in
// hundreds of feet, the three digits the panel shows. Nothing is invalidated and no lamp or
// throttle is shown.
#include "tarvik_pmdg_page_display.h"

#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "tarvik_display.h"
#include "tarvik_state.h"

#include <cstdint>
#include <cstring>

bool AttitudePageStarted[kPmdgAttitudePageCount] = {};

namespace {

// Layout A: the speed itself (at most 399 knots), the heading and the altitude in feet.
constexpr std::uint16_t kLayoutSelectOffset = 0x62AF; // 2 bytes
constexpr std::uint16_t kHeadingAOffset = 0x62AD;     // 2 bytes, degrees
constexpr std::uint16_t kAltitudeFeetOffset = 0x62B9; // 2 bytes, feet
constexpr std::uint16_t kLayoutAUpTo = 399;
// Layout B: the speed, the heading as a float and the altitude in tens of feet.
constexpr std::uint16_t kSpeedBOffset = 0x621E;       // 2 bytes, knots
constexpr std::uint16_t kHeadingFloatOffset = 0x622A; // 4 bytes, 32-bit float
constexpr std::uint16_t kAltitudeTensOffset = 0x622E; // 2 bytes, tens of feet

constexpr std::int32_t kFullCircle = 360; // layout A's north, shown as 000

bool AnswerSpeed(PanelRecord& record, std::uint16_t speed) {
    if (speed == ApCaches.speed)
        return false;
    ApCaches.speed = speed;
    ReplyFormat(record, "SPD%03d", static_cast<int>(speed));
    return true;
}

// heading is what the 16-bit cache compares (a negative one from the float as its 16-bit
// pattern), shown is what the panel gets.
bool AnswerHeading(PanelRecord& record, std::int32_t heading, std::int32_t shown) {
    const std::uint16_t compared = static_cast<std::uint16_t>(heading);
    if (compared == ApCaches.heading)
        return false;
    ApCaches.heading = compared;
    ReplyFormat(record, "HDG%03d", static_cast<int>(shown));
    return true;
}

bool AnswerAltitude(PanelRecord& record, std::uint32_t hundreds) {
    if (hundreds == ApCaches.altitude)
        return false;
    ApCaches.altitude = hundreds;
    ReplyFormat(record, "ALT%03u", static_cast<unsigned>(hundreds));
    return true;
}

// The float's whole degrees, truncated, kept within three digits (the dividend's sign):
// 1234.0 shows as 234. NaN gives 0, values beyond 32 bits the nearest end.
std::int32_t FloatHeading(const FsuipcRequest& request) {
    const std::uint32_t bits = SimRequestU32(request);
    float degrees = 0.0f;
    static_assert(sizeof degrees == sizeof bits, "the add-on's heading is a 32-bit float");
    std::memcpy(&degrees, &bits, sizeof degrees);
    return TruncToInt32(degrees) % 1000;
}

void BuildLayoutA(PanelRecord& record, std::uint16_t speed) {
    if (AnswerSpeed(record, speed))
        return;
    if (SimRead(SimRequest, kHeadingAOffset, 2)) {
        // The add-on gives north as 360; the panel shows it as 000 (cached as 360, so a
        // following 0 is answered again).
        const std::int32_t heading = SimRequestU16(SimRequest);
        if (AnswerHeading(record, heading, heading == kFullCircle ? 0 : heading))
            return;
    }
    if (SimRead(SimRequest, kAltitudeFeetOffset, 2))
        AnswerAltitude(record, SimRequestU16(SimRequest) / 100u);
}

void BuildLayoutB(PanelRecord& record) {
    if (SimRead(SimRequest, kSpeedBOffset, 2) && AnswerSpeed(record, SimRequestU16(SimRequest)))
        return;
    if (SimRead(SimRequest, kHeadingFloatOffset, 4)) {
        const std::int32_t heading = FloatHeading(SimRequest);
        if (AnswerHeading(record, heading, heading))
            return;
    }
    if (SimRead(SimRequest, kAltitudeTensOffset, 2))
        AnswerAltitude(record, SimRequestU16(SimRequest) / 10u);
}

void BuildApValuesDisplay(PanelRecord& record) {
    // Without the layout word neither layout can be read.
    if (!SimRead(SimRequest, kLayoutSelectOffset, 2))
        return;
    const std::uint16_t select = SimRequestU16(SimRequest);
    if (select <= kLayoutAUpTo)
        BuildLayoutA(record, select);
    else
        BuildLayoutB(record);
}

// The attitude page; its template goes out at the page's first poll of the load. The
// stream and the values are the one attitude state all three pages share.
void BuildAttitudePage(PanelRecord& record, PmdgAttitudePage page) {
    const bool firstCall = !AttitudePageStarted[page];
    AttitudePageStarted[page] = true;
    BuildAttitudeDisplay(record, firstCall);
}

} // namespace

void BuildPmdgPageDisplay(PanelRecord& record) {
    RecordClear(record);
    switch (PageMode) {
    case kPageApValues:
        BuildApValuesDisplay(record);
        break;
    case kPageApValuesNoPanel:
        BuildAttitudePage(record, kPmdgAttitudeApValues);
        break;
    case kPageApModesNoPanel:
        BuildAttitudePage(record, kPmdgAttitudeApModes);
        break;
    case kPageUserView:
        BuildAttitudePage(record, kPmdgAttitudeUser);
        break;
    default:
        break;
    }
}
