// KSV2_MCP_KeyCmd_FSUIPC's MCP display (ombrel_keycmd_display.h).
#include "ombrel_keycmd_display.h"

#include "ombrel_attitude_fields.h"
#include "ombrel_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

KeyCmdDisplayCaches KeyCmdCaches = {0, 0, 0};

namespace {

// The window's mark or a changed value sends it; the reply clears the mark.
bool WindowDue(McpWindow window, bool changed) {
    // With no change and no mark, nothing is sent. Any send clears the mark, even one made only
    // because the value changed.
    if (!changed && !WindowResendMark[window])
        return false;
    WindowResendMark[window] = false;
    return true;
}

// The altitude in hundreds of feet (AltitudeHundredsFeet).
bool AnswerAltitude(PanelRecord& record) {
    std::int64_t hundreds = 0;
    if (!ReadAltitudeHundreds(hundreds))
        return false;
    // WindowDue runs only after a successful read, so a pending re-send mark survives a failed
    // read and is cleared only when a reply is actually written.
    if (!WindowDue(kAltitudeWindow, hundreds != KeyCmdCaches.altitudeHundreds))
        return false;
    KeyCmdCaches.altitudeHundreds = hundreds;
    ReplyFormat(record, "ALT%03lld", static_cast<long long>(hundreds));
    return true;
}

// The heading the panel shows: the magnetic heading (MagneticHeadingDegrees).
bool AnswerHeading(PanelRecord& record) {
    std::int32_t shown = 0; // -359 to 359
    if (!ReadMagneticHeading(shown))
        return false;
    if (!WindowDue(kHeadingWindow, shown != KeyCmdCaches.heading))
        return false;
    KeyCmdCaches.heading = shown;
    // The cache keeps the signed value, and only the reply is converted: a shown -10 is cached as
    // -10 and sent as "HDG350".
    ReplyFormat(record, "HDG%03d", static_cast<int>(KeyCmdWindowHeading(shown)));
    return true;
}

bool AnswerSpeed(PanelRecord& record) {
    std::int32_t speed = 0;
    if (!ReadIndicatedAirspeed(speed))
        return false;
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
    // The order of the || chain is the priority: the first field that writes a reply ends the
    // poll. Speed goes out only when pitch, bank, altitude and heading all had nothing to send.
    if (AnswerPitchField(record) || AnswerBankField(record) || AnswerAltitude(record) ||
        AnswerHeading(record))
        return;
    AnswerSpeed(record);
}
