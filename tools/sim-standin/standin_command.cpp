// Parsing of the stand-in's command lines, and the quoting its reports use.
#include "standin_command.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

// Reads words, quoted captions and numbers from one line, left to right.
class Tokens {
  public:
    // Tokens keeps a reference to line, which must outlive it; pos_ only moves forward.
    explicit Tokens(const std::string& line) : line_(line) {}

    bool AtEnd() {
        SkipBlanks();
        return pos_ >= line_.size();
    }

    // The next blank-separated word; false at the end of the line.
    bool Word(std::string* word) {
        SkipBlanks();
        if (pos_ >= line_.size())
            return false;
        const std::size_t start = pos_;
        while (pos_ < line_.size() && !IsBlank(line_[pos_]))
            ++pos_;
        *word = line_.substr(start, pos_ - start);
        return true;
    }

    // A caption in double quotes with \" and \\ escapes; false when there is none or it is
    // not closed.
    bool Caption(std::string* caption) {
        SkipBlanks();
        if (pos_ >= line_.size() || line_[pos_] != '"')
            return false;
        ++pos_;
        caption->clear();
        while (pos_ < line_.size()) {
            char c = line_[pos_++];
            if (c == '"')
                return pos_ >= line_.size() || IsBlank(line_[pos_]);
            if (c == '\\' && pos_ < line_.size() && (line_[pos_] == '"' || line_[pos_] == '\\'))
                c = line_[pos_++];
            caption->push_back(c);
        }
        return false;
    }

    // A signed number, decimal or 0x-hex, as a 64-bit two's complement value.
    bool Number(std::uint64_t* value, bool* negative = nullptr) {
        // Word never yields an empty word, so word[0] exists. "-" alone and "0x" alone fail at the
        // check below. "0" alone stays decimal because the prefix test needs two characters.
        std::string word;
        if (!Word(&word))
            return false;
        std::size_t i = 0;
        const bool minus = word[0] == '-';
        if (minus)
            ++i;
        int base = 10;
        if (word.size() > i + 1 && word[i] == '0' && (word[i + 1] == 'x' || word[i + 1] == 'X')) {
            base = 16;
            i += 2;
        }
        if (i >= word.size())
            return false;
        std::uint64_t v = 0;
        for (; i < word.size(); ++i) {
            const int c = static_cast<unsigned char>(word[i]);
            int digit;
            // Decimal words accept only digits; letters a to f count only after 0x.
            if (std::isdigit(c))
                digit = c - '0';
            else if (base == 16 && std::isxdigit(c))
                digit = std::tolower(c) - 'a' + 10;
            else
                return false;
            // The check runs before the multiply so that v * base + digit cannot wrap.
            // 0xFFFFFFFFFFFFFFFF is accepted; one more digit is rejected.
            if (v > (UINT64_MAX - static_cast<std::uint64_t>(digit)) / static_cast<unsigned>(base))
                return false;
            v = v * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        }
        *value = minus ? ~v + 1 : v;
        if (negative != nullptr)
            *negative = minus;
        return true;
    }

    // A number in [low, high] (within the range of a 32-bit int).
    bool Int(int* value, long long low, long long high) {
        // Int negates v again to get the magnitude. For example, "-5" is stored as
        // 0xFFFFFFFFFFFFFFFB, gives magnitude 5 and s = -5. Magnitudes above 0x7FFFFFFF fail, so
        // -2147483648 is refused too.
        std::uint64_t v;
        bool minus = false;
        if (!Number(&v, &minus))
            return false;
        const std::uint64_t magnitude = minus ? ~v + 1 : v;
        if (magnitude > 0x7FFFFFFFu)
            return false;
        const long long s =
            minus ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
        if (s < low || s > high)
            return false;
        *value = static_cast<int>(s);
        return true;
    }

    // The rest of the line after one blank.
    std::string Rest() {
        // Exactly one blank is skipped, so further blanks stay in the text: "echo   x" gives "
        // x".
        if (pos_ < line_.size() && IsBlank(line_[pos_]))
            ++pos_;
        return pos_ < line_.size() ? line_.substr(pos_) : std::string();
    }

  private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
    void SkipBlanks() {
        while (pos_ < line_.size() && IsBlank(line_[pos_]))
            ++pos_;
    }
    const std::string& line_;
    std::size_t pos_ = 0;
};

// Offsets lie in a 16-bit space. Window sides run from 1 to 10000, and positions from -30000 to
// 30000.
constexpr long long kMaxOffset = 0xFFFF;
constexpr long long kMaxWindowSide = 10000;
constexpr long long kMaxPosition = 30000;

// Fail always returns false, so a parser can record the reason and fail in one return.
bool Fail(std::string* error, const char* reason) {
    *error = reason;
    return false;
}

bool ParseOffset(Tokens& t, StandinCommand* c) {
    int offset;
    if (!t.Int(&offset, 0, kMaxOffset))
        return false;
    c->offset = static_cast<std::uint32_t>(offset);
    return true;
}

// Exactly pairs of hex digits, with no 0x prefix: "4B535632" appends four bytes, and "ABC" or an
// empty word fails.
bool ParseHexBytes(const std::string& hex, std::vector<unsigned char>* bytes) {
    if (hex.empty() || hex.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(hex[i])) ||
            !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
            return false;
        bytes->push_back(
            static_cast<unsigned char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
    }
    return true;
}

