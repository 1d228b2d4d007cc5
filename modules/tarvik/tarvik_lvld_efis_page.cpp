// The Level-D EFIS page, PageMode 7 (tarvik_lvld_display.h): the navigation display's
// range, mode and map options.
//
// A range change is followed by the range marker ("DSPS0300") in the next poll, a mode
// change by the mode marker ("DSPS1100"); a map option by the mode marker too while the
// knob steps the mode, so the panel's marker stays where the knob acts.
#include "tarvik_lvld_display.h"

#include "reply_text.h"

#include <cstdint>

namespace {

constexpr char kEfisText[] = "S0000*RNG:*    *HSI:*    *    *    *    *    ";
static_assert(sizeof kEfisText == 46, "the page text is 45 characters");

constexpr const char* kRangeTexts[] = {"DSP1 10 ", "DSP1 20 ", "DSP1 40 ",
                                       "DSP1 80 ", "DSP1160 ", "DSP1320 "};
constexpr const char* kNoRangeText = "DSP1    ";
constexpr const char* kModeTexts[] = {"DSP3 ILS", "DSP3 VOR", "DSP3xVOR",
                                      "DSP3xILS", "DSP3 MAP", "DSP3PLAN"}; // modes 1 to 6
constexpr const char* kNoModeText = "DSP3    ";

// The map options shown, in the order they are looked at, with their texts on and off.
struct MapOption {
    std::uint32_t bit;
    const char* onText;
    const char* offText;
};
constexpr MapOption kMapOptions[] = {
    {8, "DSP4NAID", "DSP4    "},
    {4, "DSP5 APT", "DSP5    "},
    {2, "DSP6 RTE", "DSP6    "},
    {1, "DSP7 WPT", "DSP7    "},
};

bool AnswerRange(PanelRecord& record) {
    const std::int32_t range = LvldData.ndRange;
    if (range == LvldEfis.range)
        return false;
    LvldEfis.range = range;
    const bool known = range >= 0 && range < 6;
    ReplyFormat(record, "%s", known ? kRangeTexts[range] : kNoRangeText);
    RangeMarkerPending = true;
    return true;
}

bool AnswerMode(PanelRecord& record) {
    const std::int32_t mode = LvldData.ndMode;
    if (mode == LvldEfis.mode)
        return false;
    LvldEfis.mode = mode;
    const bool known = mode >= 1 && mode <= 6;
    ReplyFormat(record, "%s", known ? kModeTexts[mode - 1] : kNoModeText);
    ModeMarkerPending = true;
    return true;
}

// One map option per poll: the first of the four shown whose bit changed. Bits the page
// does not show are not compared, so they never make the page answer.
bool AnswerMapOption(PanelRecord& record) {
    const std::uint32_t options = LvldData.efisMapOptions;
    for (const MapOption& option : kMapOptions) {
        if ((options & option.bit) == (LvldEfis.mapOptions & option.bit))
            continue;
        const bool on = (options & option.bit) != 0;
        ReplyFormat(record, "%s", on ? option.onText : option.offText);
        LvldEfis.mapOptions =
            on ? LvldEfis.mapOptions | option.bit : LvldEfis.mapOptions & ~option.bit;
        if (!EfisRangeKnob)
            ModeMarkerPending = true;
        return true;
    }
    return false;
}

bool AnswerMarker(PanelRecord& record, bool& pending, const char* text) {
    if (!pending)
        return false;
    pending = false;
    ReplyFormat(record, "%s", text);
    return true;
}

} // namespace

void BuildLvldEfisDisplay(PanelRecord& record) {
    if (StreamLvldPageText(record, kEfisText, LvldEfis.text) ||
        AnswerMarker(record, RangeMarkerPending, "DSPS0300") || AnswerRange(record) ||
        AnswerMarker(record, ModeMarkerPending, "DSPS1100") || AnswerMode(record))
        return;
    AnswerMapOption(record);
}
