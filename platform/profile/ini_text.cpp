// INI text handling of the host profile backend: one pass over the lines of a file's text,
// classifying each as a section header, a key or something else, with the positions needed
// to replace or insert lines without touching the rest.
#include "ini_text.h"

#include <cstddef>
#include <vector>

namespace {

const char kLineEnd[] = "\r\n";

// Blanks as Windows profiles see them; Ctrl-Z is the old end-of-file mark of DOS editors.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

std::string TrimmedPart(const std::string& text, std::size_t begin, std::size_t end) {
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

enum class LineKind { Other, Header, Key };

struct Line {
    std::size_t begin = 0; // first byte of the line
    std::size_t end = 0;   // one past its LF, or the end of the text
    bool hasEnd = false;   // the line ends with LF
    bool blank = true;     // nothing but blanks
    LineKind kind = LineKind::Other;
    std::string name;  // section or key name, trimmed
    std::string value; // key value, trimmed, quotes kept
};

Line ClassifyLine(const std::string& text, std::size_t begin, std::size_t end, bool hasEnd) {
    Line line;
    line.begin = begin;
    line.hasEnd = hasEnd;
    line.end = hasEnd ? end + 1 : end;
    const std::string content = TrimmedPart(text, begin, end);
    line.blank = content.empty();
    if (line.blank)
        return line;
    const std::size_t close = content.rfind(']');
    if (content[0] == '[' && close != std::string::npos) {
        line.kind = LineKind::Header;
        line.name = TrimmedPart(content, 1, close);
        return line;
    }
    const std::size_t equals = content.find('=');
    if (equals != std::string::npos) {
        line.kind = LineKind::Key;
        line.name = TrimmedPart(content, 0, equals);
        line.value = TrimmedPart(content, equals + 1, content.size());
    }
    return line;
}

std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    // A UTF-8 byte-order mark is not part of the first line.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        pos = 3;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        const bool hasEnd = lf != std::string::npos;
        const std::size_t end = hasEnd ? lf : text.size();
        lines.push_back(ClassifyLine(text, pos, end, hasEnd));
        pos = lines.back().end;
    }
    return lines;
}

// Where a section lies in the lines: its header and one past its last line.
struct SectionSpan {
    bool found = false;
    std::size_t header = 0;
    std::size_t end = 0;
};

SectionSpan FindSection(const std::vector<Line>& lines, const std::string& section) {
    SectionSpan span;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == LineKind::Header && SameName(lines[i].name, section)) {
            span.found = true;
            span.header = i;
            span.end = i + 1;
            while (span.end < lines.size() && lines[span.end].kind != LineKind::Header)
                ++span.end;
            return span;
        }
    }
    return span;
}

// Index of the first line of key in the section, or span.end when it has none.
std::size_t FindKey(const std::vector<Line>& lines, const SectionSpan& span,
                    const std::string& key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (lines[i].kind == LineKind::Key && SameName(lines[i].name, key))
            return i;
    return span.end;
}

std::string WithoutQuotes(const std::string& value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

// Inserts text after line `after`, giving that line an end first when it has none.
std::string InsertAfter(const std::string& text, const Line& after, const std::string& added) {
    std::string result = text.substr(0, after.end);
    if (!after.hasEnd)
        result += kLineEnd;
    result += added;
    result += text.substr(after.end);
    return result;
}

} // namespace

bool IniFindValue(const std::string& text, const std::string& section, const std::string& key,
                  std::string* value) {
    const std::vector<Line> lines = SplitLines(text);
    const SectionSpan span = FindSection(lines, section);
    if (!span.found)
        return false;
    const std::size_t at = FindKey(lines, span, key);
    if (at == span.end)
        return false;
    *value = WithoutQuotes(lines[at].value);
    return true;
}

std::string IniWithValue(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value) {
    const std::vector<Line> lines = SplitLines(text);
    const SectionSpan span = FindSection(lines, section);
    if (!span.found) {
        std::string result = text;
        if (!result.empty() && result.back() != '\n')
            result += kLineEnd;
        return result + "[" + section + "]" + kLineEnd + key + "=" + value + kLineEnd;
    }
    const std::size_t at = FindKey(lines, span, key);
    if (at != span.end) {
        const Line& line = lines[at];
        return text.substr(0, line.begin) + line.name + "=" + value + kLineEnd +
               text.substr(line.end);
    }
    // A new key joins the section's last non-blank line, so that blank lines that set the
    // next section apart stay where they are.
    std::size_t last = span.end - 1;
    while (last > span.header && lines[last].blank)
        --last;
    return InsertAfter(text, lines[last], key + "=" + value + kLineEnd);
}
