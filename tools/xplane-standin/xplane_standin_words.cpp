// Splitting and quoting of the stand-in's command lines (xplane_standin_words.h).
#include "xplane_standin_words.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Only space and tab separate words; any other character, a carriage return too, stays inside a
// word.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

// A quote inside an unquoted word is kept as it is, so a"b is one word a"b. Inside quotes a
// backslash escapes only " and \, so "a\nb" keeps its backslash; "" gives an empty word, and "ab"c
// fails with text after a closing quote.
bool XplaneStandinSplit(const std::string& line, std::vector<std::string>* words,
                        std::string* error) {
    words->clear();
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsBlank(line[at])) {
            ++at;
            continue;
        }
        std::string word;
        if (line[at] != '"') {
            while (at < line.size() && !IsBlank(line[at]))
                word.push_back(line[at++]);
            words->push_back(word);
            continue;
        }
        ++at;
        bool closed = false;
        while (at < line.size() && !closed) {
            char c = line[at++];
            if (c == '"')
                closed = true;
            else if (c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\'))
                word.push_back(line[at++]);
            else
                word.push_back(c);
        }
        if (!closed || (at < line.size() && !IsBlank(line[at]))) {
            *error = closed ? "text after a closing quote" : "quote not closed";
            return false;
        }
        words->push_back(word);
    }
    return true;
}

// Split reads this back as the same single word for any text, blanks included, because it undoes
// exactly these two escapes.
std::string XplaneStandinQuote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted.push_back('\\');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

bool XplaneStandinInt(const std::string& word, int* value) {
    if (word.empty())
        return false;
    // Decimal unless 0x: a leading zero is not octal.
    std::size_t sign = (word[0] == '-' || word[0] == '+') ? 1 : 0;
    // The sign is skipped first so -0x10 is read in base 16 as -16, while 010 stays decimal 10.
    bool hex = word.size() > sign + 1 && word[sign] == '0' &&
               (word[sign + 1] == 'x' || word[sign + 1] == 'X');
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(word.c_str(), &end, hex ? 16 : 10);
    // Parsing into long long lets values beyond int, such as 3000000000, be caught by the range
    // test instead of wrapping.
    if (errno != 0 || end == word.c_str() || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    *value = static_cast<int>(v);
    return true;
}

bool XplaneStandinFloat(const std::string& word, float* value) {
    if (word.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    float v = std::strtof(word.c_str(), &end);
    // Overflow such as 1e40 sets errno and is refused; inf is refused by isfinite, and trailing
    // characters by the end test.
    if (errno != 0 || end == word.c_str() || *end != '\0' || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
