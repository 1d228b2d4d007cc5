// keymap-gen's reading of its command line into a key-map image, and the file write.
#include "keymap_gen.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The mouse actions by the words of the command line.
struct MouseWord {
    const char* word;
    std::uint32_t code;
};
// ParseStep compares a step's first field to these words exactly, with case counting, unlike unit
// and block names.
constexpr MouseWord kMouseWords[] = {
    {"click", MouseLeftClick}, {"dblclick", MouseLeftDoubleClick}, {"rclick", MouseRightClick},
    {"wheelup", MouseWheelUp}, {"wheeldown", MouseWheelDown},      {"move", MouseMoveOnly},
};

// True when two names are the same but for case and blanks ("small Brisko", "SmallBrisko").
bool SameName(const char* a, const char* b) {
    // Spaces are skipped on both sides before each pair is compared, so "small Brisko" and
    // "SmallBrisko" meet the same letters; only ' ' is skipped, not tabs.
    for (;; ++a, ++b) {
        while (*a == ' ')
            ++a;
        while (*b == ' ')
            ++b;
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
        // Reached only when both characters matched, so a '\0' here means both names ended
        // together; a name that is a prefix of the other fails at the compare above.
        if (*a == '\0')
            return true;
    }
}

// A whole decimal or 0x-hex number within [low, high].
bool ParseNumber(const std::string& text, long long low, long long high, long long* value) {
    const char* begin = text.c_str();
    // The sign is stepped over only to inspect the digits; strtoll still gets the whole text, so
    // "-0x10" gives -16.
    const char* digits = begin[0] == '-' || begin[0] == '+' ? begin + 1 : begin;
    const bool hex = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    // Refuses an empty text, a lone sign, a doubled sign such as "+-5" or "--5", and a bare prefix
    // such as the "0x" of "click:0x:2".
    if (*digits == '\0' || *digits == '-' || *digits == '+' || (hex && digits[2] == '\0'))
        return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(begin, &end, hex ? 16 : 10);
    // errno catches values beyond long long and the range check the rest, e.g. 3000000000 parses
    // but exceeds INT32_MAX for a mouse coordinate; any trailing character leaves *end non-zero.
    if (errno != 0 || end == begin || *end != '\0' || v < low || v > high)
        return false;
    *value = v;
    return true;
}

// The text split at every ':'.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t colon = text.find(':', at);
        // substr with npos takes the rest of the text, so "key:90:44" gives three fields, "a::b"
        // an empty middle one and a text without ':' one field; the result is never empty, which
        // ParseStep relies on for f[0].
        fields.push_back(text.substr(at, colon == std::string::npos ? colon : colon - at));
        if (colon == std::string::npos)
            return fields;
        at = colon + 1;
    }
}

// *unit is left as it was when no layout's name matches.
bool ParseUnit(const std::string& name, KeyMapUnit* unit) {
    for (int u = 0; u < kKeyMapUnitCount; ++u) {
        const KeyMapLayout& layout = kKeyMapLayouts[u];
        if (SameName(layout.unitName, name.c_str())) {
            *unit = layout.unit;
            return true;
        }
    }
    return false;
}

// A block by its number or its name in the unit.
bool ParseBlock(const KeyMapImage& image, const std::string& text, int* block) {
    long long n = 0;
    // Numbers 0 to BlockCount()-1 are indexes; anything else, an out-of-range number included, is
    // then matched against the layout's block names, so "ap/m" finds block 1 of the default unit.
    if (ParseNumber(text, 0, image.BlockCount() - 1, &n)) {
        *block = static_cast<int>(n);
        return true;
    }
    for (int b = 0; b < image.BlockCount(); ++b)
        if (SameName(image.Layout().blocks[b].name, text.c_str())) {
            *block = b;
            return true;
        }
    return false;
}

