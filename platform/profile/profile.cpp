// The portable half of the profile facility: argument checks and cleaning that both
// backends share, and the system's integer rule.
//
// Cleaning the arguments here keeps the targets in step where Windows, Wine and our own
// reader would otherwise differ on odd input (names with outer blanks, defaults ending in
// blanks, texts that would split a line), and it keeps a null name from reaching
// GetPrivateProfileStringA, which would then list names instead of reading a value.
#include "profile.h"
#include "profile_backend.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// White space as the C library counts it, for numbers.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Blanks around names and values, as the INI reader drops them (Ctrl-Z included).
bool IsBlank(char c) {
    return IsSpace(c) || c == '\x1a';
}

std::string Trimmed(const char* text) {
    const char* begin = text;
    const char* end = text + std::strlen(text);
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(end[-1]))
        --end;
    return std::string(begin, end);
}

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Copies text into buffer the way a read does, cut to size - 1 characters.
int CopyCut(const char* text, char* buffer, int size) {
    std::size_t count = std::strlen(text);
    if (count > static_cast<std::size_t>(size - 1))
        count = static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, text, count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

} // namespace

int ProfileReadText(const char* section, const char* key, const char* defaultText, char* buffer,
                    int size, const char* path) {
    if (!buffer || size <= 0)
        return 0;
    // Windows drops trailing spaces of the default (Wine keeps a lone first one; dropping
    // them all here makes both agree).
    std::string fallback = defaultText ? defaultText : "";
    while (!fallback.empty() && fallback.back() == ' ')
        fallback.pop_back();
    if (!section || !key || !path)
        return CopyCut(fallback.c_str(), buffer, size);
    const std::string sectionName = Trimmed(section);
    const std::string keyName = Trimmed(key);
    return ProfileBackendRead(sectionName.c_str(), keyName.c_str(), fallback.c_str(), buffer, size,
                              path);
}

bool ProfileWriteText(const char* section, const char* key, const char* value, const char* path) {
    if (!section || !key || !value || !path || !*path)
        return false;
    const std::string sectionName = Trimmed(section);
    const std::string keyName = Trimmed(key);
    const std::string text = Trimmed(value);
    if (sectionName.empty() || keyName.empty())
        return false;
    if (HoldsLineBreak(sectionName) || HoldsLineBreak(keyName) || HoldsLineBreak(text))
        return false;
    if (sectionName.find(']') != std::string::npos)
        return false;
    if (keyName.find('=') != std::string::npos || keyName[0] == '[')
        return false;
    return ProfileBackendWrite(sectionName.c_str(), keyName.c_str(), text.c_str(), path);
}

int ProfileParseInt(const char* text) {
    if (!text)
        return 0;
    const char* p = text;
    while (IsSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Accumulate the magnitude in 64 bits and stop growing it once it is past the range.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (*p - '0');
    }
    if (magnitude > limit)
        magnitude = limit;
    return static_cast<int>(negative ? -magnitude : magnitude);
}
