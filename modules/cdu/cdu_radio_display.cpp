// The CDU display poll's radio items (cdu_poll_internal.h): COM and NAV active and standby,
// the ADFs, the DMEs and the transponder with its mode.
#include "cdu_poll_internal.h"

#include "cdu_state.h"
#include "radio_display.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

namespace {

// Reads a 16-bit word; false (value untouched) when the read failed.
bool ReadWord(std::uint16_t offset, std::uint16_t& value) {
    if (!SimRead(SimRequest, offset, 2))
        return false;
    value = SimRequestU16(SimRequest);
    return true;
}

// The main word first; only while it is unchanged is the extension read. Either change
// answers the whole frequency from both caches.
bool AnswerAdf(PanelRecord& record, int radio, const char* prefix) {
    std::uint16_t& mainCache = CduCaches.radio.adfMain[radio];
    std::uint16_t& extensionCache = CduCaches.radio.adfExtension[radio];
    std::uint16_t value = 0;
    if (ReadWord(sim_offset::kAdfMain[radio], value) && value != mainCache)
        mainCache = value;
    else if (ReadWord(sim_offset::kAdfExtension[radio], value) && value != extensionCache)
        extensionCache = value;
    else
        return false;
    char text[6];
    AdfFrequencyText(mainCache, extensionCache, text);
    ReplyFormat(record, "%s%s", prefix, text);
    return true;
}

// The squawk code, then the mode (standby or normal) while the simulator offers one.
bool AnswerTransponder(PanelRecord& record) {
    if (AnswerBcdWord(record, kSquawkOffset, CduCaches.radio.squawk, "TRN"))
        return true;
    if (!SimRead(SimRequest, sim_offset::kTransponderModeEnabled, 1) || SimRequest.data[0] == 0)
        return false;
    if (!SimRead(SimRequest, sim_offset::kTransponderMode, 1))
        return false;
    const std::uint8_t mode = SimRequest.data[0];
    if (mode == CduCaches.transponderMode)
        return false;
    CduCaches.transponderMode = mode;
    ReplyFormat(record, "%s", mode != 0 ? "SB3STBY" : "SB3NORM");
    return true;
}

} // namespace

bool AnswerCduRadioItem(PanelRecord& record, std::int32_t item) {
    switch (item) {
    case kDisplayCom1:
    case kDisplayCom2:
    case kDisplayNav1:
    case kDisplayNav2:
        return AnswerFrequencyItem(record, item, CduCaches.radio);
    case kDisplayAdf1:
        return AnswerAdf(record, 0, "adf");
    case kDisplayAdf2:
        return AnswerAdf(record, 1, "ADF");
    case kDisplayDme1:
        return AnswerDmeItem(record, 0, CduCaches.radio.dme[0]);
    case kDisplayDme2:
        return AnswerDmeItem(record, 1, CduCaches.radio.dme[1]);
    case kDisplayTransponder:
        return AnswerTransponder(record);
    default:
        return false;
    }
}
