// Our stand-in for the Level-D add-on's SDK library (LVLDSDK.dll), for tests under Wine.
//
// The state lives in files of one folder, named by the environment variable
// KSV2_LVLD_STANDIN (unset or empty: the process's working folder), so a test can set the
// cockpit state and follow the calls while the module runs:
//   lvld-data.bin     the cockpit state ReadLVLDData hands out (1720 bytes; what the file
//                     lacks reads as zeros)
//   lvld-session.txt  the number LVLDSession(1, ...) answers (missing or not a number: 1)
//   lvld-calls.log    one line appended per call, as the host's in-memory add-on records
//                     them: "session 1 202", "read", "command 21 10000"
// Every file is opened for the one access and closed again: a log line is on disk when the
// call returns, and a missing folder or file costs nothing but the default.
#include "lvld.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

constexpr char kFolderVariable[] = "KSV2_LVLD_STANDIN";
constexpr char kDataFile[] = "lvld-data.bin";
constexpr char kSessionFile[] = "lvld-session.txt";
constexpr char kCallsFile[] = "lvld-calls.log";

// Longest text a session file may hold that still counts as a number.
constexpr std::size_t kSessionTextMax = 32;

// One call at a time: the calls come from one hub thread, but a log line must never be
// interleaved with another.
std::mutex& CallLock() {
    static std::mutex lock;
    return lock;
}

// The folder of the state files with a trailing separator, or "" for the working folder.
// Read from the process's environment block on every call, so a test may set it late.
std::string StateFolder() {
    char small[MAX_PATH];
    DWORD length = GetEnvironmentVariableA(kFolderVariable, small, sizeof small);
    std::string folder;
    if (length > 0 && length < sizeof small) {
        folder.assign(small, length);
    } else if (length >= sizeof small) {
        // Too long for the small buffer: the result is the size needed, terminator included.
        std::string large(length, '\0');
        DWORD got = GetEnvironmentVariableA(kFolderVariable, &large[0], length);
        if (got > 0 && got < length)
            folder.assign(large.c_str(), got);
    }
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder;
}

std::string StatePath(const char* name) {
    return StateFolder() + name;
}

void AppendCallLine(const char* line) {
    std::FILE* log = std::fopen(StatePath(kCallsFile).c_str(), "ab");
    if (log == nullptr)
        return;
    std::fputs(line, log);
    std::fputc('\n', log);
    std::fclose(log);
}

int ReadSessionResult() {
    std::FILE* file = std::fopen(StatePath(kSessionFile).c_str(), "rb");
    if (file == nullptr)
        return kLvldSessionReady;
    char text[kSessionTextMax + 1] = {};
    std::size_t got = std::fread(text, 1, kSessionTextMax, file);
    std::fclose(file);
    text[got] = '\0';
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text)
        return kLvldSessionReady;
    // strtol saturates at the long limits; long is 32 bits on Windows.
    return static_cast<int>(value);
}

void ReadCockpitState(LvldDataBlock* block) {
    unsigned char bytes[sizeof(LvldDataBlock)] = {};
    std::FILE* file = std::fopen(StatePath(kDataFile).c_str(), "rb");
    if (file != nullptr) {
        std::fread(bytes, 1, sizeof bytes, file);
        std::fclose(file);
    }
    std::memcpy(block, bytes, sizeof bytes);
}

} // namespace

extern "C" int LVLDSession(int open, int version) {
    std::lock_guard<std::mutex> hold(CallLock());
    char line[64];
    std::snprintf(line, sizeof line, "session %d %d", open, version);
    AppendCallLine(line);
    return open != 0 ? ReadSessionResult() : 0;
}

extern "C" void ReadLVLDData(LvldDataBlock* block) {
    std::lock_guard<std::mutex> hold(CallLock());
    AppendCallLine("read");
    if (block != nullptr)
        ReadCockpitState(block);
}

extern "C" void SendLVLDCommand(int command, int value) {
    std::lock_guard<std::mutex> hold(CallLock());
    char line[64];
    std::snprintf(line, sizeof line, "command %d %d", command, value);
    AppendCallLine(line);
}
