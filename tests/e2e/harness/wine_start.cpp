// The address layout of Windows programs and the rule for a start that died in Wine's loader.
#include "wine_start.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/personality.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

namespace {

const char kLoaderLine[] = "failed to map the shared user data";

WineLayout ProbeLayout() {
    WineLayout layout;
    const int current = ::personality(0xffffffff);
    if (current != -1 && (current & ADDR_NO_RANDOMIZE)) {
        layout.fixed = true; // inherited: every child has it already
        return layout;
    }
    // The child reports the call's error number as its exit code.
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(::personality(static_cast<unsigned long>(current) | ADDR_NO_RANDOMIZE) == -1
                    ? (errno & 0x7f)
                    : 0);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        layout.fixed = WEXITSTATUS(status) == 0;
        if (!layout.fixed)
            layout.refused = std::string("personality(ADDR_NO_RANDOMIZE) failed: ") +
                             std::strerror(WEXITSTATUS(status));
    } else {
        layout.refused = "the personality call could not be tried";
    }
    return layout;
}

// Whether a line of a program's errors is one of Wine's own messages ("err:channel:...",
// with or without a process or time stamp before it, or "wine: ...").
bool IsWineMessage(const std::string& line) {
    if (line.empty() || line.rfind("wine: ", 0) == 0)
        return true;
    std::string::size_type at = 0;
    while (true) {
        std::string::size_type colon = line.find(':', at);
        if (colon == std::string::npos)
            return false;
        const std::string field = line.substr(at, colon - at);
        if (field == "err" || field == "fixme" || field == "warn" || field == "trace")
            return true;
        if (field.empty() ||
            field.find_first_not_of("0123456789abcdefABCDEF.") != std::string::npos)
            return false;
        at = colon + 1;
    }
}

} // namespace

const WineLayout& TheWineLayout() {
    static const WineLayout layout = ProbeLayout();
    return layout;
}

std::string WineLayoutNote() {
    const char* noted = std::getenv("KSV2_WINE_LAYOUT_NOTED");
    if (TheWineLayout().fixed || (noted && *noted))
        return "";
    return "note: Windows programs start with a random address layout, for this machine "
           "refuses the fixed one (" +
           TheWineLayout().refused +
           "); a start that dies in Wine's loader before it runs is made again "
           "(cmake/wine-env.sh says how to restore the fixed layout)";
}

std::string WineLoaderFault(const std::string& output, const std::string& errors) {
    if (!output.empty())
        return "";
    std::istringstream lines(errors);
    std::string line, fault;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!IsWineMessage(line))
            return "";
        if (fault.empty() && line.find(kLoaderLine) != std::string::npos)
            fault = line;
    }
    return fault;
}

void RecordWineRestart(const std::string& program, const std::string& line) {
    const char* path = std::getenv("KSV2_WINE_RESTART_LOG");
    if (!path || !*path)
        return;
    // One write of a whole line to a file opened for appending: lines of programs side by
    // side do not mix.
    const std::string text = program + ": " + line + "\n";
    int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    ssize_t written = ::write(fd, text.data(), text.size());
    (void)written;
    ::close(fd);
}

} // namespace e2e
