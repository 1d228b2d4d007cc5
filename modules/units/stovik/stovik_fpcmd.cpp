// The Stovik module's dispatch and message handler (see stovik_fpcmd.h).
#include "stovik_fpcmd.h"

#include "link_words.h"
#include "fsuipc.h"
#include "member_pointer.h"
#include "sim_link.h"
#include "sim_values.h"
#include "sim_window.h"
#include "stovik_state.h"

#include <cstring>

namespace {

// No pause after a simulator control.
constexpr std::uint32_t kStovikControlPauseMs = 0;

constexpr int kFastTurnSends = 4;
constexpr std::int16_t kFullCircle = 360;

struct FixedControl {
    const char* message;
    std::uint32_t control;
};

// The GPS receiver's keys, each one control sent once.
constexpr FixedControl kGpsKeys[] = {
    {"GPSNRST", 66604},  {"GPSOBS", 66605},   {"GPSMSG", 66606},   {"GPSFPL", 66609},
    {"GPSTERR", 66611},  {"GPSPROC", 66612},  {"GPSCRSR", 66624},  {"GPSENT", 66623},
    {"GPSCLR", 66619},   {"GPSMENU", 66618},  {"GPSDIR", 66617},   {"GPSRNG+", 66615},
    {"GPSRNG-", 66616},  {"GPSPAGE+", 66627}, {"GPSPAGE-", 66628}, {"GPSGROP+", 66625},
    {"GPSGROP-", 66626},
};

struct CourseKnob {
    const char* name; // the four characters after "OBS"
    std::int16_t* shadow;
    MemberPointer<StovikSettings, bool> reversed;
    std::uint16_t offset;
};

const CourseKnob kCourseKnobs[] = {
    {"VOR1", &Vor1Course, &StovikSettings::vor1Reversed, kVor1CourseOffset},
    {"VOR2", &Vor2Course, &StovikSettings::vor2Reversed, kVor2CourseOffset},
    {"ADF1", &AdfCard, &StovikSettings::adfReversed, kAdfCardOffset},
};

// The other knobs and buttons: the control sent when the knob's flag is set, when it is
// clear, and whether the turn is sent four times.
struct KnobControl {
    const char* message;
    MemberPointer<StovikSettings, bool> reversed; // nullptr: a button, the same control either way
    std::uint32_t whenReversed;
    std::uint32_t whenNot;
    bool fast;
};

constexpr KnobControl kKnobControls[] = {
    {"GRODSET", nullptr, 65568, 65568, false},
    {"HDGGYRO+", &StovikSettings::gyroReversed, 65878, 65877, false},
    {"HDGGYRO*", &StovikSettings::gyroReversed, 65878, 65877, true},
    {"HDGGYRO-", &StovikSettings::gyroReversed, 65877, 65878, false},
    {"HDGGYRO/", &StovikSettings::gyroReversed, 65877, 65878, true},
    {"ALTBSET", nullptr, 65584, 65584, false},
    // The barometric knob's fast turns send one control, like its slow ones.
    {"ALTBARO+", &StovikSettings::baroReversed, 65884, 65883, false},
    {"ALTBARO*", &StovikSettings::baroReversed, 65884, 65883, false},
    {"ALTBARO-", &StovikSettings::baroReversed, 65883, 65884, false},
    {"ALTBARO/", &StovikSettings::baroReversed, 65883, 65884, false},
    {"ATTHBAR+", &StovikSettings::attReversed, 66319, 66318, false},
    {"ATTHBAR-", &StovikSettings::attReversed, 66318, 66319, false},
};

// Writes 2 bytes of value to offset; the exchange runs only when the write was queued.
void WriteShadow(std::uint16_t offset, std::uint16_t value) {
    SimRequest.offset = offset;
    SimRequest.size = 2;
    StoreLe16(SimRequest.data, value);
    FsuipcError error = FsuipcOk;
    if (FsuipcClient::Write(offset, 2, SimRequest.data, &error))
        FsuipcClient::Process(&error);
    SimRequest.result = error;
}

std::uint16_t CourseValue(std::int16_t degrees) {
    return static_cast<std::uint16_t>(degrees);
}

bool HandleGpsKey(const PanelRecord& record) {
    for (const FixedControl& key : kGpsKeys) {
        if (RecordEquals(record, key.message)) {
            SendStovikControl(key.control, false);
            return true;
        }
    }
    return false;
}

bool HandleCourseKnob(const PanelRecord& record) {
    if (std::strncmp(record.text, "OBS", 3) != 0)
        return false;
    for (const CourseKnob& knob : kCourseKnobs) {
        if (std::strncmp(record.text + 3, knob.name, 4) != 0)
            continue;
        *knob.shadow = TurnShadow(*knob.shadow, record.text[7], Settings.*knob.reversed,
                                  Settings.rotationDelta);
        WriteShadow(knob.offset, CourseValue(*knob.shadow));
        break;
    }
    return true; // any other text after "OBS" does nothing
}

bool HandleHeadingBug(const PanelRecord& record) {
    if (std::strncmp(record.text, "HDGBUGS", 7) != 0)
        return false;
    HeadingBug =
        TurnShadow(HeadingBug, record.text[7], Settings.hdgReversed, Settings.rotationDelta);
    WriteShadow(kHeadingBugOffset, HeadingBugValue(HeadingBug));
    return true;
}

void HandleKnobControl(const PanelRecord& record) {
    for (const KnobControl& knob : kKnobControls) {
        if (!RecordEquals(record, knob.message))
            continue;
        const bool reversed = knob.reversed == nullptr || Settings.*knob.reversed;
        SendStovikControl(reversed ? knob.whenReversed : knob.whenNot, knob.fast);
        return;
    }
}

} // namespace

void SendStovikControl(std::uint32_t control, bool fast) {
    const int sends = fast ? kFastTurnSends : 1;
    for (int i = 0; i < sends; ++i)
        SendSimControl(control, kStovikControlPauseMs);
}

std::int16_t TurnShadow(std::int16_t shadow, char ch, bool reversed, std::int16_t delta) {
    int step = 0;
    switch (ch) {
    case '+':
        step = 1;
        break;
    case '-':
        step = -1;
        break;
    case '*':
        step = delta;
        break;
    case '/':
        step = -delta;
        break;
    default:
        break;
    }
    int value = shadow + (reversed ? step : -step);
    if (value > kFullCircle)
        value -= kFullCircle;
    else if (value < 1)
        value += kFullCircle;
    return static_cast<std::int16_t>(value);
}

std::uint16_t HeadingBugValue(std::int16_t degrees) {
    // The shadow stays in 1..360 (0 only before the first turn), so the value fits.
    return static_cast<std::uint16_t>(static_cast<int>(degrees * 65535.0 / 360.0));
}

void HandleStovikMessage(const PanelRecord& record) {
    PanelRecord message = record;
    message.text[kRecordTextMax] = '\0'; // a record holds at most 8 characters
    if (HandleGpsKey(message) || HandleCourseKnob(message) || HandleHeadingBug(message))
        return;
    HandleKnobControl(message);
}

void DispatchStovikRecord(PanelRecord& record) {
    if (!ModuleReady) {
        RecordClear(record);
        return;
    }
    if (RecordHasGroup(record, kGroupDisplay)) {
        SimMainWindow = FindSimMainWindow();
        RecordClear(record);
        if (SimMainWindow == nullptr)
            RecordSet(record, kCmdExit);
        return;
    }
    HandleStovikMessage(record);
    RecordClear(record);
}
