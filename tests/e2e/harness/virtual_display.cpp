// Xvfb on a free display number, stopped by its process id.
#include "virtual_display.h"

#include "waits.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace e2e {

namespace {

bool DisplayTaken(int n) {
    std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    return ::access(lock.c_str(), F_OK) == 0 || ::access(socket.c_str(), F_OK) == 0;
}

// The process id written in the display's lock file; -1 when there is none.
pid_t LockHolder(int n) {
    std::string text = ReadWholeFile("/tmp/.X" + std::to_string(n) + "-lock");
    char* end = nullptr;
    long pid = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? -1 : static_cast<pid_t>(pid);
}

} // namespace

VirtualDisplay::~VirtualDisplay() {
    Stop();
}

bool VirtualDisplay::Start(int firstNumber, const std::string& logPath, std::string* error) {
    // Xvfb makes the lock file itself and refuses a taken number, so two test programs
    // that pick the same number at once end with one of them moving on.
    for (int n = firstNumber; n < firstNumber + 100; ++n) {
        if (DisplayTaken(n))
            continue;
        ProcessLaunch launch;
        launch.argv = {"Xvfb", ":" + std::to_string(n), "-screen", "0", "1280x1024x24", "-nolisten",
                       "tcp"};
        launch.stdoutPath = logPath;
        launch.stderrPath = logPath + ".err";
        if (!server_.Start(launch, error))
            return false;
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        bool up =
            WaitUntil([&] { return !server_.Running() || ::access(socket.c_str(), F_OK) == 0; },
                      kEventTimeoutMs);
        // The number is ours when the lock holds our server's process id, not that of
        // another program's Xvfb that took it at the same moment.
        if (up && server_.Running() && LockHolder(n) == server_.Pid()) {
            name_ = ":" + std::to_string(n);
            return true;
        }
        server_.Kill();
    }
    *error = "no free display for Xvfb from :" + std::to_string(firstNumber);
    return false;
}

void VirtualDisplay::Stop() {
    if (!server_.Running())
        return;
    ::kill(server_.Pid(), SIGTERM);
    if (!server_.WaitForExit(kEventTimeoutMs))
        server_.Kill();
    name_.clear();
}

} // namespace e2e
