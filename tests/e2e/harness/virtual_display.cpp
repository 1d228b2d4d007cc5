// Xvfb on a free display number, stopped by its process id.
#include "virtual_display.h"

#include "waits.h"

#include <csignal>
#include <unistd.h>

namespace e2e {

namespace {

bool DisplayTaken(int n) {
    std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    return ::access(lock.c_str(), F_OK) == 0 || ::access(socket.c_str(), F_OK) == 0;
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
        if (up && server_.Running()) {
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
