// The Tarvik display poll (tarvik_display.h): first change wins.
//
// Each item is read from the simulator and compared with what was last sent; the first
// one that differs is stored and answered, and the poll ends there, so every change
// reaches the panel once. A read that fails leaves its item as it was: it is looked at
// again in the next poll.
#include "tarvik_display.h"

#include "link_words.h"
#include "radio_display.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_window.h"
#include "tarvik_display_state.h"
#include "tarvik_state.h"
#include "tarvik_variant.h"

namespace {

constexpr std::uint16_t kMarkerOffsets[3] = {0x0BAC, 0x0BAE, 0x0BB0}; // inner, middle, outer
constexpr const char* kMarkerOnTexts[3] = {"MKRI", "MKRM", "MKRO"};
constexpr std::uint16_t kGearOffsets[3] = {0x0BEC, 0x0BF4, 0x0BF0}; // the three gear legs
constexpr std::uint16_t kFlapOffset = 0x0BE0;
constexpr std::uint16_t kTrimOffset = 0x0BC0;
constexpr std::int64_t kFullyExtended = 16383; // gear and flaps all the way down
constexpr std::int32_t kGearDownAbove = 16300;
constexpr std::int32_t kGearOffBelow = 100;
constexpr std::int32_t kTrimUnitsPerStep = 45;

// A gear or flap position in percent of fully extended (64-bit: any position is safe).
long long PercentExtended(std::int32_t position) {
    return static_cast<long long>(position * std::int64_t{100} / kFullyExtended);
}

bool AnswerMarkers(PanelRecord& record) {
    for (int i = 0; i < 3; ++i) {
        if (!SimRead(SimRequest, kMarkerOffsets[i], 2))
            continue;
        const std::uint16_t marker = SimRequestU16(SimRequest);
        if (marker == PollCaches.marker[i])
            continue;
        PollCaches.marker[i] = marker;
        ReplyFormat(record, "%s", marker != 0 ? kMarkerOnTexts[i] : "MKRX");
        return true;
    }
    return false;
}

bool AnswerGear(PanelRecord& record) {
    std::int64_t sum = 0;
    bool allRead = true;
    for (std::uint16_t offset : kGearOffsets) {
        if (SimRead(SimRequest, offset, 4))
            sum += SimRequestS32(SimRequest);
        else
            allRead = false;
    }
    // On the user page a gear change is followed by its percentage in the next poll.
    if (PageMode == kPageUserKeys && PollCaches.gearPercentPending) {
        PollCaches.gearPercentPending = false;
        ReplyFormat(record, "GEA+%03lld", PercentExtended(PollCaches.gear));
        return true;
    }
    if (!allRead)
        return false;
    const std::int32_t gear = static_cast<std::int32_t>(sum / 3);
    if (gear == PollCaches.gear)
        return false;
    PollCaches.gear = gear;
    PollCaches.gearPercentPending = true;
    if (gear > kGearDownAbove)
        ReplyFormat(record, "GEADN");
    else if (gear < kGearOffBelow)
        ReplyFormat(record, "GEAOFF");
    else
        ReplyFormat(record, "GEAUP");
    return true;
}

bool AnswerFlaps(PanelRecord& record) {
    const bool read = SimRead(SimRequest, kFlapOffset, 4);
    if (PageMode == kPageUserKeys && PollCaches.flapPercentPending) {
        PollCaches.flapPercentPending = false;
        ReplyFormat(record, "FLP+%03lld", PercentExtended(PollCaches.flap));
        return true;
    }
    if (!read)
        return false;
    const std::int32_t flap = SimRequestS32(SimRequest);
    if (flap == PollCaches.flap)
        return false;
    PollCaches.flap = flap;
    PollCaches.flapPercentPending = true;
    // Five notches between up (0) and fully extended (16383).
    static constexpr std::int32_t kNotchBelow[] = {3276, 6553, 9829, 13106};
    int notch = 0;
    while (notch < 4 && flap >= kNotchBelow[notch])
        ++notch;
    ReplyFormat(record, "FLP%d", notch);
    return true;
}

bool AnswerTrim(PanelRecord& record) {
    if (PageMode != kPageUserKeys)
        return false;
    if (!SimRead(SimRequest, kTrimOffset, 2))
        return false;
    const std::int32_t trim = SimRequestS16(SimRequest);
    if (trim == PollCaches.trim)
        return false;
    PollCaches.trim = trim;
    ReplyFormat(record, "TRM%+04d", trim / kTrimUnitsPerStep);
    return true;
}

} // namespace

void AnswerDisplayPoll(PanelRecord& record) {
    kTarvikVariant.buildPageDisplay(record);
    if (!RecordIsEmpty(record))
        return;
    if (AnswerMarkers(record) || AnswerGear(record) || AnswerFlaps(record) || AnswerTrim(record))
        return;
    AnswerRadioDisplay(record);
    if (!RecordIsEmpty(record))
        return;
    // Nothing changed: the hub closes when the simulator has gone.
    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        ReplyFormat(record, "%s", kCmdExit);
}
