// KSV2_MCP_KeyCmd_FSUIPC's MCP display (ombrel_keycmd_display.h).
#include "ombrel_keycmd_display.h"

#include "ombrel_attitude_fields.h"
#include "ombrel_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"

KeyCmdDisplayCaches KeyCmdCaches = {0, 0, 0};

namespace {

constexpr std::uint16_t kAltitudeOffset = 0x0570;  // 8 bytes, signed, 2^32ths of a metre
constexpr std::uint16_t kVariationOffset = 0x02A0; // 2 bytes, signed, 65536ths of a circle
constexpr std::uint16_t kHeadingOffset = 0x0580;   // 4 bytes, signed, 2^32ths of a circle
constexpr std::uint16_t kSpeedOffset = 0x02B8;     // 4 bytes, signed, 128ths of a knot
constexpr double kFeetPerMetre = 3.28084;
constexpr double kTwoTo32 = 4294967296.0;

// The window's mark or a changed value sends it; the reply clears the mark.
bool WindowDue(McpWindow window, bool changed) {
    if (!changed && !WindowResendMark[window])
        return false;
    WindowResendMark[window] = false;
    return true;
}

// The altitude in hundreds of feet: (feet + 50) / 100, truncated toward zero. The feet are
// at most 2^31 * 3.28, far inside 64 bits.
bool AnswerAltitude(PanelRecord& record) {
    if (!SimRead(SimRequest, kAltitudeOffset, 8))
        return false;
    std::int64_t raw = 0;
    for (int byte = 7; byte >= 0; --byte)
        raw =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(raw) << 8 | SimRequest.data[byte]);
    const std::int64_t feet = TruncToInt64(static_cast<double>(raw) * kFeetPerMetre / kTwoTo32);
    const std::int64_t hundreds = (feet + 50) / 100;
    if (!WindowDue(kAltitudeWindow, hundreds != KeyCmdCaches.altitudeHundreds))
        return false;
    KeyCmdCaches.altitudeHundreds = hundreds;
    ReplyFormat(record, "ALT%03lld", static_cast<long long>(hundreds));
    return true;
}

// The heading the panel shows: the true heading less the magnetic variation, both
// truncated to whole degrees first.
bool AnswerHeading(PanelRecord& record) {
    if (!SimRead(SimRequest, kVariationOffset, 2))
        return false;
    const std::int32_t variation = TruncToInt32(SimRequestS16(SimRequest) * 360.0 / 65536.0);
    if (!SimRead(SimRequest, kHeadingOffset, 4))
        return false;
    const std::int32_t heading = TruncToInt32(SimRequestS32(SimRequest) * 360.0 / kTwoTo32);
    const std::int32_t shown = heading - variation; // -359 to 359
    if (!WindowDue(kHeadingWindow, shown != KeyCmdCaches.heading))
        return false;
    KeyCmdCaches.heading = shown;
    ReplyFormat(record, "HDG%03d", static_cast<int>(KeyCmdWindowHeading(shown)));
    return true;
}

bool AnswerSpeed(PanelRecord& record) {
    if (!SimRead(SimRequest, kSpeedOffset, 4))
        return false;
    const std::int32_t speed = SimRequestS32(SimRequest) / 128;
    if (!WindowDue(kSpeedWindow, speed != KeyCmdCaches.speed))
        return false;
    KeyCmdCaches.speed = speed;
    ReplyFormat(record, "SPD%03d", static_cast<int>(speed));
    return true;
}

} // namespace

std::int32_t KeyCmdWindowHeading(std::int32_t shown) {
    return shown < 0 ? 360 + shown : shown;
}

void BuildKeyCmdMcpDisplay(PanelRecord& record) {
    RecordClear(record);
    if (AnswerPitchField(record) || AnswerBankField(record) || AnswerAltitude(record) ||
        AnswerHeading(record))
        return;
    AnswerSpeed(record);
}
