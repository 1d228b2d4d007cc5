// The display poll's radio item (radio_display.h).
#include "radio_display.h"

#include "radio_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// One COM or NAV radio: its active and standby values and the replies that report them.
struct FrequencyItem {
    std::uint16_t activeOffset;
    std::uint16_t standbyOffset;
    std::uint16_t* activeCache;
    std::uint16_t* standbyCache;
    const char* activeReply;
    const char* standbyReply;
};

// One DME: where its values are and the replies that report them.
struct DmeItem {
    std::uint16_t identifierOffset; // 6 bytes of text
    std::uint16_t distanceOffset;   // tenths of a mile, signed
    std::uint16_t speedOffset;      // tenths of a knot, signed
    const char* identifierReply;
    const char* distanceReply;
    const char* speedReply;
};

constexpr DmeItem kDme[2] = {
    {0x3000, 0x0300, 0x0302, "DMi", "DMEd", "DMEs"},
    {0x301F, 0x0306, 0x0308, "DMI", "DMED", "DMES"},
};
constexpr std::uint32_t kDmeIdentifierSize = 6;

// Reads a 16-bit word; false (value untouched) when the read failed.
bool ReadWord(std::uint16_t offset, std::uint16_t& value) {
    if (!SimRead(SimRequest, offset, 2))
        return false;
    value = SimRequestU16(SimRequest);
    return true;
}

bool AnswerFrequency(PanelRecord& record, const FrequencyItem& item) {
    return AnswerBcdWord(record, item.activeOffset, *item.activeCache, item.activeReply) ||
           AnswerBcdWord(record, item.standbyOffset, *item.standbyCache, item.standbyReply);
}

// An ADF's main and extension words are both read and each stored when changed; either
// change answers the whole frequency from the caches: thousands, hundreds, tens, units,
// tenths.
void AnswerAdf(PanelRecord& record, int radio, const char* prefix) {
    std::uint16_t& mainCache = RadioCaches.adfMain[radio];
    std::uint16_t& extensionCache = RadioCaches.adfExtension[radio];
    bool changed = false;
    std::uint16_t value = 0;
    if (ReadWord(sim_offset::kAdfMain[radio], value) && value != mainCache) {
        mainCache = value;
        changed = true;
    }
    if (ReadWord(sim_offset::kAdfExtension[radio], value) && value != extensionCache) {
        extensionCache = value;
        changed = true;
    }
    if (!changed)
        return;
    char text[6];
    AdfFrequencyText(mainCache, extensionCache, text);
    ReplyFormat(record, "%s%s", prefix, text);
}

// The identifier as shown: the text up to its first zero byte, "-----" when empty, filled
// with blanks or cut to 5 characters.
void DmeIdentifierText(const unsigned char* bytes, char out[6]) {
    std::size_t length = 0;
    while (length < kDmeIdentifierSize && bytes[length] != 0)
        ++length;
    if (length == 0) {
        std::snprintf(out, 6, "%s", "-----");
        return;
    }
    for (std::size_t i = 0; i < 5; ++i)
        out[i] = i < length ? static_cast<char>(bytes[i]) : ' ';
    out[5] = '\0';
}

// Stores text in cache (of cacheSize bytes) and answers prefix and text when they differ.
bool AnswerText(PanelRecord& record, const char* text, char* cache, std::size_t cacheSize,
                const char* prefix) {
    if (std::strncmp(text, cache, cacheSize) == 0)
        return false;
    std::snprintf(cache, cacheSize, "%s", text);
    ReplyFormat(record, "%s%s", prefix, text);
    return true;
}

} // namespace

void DmeDistanceText(std::int16_t tenths, char* out, std::size_t size) {
    if (size == 0)
        return;
    char formatted[16];
    std::snprintf(formatted, sizeof formatted, "%05.1f", tenths / 10.0);
    if (formatted[0] == '-') {
        std::snprintf(out, size, "%s", "----");
        return;
    }
    // "012.3": the fifth character takes the fourth place and the text ends there; from
    // 1000 the point is the fifth character and stays ("123." for 1234.5).
    formatted[3] = formatted[4];
    std::snprintf(out, size, "%.4s", formatted);
}

