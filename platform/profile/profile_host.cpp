// Host profile backend: the Windows private-profile semantics over real files.
//
// Each call reads the whole file (INI files are small), and a write puts the whole edited
// text back in place, so the file keeps its identity and permissions. One lock serialises
// the calls of the process, as Windows does, so a reader never sees half a write from
// another thread of the same process.
#include "profile_backend.h"
#include "ini_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex fileLock;

// ".\Kestov2.ini" names "./Kestov2.ini" here.
std::string HostPath(const char* path) {
    std::string result = path;
    for (char& c : result)
        if (c == '\\')
            c = '/';
    return result;
}

enum class ReadResult { Read, Missing, Failed };

ReadResult ReadWholeFile(const std::string& path, std::string* text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    std::string content;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        content.append(chunk, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return ReadResult::Failed;
    *text = std::move(content);
    return ReadResult::Read;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

int CopyCut(const std::string& text, char* buffer, int size) {
    std::size_t count = text.size();
    if (count > static_cast<std::size_t>(size - 1))
        count = static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

} // namespace

int ProfileBackendRead(const char* section, const char* key, const char* defaultText, char* buffer,
                       int size, const char* path) {
    std::string value = defaultText;
    {
        std::lock_guard<std::mutex> guard(fileLock);
        std::string text;
        if (ReadWholeFile(HostPath(path), &text) == ReadResult::Read)
            IniFindValue(text, section, key, &value);
    }
    return CopyCut(value, buffer, size);
}

bool ProfileBackendWrite(const char* section, const char* key, const char* value,
                         const char* path) {
    std::lock_guard<std::mutex> guard(fileLock);
    const std::string hostPath = HostPath(path);
    std::string text;
    // A file that is there but cannot be read is left alone rather than overwritten.
    if (ReadWholeFile(hostPath, &text) == ReadResult::Failed)
        return false;
    return WriteWholeFile(hostPath, IniWithValue(text, section, key, value));
}
