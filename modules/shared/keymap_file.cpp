// Key-map file loading: the path, the open-file dialog and the one raw read.
#include "keymap_file.h"

#include "ui.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kAllFilesText[] = "All Files (*.*)";
constexpr char kAllFilesPattern[] = "*.*";
constexpr char kDefaultExtension[] = "dat";
constexpr char kNotSpecified[] = "Key-Map File for %s NOT specified";
constexpr char kLoadFailed[] = "Key-Map file for %s loading failed:\n%s";

// Appends text and its terminating zero to the filter being built in buffer (size bytes,
// used so far *at); a text that does not fit is cut so that two closing zeros still fit.
void AppendFilterEntry(char* buffer, std::size_t size, std::size_t* at, const char* text) {
    const std::size_t room = size - *at;
    if (room < 2)
        return;
    std::size_t n = text ? std::strlen(text) : 0;
    if (n > room - 2)
        n = room - 2;
    std::memcpy(buffer + *at, text ? text : "", n);
    *at += n;
    buffer[(*at)++] = '\0';
}

struct RawRead {
    bool opened;  // the file was opened
    bool missing; // not opened because there is no such file
    bool failed;  // opened, but the read reported an error
};

// One read of at most image.Size() bytes of path straight into the image.
RawRead ReadRaw(KeyMapImage& image, const char* path) {
    if (path == nullptr || path[0] == '\0')
        return RawRead{false, true, false};
    errno = 0;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return RawRead{false, errno == ENOENT, false};
    // The count read is not looked at: a short file is not an error, and bytes behind its
    // end keep what they held.
    (void)std::fread(image.Bytes(), 1, image.Size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return RawRead{true, false, failed};
}

} // namespace

KeyMapReadResult KeyMapRead(KeyMapImage& image, const char* path) {
    const RawRead r = ReadRaw(image, path);
    if (!r.opened)
        return r.missing ? KeyMapReadResult::Missing : KeyMapReadResult::Unreadable;
    return r.failed ? KeyMapReadResult::Unreadable : KeyMapReadResult::Read;
}

bool KeyMapSave(const KeyMapImage& image, const char* path) {
    if (path == nullptr || path[0] == '\0')
        return false;
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(image.Bytes(), 1, image.Size(), file) == image.Size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

bool KeyMapLoad(KeyMapImage& image, const char* path) {
    return ReadRaw(image, path).opened;
}

void KeyMapFileFilter(const KeyMapFileDialog& dialog, char* filter, std::size_t size) {
    // The system's filter form: text, pattern, text, pattern, each ended by a zero, and a
    // second zero at the end.
    if (filter == nullptr || size < 2)
        return;
    std::size_t at = 0;
    AppendFilterEntry(filter, size, &at, dialog.filterText);
    AppendFilterEntry(filter, size, &at, dialog.filterPattern);
    AppendFilterEntry(filter, size, &at, kAllFilesText);
    AppendFilterEntry(filter, size, &at, kAllFilesPattern);
    filter[at] = '\0';
}

bool ChooseKeyMapFile(const KeyMapFileDialog& dialog, char* path, int pathSize) {
    char filter[256];
    KeyMapFileFilter(dialog, filter, sizeof filter);
    return UiOpenFileDialog(filter, dialog.title, kDefaultExtension, path, pathSize,
                            kUiFileHideReadOnly, nullptr);
}

bool KeyMapStart(const KeyMapStartTexts& start, const char* keyMap1, char* path, int pathSize,
                 KeyMapImage& image) {
    if (path == nullptr || pathSize <= 0)
        return false;
    if (keyMap1 != nullptr && keyMap1[0] != '\0')
        std::snprintf(path, static_cast<std::size_t>(pathSize), "%s", keyMap1);
    else
        (void)ChooseKeyMapFile(start.dialog, path, pathSize); // the path decides, not the result

    // Formatted in full: the path may be as long as its buffer holds.
    char text[64 + kKeyMapPathSize + 64];
    if (path[0] == '\0') {
        const char* format =
            start.notSpecifiedFormat != nullptr ? start.notSpecifiedFormat : kNotSpecified;
        std::snprintf(text, sizeof text, format, start.unitName);
        UiMessageBox(nullptr, text, start.caption, UiIcon::Stop);
        return false;
    }
    if (!KeyMapLoad(image, path)) {
        std::snprintf(text, sizeof text, kLoadFailed, start.unitName, path);
        UiMessageBox(nullptr, text, start.caption, UiIcon::Stop);
        return false;
    }
    return true;
}