void DmeSpeedText(std::int16_t tenths, char* out, std::size_t size) {
    if (size == 0)
        return;
    const int knots = tenths / 10; // toward zero: -0.9 kn reads 000
    if (knots < 0)
        std::snprintf(out, size, "%s", "---");
    else
        std::snprintf(out, size, "%03d", knots); // at most 4 digits from a 16-bit value
}

// Reads a BCD word; when it differs from cache, stores it and answers prefix and its four
// digits. True when it answered.
bool AnswerBcdWord(PanelRecord& record, std::uint16_t offset, std::uint16_t& cache,
                   const char* prefix) {
    std::uint16_t value = 0;
    if (!ReadWord(offset, value) || value == cache)
        return false;
    cache = value;
    char digits[5];
    BcdText4(value, digits);
    ReplyFormat(record, "%s%s", prefix, digits);
    return true;
}

void AdfFrequencyText(std::uint16_t main, std::uint16_t extension, char out[6]) {
    const int digits[5] = {extension >> 8 & 0x0F, main >> 8 & 0x0F, main >> 4 & 0x0F, main & 0x0F,
                           extension & 0x0F};
    for (int i = 0; i < 5; ++i)
        out[i] = static_cast<char>(0x30 + digits[i]);
    out[5] = '\0';
}

bool AnswerFrequencyItem(PanelRecord& record, std::int32_t source, RadioDisplayCaches& c) {
    switch (source) {
    case kDisplayCom1:
        return AnswerFrequency(record,
                               {0x034E, 0x311A, &c.comActive[0], &c.comStandby[0], "COMx", "COMs"});
    case kDisplayCom2:
        return AnswerFrequency(record,
                               {0x3118, 0x311C, &c.comActive[1], &c.comStandby[1], "COMX", "COMS"});
    case kDisplayNav1:
        return AnswerFrequency(record,
                               {0x0350, 0x311E, &c.navActive[0], &c.navStandby[0], "NAVx", "NAVs"});
    case kDisplayNav2:
        return AnswerFrequency(record,
                               {0x0352, 0x3120, &c.navActive[1], &c.navStandby[1], "NAVX", "NAVS"});
    default:
        return false;
    }
}

bool AnswerDmeItem(PanelRecord& record, int radio, DmeDisplayTexts& cache) {
    if (radio != 0 && radio != 1)
        return false;
    const DmeItem& item = kDme[radio];

    if (SimRead(SimRequest, item.identifierOffset, kDmeIdentifierSize)) {
        char identifier[6];
        DmeIdentifierText(SimRequest.data, identifier);
        if (AnswerText(record, identifier, cache.identifier, sizeof cache.identifier,
                       item.identifierReply))
            return true;
    }
    if (SimRead(SimRequest, item.distanceOffset, 2)) {
        char distance[5];
        DmeDistanceText(SimRequestS16(SimRequest), distance, sizeof distance);
        if (AnswerText(record, distance, cache.distance, sizeof cache.distance, item.distanceReply))
            return true;
    }
    if (SimRead(SimRequest, item.speedOffset, 2)) {
        char speed[5];
        DmeSpeedText(SimRequestS16(SimRequest), speed, sizeof speed);
        return AnswerText(record, speed, cache.speed, sizeof cache.speed, item.speedReply);
    }
    return false;
}

void AnswerRadioDisplay(PanelRecord& record) {
    switch (DisplaySource) {
    case kDisplayCom1:
    case kDisplayCom2:
    case kDisplayNav1:
    case kDisplayNav2:
        AnswerFrequencyItem(record, DisplaySource, RadioCaches);
        break;
    case kDisplayAdf1:
        AnswerAdf(record, 0, "adf");
        break;
    case kDisplayAdf2:
        AnswerAdf(record, 1, "ADF");
        break;
    case kDisplayDme1:
        AnswerDmeItem(record, 0, RadioCaches.dme[0]);
        break;
    case kDisplayDme2:
        AnswerDmeItem(record, 1, RadioCaches.dme[1]);
        break;
    case kDisplayTransponder:
        AnswerBcdWord(record, kSquawkOffset, RadioCaches.squawk, "TRN");
        break;
    default:
        break; // none followed
    }
}
