// The CDU display poll's radio items (cdu_poll_internal.h): COM and NAV active and standby,
// the ADFs, the DMEs and the transponder with its mode.
#include "cdu_poll_internal.h"

#include "cdu_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"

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
constexpr std::uint16_t kAdfMain[2] = {0x034C, 0x02D4};
constexpr std::uint16_t kAdfExtension[2] = {0x0356, 0x02D6};
constexpr std::uint16_t kSquawkOffset = 0x0354;
constexpr std::uint16_t kTransponderModeEnabledOffset = 0x7B81; // 1 byte
constexpr std::uint16_t kTransponderModeOffset = 0x7B91;        // 1 byte
constexpr std::uint32_t kDmeIdentifierSize = 6;

// Reads a 16-bit word; false (value untouched) when the read failed.
bool ReadWord(std::uint16_t offset, std::uint16_t& value) {
    if (!SimRead(SimRequest, offset, 2))
        return false;
    value = SimRequestU16(SimRequest);
    return true;
}

// Reads a BCD word; when it differs from cache, stores it and answers prefix and its four
// digits.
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

bool AnswerFrequency(PanelRecord& record, const FrequencyItem& item) {
    return AnswerBcdWord(record, item.activeOffset, *item.activeCache, item.activeReply) ||
           AnswerBcdWord(record, item.standbyOffset, *item.standbyCache, item.standbyReply);
}

// The main word first; only while it is unchanged is the extension read. Either change
// answers the whole frequency from both caches: thousands (extension bits 8-11), hundreds,
// tens, units (main word), tenths (extension bits 0-3).
bool AnswerAdf(PanelRecord& record, int radio, const char* prefix) {
    std::uint16_t& mainCache = CduCaches.adfMain[radio];
    std::uint16_t& extensionCache = CduCaches.adfExtension[radio];
    std::uint16_t value = 0;
    if (ReadWord(kAdfMain[radio], value) && value != mainCache)
        mainCache = value;
    else if (ReadWord(kAdfExtension[radio], value) && value != extensionCache)
        extensionCache = value;
    else
        return false;
    const int digits[5] = {extensionCache >> 8 & 0x0F, mainCache >> 8 & 0x0F, mainCache >> 4 & 0x0F,
                           mainCache & 0x0F, extensionCache & 0x0F};
    char text[6];
    for (int i = 0; i < 5; ++i)
        text[i] = static_cast<char>('0' + digits[i]);
    text[5] = '\0';
    ReplyFormat(record, "%s%s", prefix, text);
    return true;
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

// The distance as shown: the first three characters and the fifth of "%05.1f" ("0123" for
// 12.3, "123." for 1234.5); "----" when negative.
void DmeDistanceText(std::int16_t tenths, char out[5]) {
    char formatted[16];
    std::snprintf(formatted, sizeof formatted, "%05.1f", tenths / 10.0);
    if (formatted[0] == '-') {
        std::snprintf(out, 5, "%s", "----");
        return;
    }
    formatted[3] = formatted[4];
    std::snprintf(out, 5, "%.4s", formatted);
}

// The speed as shown: whole knots, truncated toward zero, with "%03d" (up to 4 digits from
// a 16-bit value); "---" when negative.
void DmeSpeedText(std::int16_t tenths, char out[5]) {
    char formatted[16];
    std::snprintf(formatted, sizeof formatted, "%03d", tenths / 10);
    if (formatted[0] == '-') {
        std::snprintf(out, 5, "%s", "---");
        return;
    }
    std::snprintf(out, 5, "%.4s", formatted);
}

// Stores text in cache (cacheSize bytes) and answers prefix and text when they differ.
bool AnswerText(PanelRecord& record, const char* text, char* cache, std::size_t cacheSize,
                const char* prefix) {
    if (std::strncmp(text, cache, cacheSize) == 0)
        return false;
    std::snprintf(cache, cacheSize, "%s", text);
    ReplyFormat(record, "%s%s", prefix, text);
    return true;
}

bool AnswerDme(PanelRecord& record, int radio) {
    const DmeItem& item = kDme[radio];
    DmeDisplayTexts& cache = CduCaches.dme[radio];
    if (SimRead(SimRequest, item.identifierOffset, kDmeIdentifierSize)) {
        char identifier[6];
        DmeIdentifierText(SimRequest.data, identifier);
        if (AnswerText(record, identifier, cache.identifier, sizeof cache.identifier,
                       item.identifierReply))
            return true;
    }
    if (SimRead(SimRequest, item.distanceOffset, 2)) {
        char distance[5];
        DmeDistanceText(SimRequestS16(SimRequest), distance);
        if (AnswerText(record, distance, cache.distance, sizeof cache.distance, item.distanceReply))
            return true;
    }
    if (SimRead(SimRequest, item.speedOffset, 2)) {
        char speed[5];
        DmeSpeedText(SimRequestS16(SimRequest), speed);
        return AnswerText(record, speed, cache.speed, sizeof cache.speed, item.speedReply);
    }
    return false;
}

// The squawk code, then the mode (standby or normal) while the simulator offers one.
bool AnswerTransponder(PanelRecord& record) {
    if (AnswerBcdWord(record, kSquawkOffset, CduCaches.squawk, "TRN"))
        return true;
    if (!SimRead(SimRequest, kTransponderModeEnabledOffset, 1) || SimRequest.data[0] == 0)
        return false;
    if (!SimRead(SimRequest, kTransponderModeOffset, 1))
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
    CduPollCaches& c = CduCaches;
    switch (item) {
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
    case kDisplayAdf1:
        return AnswerAdf(record, 0, "adf");
    case kDisplayAdf2:
        return AnswerAdf(record, 1, "ADF");
    case kDisplayDme1:
        return AnswerDme(record, 0);
    case kDisplayDme2:
        return AnswerDme(record, 1);
    case kDisplayTransponder:
        return AnswerTransponder(record);
    default:
        return false;
    }
}
