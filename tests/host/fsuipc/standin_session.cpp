// Starting and driving sim-standin under Wine (standin_session.h).
#include "standin_session.h"

#include "virtual_display.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace e2e;

namespace {

// The complete lines of text from byte mark on.
std::vector<std::string> LinesFrom(const std::string& text, std::size_t mark) {
    std::vector<std::string> lines;
    std::size_t at = mark < text.size() ? mark : text.size();
    for (;;) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            return lines;
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
}

bool StartsWith(const std::string& line, const std::string& text) {
    return line.compare(0, text.size(), text) == 0;
}

// Wine's desktop process starts with the prefix (wineboot) and draws on the display it
// finds then; the Wine session gives wineboot no display when it starts Xvfb itself, and
// every window made later fails. So without DISPLAY a display is started here first and
// named in DISPLAY, which the session then uses for everything. It ends with the program.
void EnsureDisplay() {
    static std::unique_ptr<ScratchDir> logs;
    static std::unique_ptr<VirtualDisplay> display;
    const char* name = std::getenv("DISPLAY");
    if ((name != nullptr && *name != '\0') || display || Win32BinDir().empty())
        return;
    logs = std::make_unique<ScratchDir>("ksv2-standin-xvfb", ScratchDir::kStay);
    display = std::make_unique<VirtualDisplay>();
    const char* from = std::getenv("KSV2_E2E_DISPLAY_FROM");
    const int first = from != nullptr && std::atoi(from) > 0 ? std::atoi(from) : 71;
    std::string error;
    if (display->Start(first, logs->Path("xvfb.log"), &error))
        ::setenv("DISPLAY", display->Name().c_str(), 1);
    else
        ADD_FAILURE() << error;
}

} // namespace

void StandinWineTest::SetUp() {
    EnsureDisplay();
    WineTest::SetUp();
}

void StandinWineTest::TearDown() {
    if (input_ >= 0)
        ::close(input_);
    input_ = -1;
    standin_ = nullptr;
    WineTest::TearDown();
}

Process& StandinWineTest::StartStandin(const std::vector<std::string>& args) {
    return StartStandinProgram("sim-standin.exe", args);
}

Process& StandinWineTest::StartStandinProgram(const std::string& exe,
                                              const std::vector<std::string>& args) {
    const std::string name = exe.substr(0, exe.rfind(".exe"));
    const std::string fifo = Scratch().Path(name + ".in");
    if (::mkfifo(fifo.c_str(), 0600) != 0)
        ADD_FAILURE() << "mkfifo " << fifo << ": " << std::strerror(errno);
    // Read and write: the open does not wait for the reader, and the pipe stays open
    // (no end of input) until this test closes it.
    input_ = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    if (input_ < 0)
        ADD_FAILURE() << "open " << fifo << ": " << std::strerror(errno);

    ProcessLaunch launch;
    launch.argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" <\"$KSV2_STANDIN_INPUT\"", "wine",
                   Win32Binary(exe)};
    launch.argv.insert(launch.argv.end(), args.begin(), args.end());
    launch.env = WineSession::Get().Environment();
    launch.env["KSV2_STANDIN_INPUT"] = fifo;
    launch.startsWine = true; // the shell runs wine
    if (::access(Win32Binary(exe).c_str(), R_OK) != 0)
        ADD_FAILURE() << Win32Binary(exe) << " is missing: build the Windows target";
    Process& process = StartProgram(launch, name);
    standin_ = &process;
    EXPECT_NE(WaitForLine("ready "), "") << Describe(process);
    return process;
}

void StandinWineTest::Send(const std::string& line) {
    const std::string text = line + "\n";
    if (input_ < 0 ||
        ::write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        ADD_FAILURE() << "cannot send to the stand-in: " << line;
}

std::string StandinWineTest::Command(const std::string& line, const std::string& answer) {
    const std::size_t mark = Output().size();
    Send(line);
    std::string found;
    WaitUntil([&] {
        for (const std::string& l : LinesFrom(Output(), mark))
            if (StartsWith(l, answer) || StartsWith(l, "error")) {
                found = l;
                return true;
            }
        return standin_ == nullptr || !standin_->Running();
    });
    if (found.empty())
        ADD_FAILURE() << "no answer \"" << answer << "\" to \"" << line << "\""
                      << (standin_ ? Describe(*standin_) : "");
    return found;
}

std::string StandinWineTest::WaitForLine(const std::string& text, std::size_t mark) {
    std::string found;
    WaitUntil([&] {
        for (const std::string& l : LinesFrom(Output(), mark))
            if (StartsWith(l, text)) {
                found = l;
                return true;
            }
        return standin_ == nullptr || !standin_->Running();
    });
    return found;
}

std::string StandinWineTest::Output() const {
    return standin_ ? standin_->Output() : "";
}

int StandinWineTest::CountLines(const std::string& text) const {
    int n = 0;
    for (const std::string& l : LinesFrom(Output(), 0))
        n += StartsWith(l, text) ? 1 : 0;
    return n;
}

bool StandinWineTest::Quit() {
    if (standin_ == nullptr)
        return false;
    Send("quit");
    int code = -1;
    return standin_->WaitForExit(kEventTimeoutMs, &code) && code == 0;
}
