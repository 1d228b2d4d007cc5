// Reply formatting and number conversions (reply_text.h).
#include "reply_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

void ReplyFormat(PanelRecord& record, const char* format, ...) {
    RecordClear(record);
    va_list args;
    va_start(args, format);
    // The record's nine bytes hold 8 characters and the zero: longer texts are cut.
    std::vsnprintf(record.text, sizeof record.text, format, args);
    va_end(args);
}

MessageTail ReadMessageTail(const char* tail) {
    MessageTail t = {};
    for (int i = 0; i < 5 && tail[i] != '\0'; ++i)
        t.c[i] = tail[i];
    return t;
}

std::int32_t PanelNumber(const char* text, int count) {
    std::int32_t value = 0;
    for (int i = 0; i < count && i < 9; ++i)
        value = value * 10 + PanelDigit(text[i]);
    return value;
}

std::uint16_t PanelBcd4(const char* text) {
    return static_cast<std::uint16_t>(PanelDigit(text[0]) << 12 | PanelDigit(text[1]) << 8 |
                                      PanelDigit(text[2]) << 4 | PanelDigit(text[3]));
}

void BcdText4(std::uint16_t word, char out[5]) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>(0x30 + (word >> (12 - 4 * i) & 0x0F));
    out[4] = '\0';
}

namespace {

template <typename T> T Trunc(double value) {
    if (std::isnan(value))
        return 0;
    // The limits as doubles: the upper one of 64 bits is 2^63, itself out of range.
    constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double high = -low;
    if (value <= low)
        return std::numeric_limits<T>::min();
    if (value >= high)
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

} // namespace

std::int32_t TruncToInt32(double value) {
    return Trunc<std::int32_t>(value);
}

std::int64_t TruncToInt64(double value) {
    return Trunc<std::int64_t>(value);
}