// Width is read before height; both must be from 1 to 10000.
bool ParseWindowSize(Tokens& t, StandinCommand* c) {
    return t.Int(&c->width, 1, kMaxWindowSide) && t.Int(&c->height, 1, kMaxWindowSide);
}

bool ParseOnOff(Tokens& t, bool* on) {
    std::string word;
    if (!t.Word(&word) || (word != "on" && word != "off"))
        return false;
    *on = word == "on";
    return true;
}

bool ParseArguments(const std::string& verb, Tokens& t, StandinCommand* c, std::string* error) {
    int size = 0;
    if (verb == "set") {
        c->verb = StandinVerb::Set;
        // Int allows any SIZE from 1 to 8 first, so that 3 gets its own message below rather than
        // the usage line.
        if (!ParseOffset(t, c) || !t.Int(&size, 1, 8) || !t.Number(&c->value))
            return Fail(error, "usage: set OFFSET SIZE VALUE");
        if (size != 1 && size != 2 && size != 4 && size != 8)
            return Fail(error, "SIZE must be 1, 2, 4 or 8");
        c->size = static_cast<std::uint32_t>(size);
    } else if (verb == "setbytes") {
        c->verb = StandinVerb::SetBytes;
        std::string hex;
        if (!ParseOffset(t, c) || !t.Word(&hex) || !ParseHexBytes(hex, &c->bytes))
            return Fail(error, "usage: setbytes OFFSET HEX");
    } else if (verb == "get" || verb == "getbytes") {
        const bool raw = verb == "getbytes";
        c->verb = raw ? StandinVerb::GetBytes : StandinVerb::Get;
        if (!ParseOffset(t, c) || !t.Int(&size, 1, raw ? 256 : 8))
            return Fail(error, raw ? "usage: getbytes OFFSET SIZE (1-256)"
                                   : "usage: get OFFSET SIZE (1-8)");
        c->size = static_cast<std::uint32_t>(size);
    } else if (verb == "child" || verb == "float") {
        c->verb = verb == "child" ? StandinVerb::Child : StandinVerb::Float;
        if (!t.Caption(&c->caption) || !ParseWindowSize(t, c))
            return Fail(error, "usage: child|float \"CAPTION\" W H [X Y]");
        // X and Y are optional but come as a pair: a lone X fails because the second Int finds no
        // word.
        if (!t.AtEnd()) {
            if (!t.Int(&c->x, -kMaxPosition, kMaxPosition) ||
                !t.Int(&c->y, -kMaxPosition, kMaxPosition))
                return Fail(error, "usage: child|float \"CAPTION\" W H [X Y]");
            c->hasPosition = true;
        }
    } else if (verb == "resize") {
        c->verb = StandinVerb::Resize;
        if (!t.Caption(&c->caption) || !ParseWindowSize(t, c))
            return Fail(error, "usage: resize \"CAPTION\" W H");
    } else if (verb == "close" || verb == "front") {
        c->verb = verb == "close" ? StandinVerb::Close : StandinVerb::Front;
        if (!t.Caption(&c->caption))
            return Fail(error, "usage: close|front \"CAPTION\"");
    } else if (verb == "list") {
        c->verb = StandinVerb::List;
    } else if (verb == "server") {
        c->verb = StandinVerb::Server;
        if (!ParseOnOff(t, &c->on))
            return Fail(error, "usage: server on|off");
    } else if (verb == "log") {
        c->verb = StandinVerb::Log;
        if (!t.Word(&c->what) ||
            (c->what != "fsuipc" && c->what != "keys" && c->what != "mouse" &&
             c->what != "moves") ||
            !ParseOnOff(t, &c->on))
            return Fail(error, "usage: log fsuipc|keys|mouse|moves on|off");
    } else if (verb == "quit") {
        c->verb = StandinVerb::Quit;
    } else {
        return Fail(error, "unknown command");
    }
    // This check is shared by every verb, so "list extra" or "quit now" are rejected.
    if (!t.AtEnd())
        return Fail(error, "unexpected words at the end");
    return true;
}

} // namespace

bool StandinParse(const std::string& line, StandinCommand* command, std::string* error) {
    *command = StandinCommand{};
    Tokens t(line);
    std::string verb;
    if (!t.Word(&verb))
        return true; // blank line
    // echo is handled here because its text is free-form and must escape the trailing-words check.
    if (verb == "echo") {
        command->verb = StandinVerb::Echo;
        command->text = t.Rest();
        return true;
    }
    return ParseArguments(verb, t, command, error);
}

// StandinQuote is the inverse of Caption: a"b becomes "a\"b", which Caption reads back as a"b.
std::string StandinQuote(const std::string& caption) {
    std::string out = "\"";
    for (char c : caption) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

// With count 2, max 1 and the bytes FF 3F, the result is "FF...". Count 0 gives an empty string.
std::string StandinHex(const unsigned char* bytes, std::size_t count, std::size_t max) {
    std::string out;
    char two[3];
    for (std::size_t i = 0; i < count && i < max; ++i) {
        std::snprintf(two, sizeof two, "%02X", bytes[i]);
        out += two;
    }
    if (count > max)
        out += "...";
    return out;
}