bool ParseStep(const std::string& text, KeyMapStep* step) {
    const std::vector<std::string> f = SplitFields(text);
    long long a = 0, b = 0;
    // The size test runs first, so f[1] and f[2] are read only when they exist; a fourth field
    // must be exactly "ext", which is why "key:65:30:extended" fails.
    if (f[0] == "key") {
        const bool extended = f.size() == 4 && f[3] == "ext";
        if ((f.size() != 3 && !extended) || !ParseNumber(f[1], 1, 254, &a) ||
            !ParseNumber(f[2], 0, 255, &b))
            return false;
        *step =
            KeyMapKeyStep(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), extended);
        return true;
    }
    // Each mouse step needs exactly X and Y within the 32-bit signed range; a first word matching
    // neither "key" nor any mouse word, such as "drag", falls through to false.
    for (const MouseWord& mouse : kMouseWords) {
        if (f[0] != mouse.word)
            continue;
        if (f.size() != 3 || !ParseNumber(f[1], INT32_MIN, INT32_MAX, &a) ||
            !ParseNumber(f[2], INT32_MIN, INT32_MAX, &b))
            return false;
        *step =
            KeyMapMouseStep(mouse.code, static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
        return true;
    }
    return false;
}

// Reads the items from args[at] on into the image.
class ItemReader {
  public:
    // The reader keeps references, so args, image and error must outlive it; at_ is the one cursor
    // every Read method advances past what it consumes.
    ItemReader(const std::vector<std::string>& args, std::size_t at, KeyMapImage& image,
               std::string& error)
        : args_(args), at_(at), image_(image), error_(error) {}

    bool ReadAll() {
        while (at_ < args_.size()) {
            // The cursor passes the item's name before its reader runs, so each reader starts at
            // its own first argument.
            const std::string item = args_[at_++];
            bool ok = false;
            if (item == "window")
                ok = ReadWindow();
            else if (item == "default-panel")
                ok = ReadDefaultPanel();
            else if (item == "slot")
                ok = ReadSlot();
            else
                return Fail("unknown item \"" + item + "\"");
            if (!ok)
                return false;
        }
        return true;
    }

  private:
    // Stores the message and returns false so callers can end with return Fail(...); the first
    // failure stops ReadAll, so error_ holds one message.
    bool Fail(const std::string& message) {
        error_ = message;
        return false;
    }

    bool Next(const char* what, std::string* value) {
        if (at_ >= args_.size())
            return Fail(std::string("missing ") + what);
        *value = args_[at_++];
        return true;
    }

    bool NextBlock(int* block) {
        std::string text;
        if (!Next("block", &text))
            return false;
        if (!ParseBlock(image_, text, block))
            return Fail("no block \"" + text + "\" in a " + image_.Layout().unitName + " key map");
        return true;
    }

    bool ReadWindow() {
        int block = 0;
        std::string caption, width, height, style;
        // All five arguments are taken before any is checked, so a missing one is reported as
        // missing even when an earlier one is also bad.
        if (!NextBlock(&block) || !Next("caption", &caption) || !Next("width", &width) ||
            !Next("height", &height) || !Next("docked or floating", &style))
            return false;
        // Checked before snprintf so an overlong caption is refused rather than cut short.
        if (caption.size() > kPanelCaptionMax)
            return Fail("caption longer than 63 characters: \"" + caption + "\"");
        long long w = 0, h = 0;
        if (!ParseNumber(width, 0, INT32_MAX, &w) || !ParseNumber(height, 0, INT32_MAX, &h))
            return Fail("bad window size " + width + " x " + height);
        if (style != "docked" && style != "floating")
            return Fail("\"" + style + "\" is neither docked nor floating");
        // The block's current fields are read and written back whole, so a field set by an earlier
        // item, such as useDefaultPanel, survives a later window item for the same block.
        PanelWindowBlock fields = image_.Block(block);
        std::snprintf(fields.caption, sizeof fields.caption, "%s", caption.c_str());
        fields.width = static_cast<std::int32_t>(w);
        fields.height = static_cast<std::int32_t>(h);
        fields.style = style == "docked" ? kPanelStyleDocked : kPanelStyleFloating;
        image_.SetBlock(block, fields);
        return true;
    }

    bool ReadDefaultPanel() {
        int block = 0;
        if (!NextBlock(&block))
            return false;
        // A layout marks a unit lacking this field with kKeyMapNoField; an Ombrel map, for one,
        // refuses default-panel.
        if (image_.Layout().blocks[block].useDefaultPanel == kKeyMapNoField)
            return Fail(std::string("a ") + image_.Layout().unitName +
                        " key map has no \"Use Default Panel\"");
        PanelWindowBlock fields = image_.Block(block);
        fields.useDefaultPanel = 1;
        image_.SetBlock(block, fields);
        return true;
    }

