// The default aircraft's MCP display (ombrel_display.h): the autopilot's FSUIPC offsets.
//
// The items are tried in a fixed order and the first that changed is answered: the speed,
// heading and altitude windows, the LOC, APPR and BCRS marks of text field 1, the three
// hold lamps, then the attitude fields. While the autopilot is engaged text field 0 shows
// "[AP]" and field 1 only the marks; otherwise field 1 shows the pitch and field 0 the
// bank. A read that fails leaves its item as it was for this poll.
#include "ombrel_display.h"

#include "member_pointer.h"
#include "ombrel_attitude_fields.h"
#include "ombrel_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

#include <cstdint>

namespace {

constexpr std::uint16_t kAutopilotOffset = 0x07BC;

// An on/off item: shown while the simulator's 4-byte value is non-zero.
struct SwitchItem {
    std::uint16_t offset;
    MemberPointer<McpDisplayCaches, bool> shown;
    const char* onText;
    const char* offText;
};
constexpr SwitchItem kSwitchItems[] = {
    {0x07C4, &McpDisplayCaches::locMark, "DSP1LOC ", "DSP1----"},
    {0x0800, &McpDisplayCaches::apprMark, "DSP1APPR", "DSP1----"},
    {0x0804, &McpDisplayCaches::bcrsMark, "DSP1BCRS", "DSP1----"},
    {0x07DC, &McpDisplayCaches::speedHold, "SPDON", "SPDOF"},
    {0x07C8, &McpDisplayCaches::headingHold, "HDGON", "HDGOF"},
    {0x07D0, &McpDisplayCaches::altitudeHold, "ALTON", "ALTOF"},
};

bool AnswerSpeed(PanelRecord& record) {
    if (!SimRead(SimRequest, sim_offset::kApSpeed, 2))
        return false;
    const std::uint16_t speed = SimRequestU16(SimRequest);
    if (speed == McpCaches.speed || WindowSuppressed[kSpeedWindow])
        return false;
    McpCaches.speed = speed;
    ReplyFormat(record, "SPD%03u", static_cast<unsigned>(speed));
    return true;
}

bool AnswerHeading(PanelRecord& record) {
    if (!SimRead(SimRequest, sim_offset::kApHeading, 2))
        return false;
    const std::uint16_t heading = ApHeadingDegrees(SimRequestU16(SimRequest), SimVersion);
    if (heading == McpCaches.heading || WindowSuppressed[kHeadingWindow])
        return false;
    McpCaches.heading = heading;
    ReplyFormat(record, "HDG%03u", static_cast<unsigned>(heading));
    return true;
}

bool AnswerAltitude(PanelRecord& record) {
    if (!SimRead(SimRequest, sim_offset::kApAltitude, 4))
        return false;
    // At most about 215000 feet: well inside 32 bits.
    const std::int32_t altitude =
        static_cast<std::int32_t>(ApAltitudeFeet(SimRequestU32(SimRequest)));
    if (altitude == McpCaches.altitude || WindowSuppressed[kAltitudeWindow])
        return false;
    McpCaches.altitude = altitude;
    ReplyFormat(record, "ALT%05d", static_cast<int>(altitude));
    return true;
}

bool AnswerSwitch(PanelRecord& record, const SwitchItem& item) {
    if (!SimRead(SimRequest, item.offset, 4))
        return false;
    const bool on = SimRequestU32(SimRequest) != 0;
    bool& shown = McpCaches.*item.shown;
    if (on == shown)
        return false;
    shown = on;
    ReplyFormat(record, "%s", on ? item.onText : item.offText);
    return true;
}

enum class AutopilotStep { Answered, FieldsHeld, GoOn };

// The autopilot mark of text field 0. Engaging shows "[AP]" and clears field 1 at the next
// poll; disengaging shows "[--]", clears field 1 and has both attitude fields sent again.
// While the mark is shown (or the read fails with it shown) the attitude fields wait.
AutopilotStep AnswerAutopilot(PanelRecord& record) {
    const bool read = SimRead(SimRequest, kAutopilotOffset, 4);
    const bool engaged = read ? SimRequestU32(SimRequest) != 0 : McpCaches.autopilotMark;
    if (engaged == McpCaches.autopilotMark)
        return engaged ? AutopilotStep::FieldsHeld : AutopilotStep::GoOn;
    McpCaches.autopilotMark = engaged;
    McpCaches.clearField1 = true;
    if (engaged) {
        ReplyFormat(record, "DSP0[AP]");
    } else {
        ReplyFormat(record, "DSP0[--]");
        McpCaches.pitch = kAttitudeResend;
        McpCaches.bank = kAttitudeResend;
    }
    return AutopilotStep::Answered;
}

} // namespace

void BuildMcpDisplay(PanelRecord& record) {
    RecordClear(record);
    if (AnswerSpeed(record) || AnswerHeading(record) || AnswerAltitude(record))
        return;
    for (const SwitchItem& item : kSwitchItems) {
        if (AnswerSwitch(record, item))
            return;
    }
    if (McpCaches.clearField1) {
        McpCaches.clearField1 = false;
        ReplyFormat(record, "DSP1----");
        return;
    }
    if (!McpCaches.autopilotMark && AnswerPitchField(record))
        return;
    if (AnswerAutopilot(record) != AutopilotStep::GoOn)
        return;
    AnswerBankField(record);
}