    bool ReadSlot() {
        std::string text;
        long long slot = 0;
        if (!Next("slot number", &text))
            return false;
        if (!ParseNumber(text, 0, image_.SlotCount() - 1, &slot))
            return Fail("no slot " + text + " in a " + image_.Layout().unitName + " key map");
        // Zero-filled, so the steps after the last one given stay zero, which the tests read as
        // the slot's end.
        KeyMapSlot steps{};
        int count = 0;
        for (; at_ < args_.size(); ++at_) {
            KeyMapStep step{};
            // An argument without ':' cannot be a step, so the cursor stays on it and ReadAll
            // takes it as the next item.
            if (args_[at_].find(':') == std::string::npos)
                break; // the next item
            if (!ParseStep(args_[at_], &step))
                return Fail("slot " + text + ": bad step \"" + args_[at_] + "\"");
            // Tested after parsing, so a bad seventh step is reported as bad and a good one as one
            // too many.
            if (count == kKeyMapStepsPerSlot)
                return Fail("slot " + text + ": more than six steps");
            steps.steps[count++] = step;
        }
        // E.g. "slot 1 window" gives 'slot 1: no step ("window" is none)'.
        if (count == 0)
            return Fail("slot " + text + ": no step" +
                        (at_ < args_.size() ? " (\"" + args_[at_] + "\" is none)" : ""));
        // The whole slot is replaced, so a later slot item for the same number drops every step of
        // an earlier one.
        image_.SetSlot(static_cast<int>(slot), steps);
        return true;
    }

    const std::vector<std::string>& args_;
    std::size_t at_;
    KeyMapImage& image_;
    std::string& error_;
};

} // namespace

bool ParseKeyMapGenArgs(const std::vector<std::string>& args, KeyMapGenJob* job,
                        std::string* error) {
    std::size_t at = 0;
    KeyMapUnit unit = KeyMapUnit::Tarvik;
    job->path.clear();
    // --unit may stand before or after the path, and a later one replaces an earlier; the first
    // other argument is the path, and once it is set the scan stops at the first argument that is
    // not --unit, where the items begin.
    while (at < args.size() && (job->path.empty() || args[at] == "--unit")) {
        if (args[at] == "--unit") {
            if (at + 1 >= args.size() || !ParseUnit(args[at + 1], &unit)) {
                *error = "--unit needs a unit name";
                return false;
            }
            at += 2;
        } else {
            job->path = args[at++];
        }
    }
    // A path starting with '-', such as a misspelt option taken as the path, is refused.
    if (job->path.empty() || job->path[0] == '-') {
        *error = "no output file";
        return false;
    }
    // The image is made only after every --unit is read, since the unit fixes its layout and size;
    // with no items it stays all zero and is still written.
    job->image = KeyMapImage(unit);
    return ItemReader(args, at, job->image, *error).ReadAll();
}

bool WriteKeyMapGenFile(const KeyMapGenJob& job, std::string* error) {
    std::FILE* file = std::fopen(job.path.c_str(), "wb");
    if (file == nullptr) {
        *error = job.path + ": " + std::strerror(errno);
        return false;
    }
    const std::size_t size = job.image.Size();
    const bool written = std::fwrite(job.image.Bytes(), 1, size, file) == size;
    // fclose runs even after a short write, so the file is always closed; its result counts
    // because buffered bytes are flushed there and can fail too.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        *error = job.path + ": the write failed";
    return written && closed;
}

const char* KeyMapGenUsage() {
    return "usage: keymap-gen FILE [--unit NAME] ITEM...\n"
           "items:\n"
           "  window BLOCK CAPTION WIDTH HEIGHT docked|floating\n"
           "  default-panel BLOCK          (Tarvik: \"Use Default Panel\" ticked)\n"
           "  slot SLOT STEP...            (one to six steps)\n"
           "steps:\n"
           "  key:VK:SCAN[:ext]  click:X:Y  dblclick:X:Y  rclick:X:Y  wheelup:X:Y\n"
           "  wheeldown:X:Y  move:X:Y\n"
           "BLOCK: a number from 0 or the block's name (Tarvik: AP/C, AP/M, User).\n"
           "Units: Tarvik (default), Ombrel, Brisko, SmallBrisko, CDU2, CDU.\n";
}
