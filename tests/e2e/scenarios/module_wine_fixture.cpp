// The ModuleWineTest fixture: module library, key map, panel, hub and stand-in.
#include "module_wine_fixture.h"

#include "shell_word.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

#ifndef KEYMAP_GEN
// With the bare default name, std::system's shell finds keymap-gen through PATH unless the build
// supplies a path.
#define KEYMAP_GEN "keymap-gen"
#endif

namespace e2e {

long long MsBetween(std::chrono::steady_clock::time_point from,
                    std::chrono::steady_clock::time_point to) {
    // duration_cast truncates toward zero, so 1.9 ms counts as 1. A from later than to gives a
    // negative count.
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

std::string FsuipcWriteLine(const char* offset, const char* bytes) {
    // The size is half the hex digits, one byte per pair. FsuipcWriteLine("0x07CC", "B520") gives
    // "fsuipc write 0x07CC 2 data=B520".
    return std::string("fsuipc write ") + offset + " " +
           std::to_string(std::string(bytes).size() / 2) + " data=" + bytes;
}

int CountFrom(const std::string& text, const std::string& line, std::size_t mark) {
    int n = 0;
    // Each search restarts one past the last hit, so overlapping matches each count: "aa" occurs
    // twice in "aaa". A mark past the text's end finds nothing and gives 0.
    for (std::size_t at = text.find(line, mark); at != std::string::npos;
         at = text.find(line, at + 1))
        ++n;
    return n;
}

void ModuleWineTest::SetUp() {
    StandinWineTest::SetUp();
    // If the base fixture skipped or failed fatally there is no scratch folder to use, so the copy
    // is not tried.
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string dll = std::string(setup_.module) + ".dll";
    std::error_code error;
    // The error_code overload reports a failure instead of throwing. With default options it also
    // fails when the target already exists.
    std::filesystem::copy_file(Win32Binary(dll), Scratch().Path(dll), error);
    ASSERT_FALSE(error) << dll << ": " << error.message() << " (build the Windows target first)";
}

void ModuleWineTest::MakeKeyMap(const std::vector<std::string>& items) {
    std::string command =
        ShellWord(KEYMAP_GEN) + " " + ShellWord(Scratch().Path(setup_.keyMapFile));
    // A null or empty unit leaves out --unit, so keymap-gen falls back to its own default.
    if (setup_.keyMapUnit != nullptr && setup_.keyMapUnit[0] != '\0')
        command += " --unit " + ShellWord(setup_.keyMapUnit);
    for (const std::string& item : items)
        command += " " + ShellWord(item);
    command += " >/dev/null";
    const int status = std::system(command.c_str());
    // The test fails on a non-zero exit and also when the shell was ended by a signal. The failure
    // message shows the full command.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
}

PanelEmulator& ModuleWineTest::StartPanel() {
    PanelEmuConfig config;
    config.type = setup_.panelType;
    config.version = setup_.panelVersion;
    panel_ = std::make_unique<PanelEmulator>(config);
    // This is an EXPECT, so a failed start still goes on to map a port and write the INI file.
    EXPECT_TRUE(panel_->Start()) << "no pseudo-terminal for the panel";
    const int com = MapPanelPort(*panel_);
    // The INI file uses CRLF line ends. For the Ombrel setup it reads [Port] then COM<n>=Ombr.
    EXPECT_TRUE(Scratch().WriteFile("Kestov2.ini", "[Port]\r\nCOM" + std::to_string(com) + "=" +
                                                       setup_.panelType + "\r\n"));
    return *panel_;
}

Process& ModuleWineTest::StartHubWithModule() {
    Process& hub = StartWindows("Kestov2.exe", {});
    EXPECT_GE(WaitForFrame(*panel_, "CMDFR"), 0)
        << "the module did not start: " << FrameTexts(*panel_) << Describe(hub);
    return hub;
}

void ModuleWineTest::SimulatorQuits(Process& hub, std::chrono::steady_clock::time_point hubStarted,
                                    const char* label) {
    // The count is taken before Quit, so only a CMDEXIT that arrives after the quit can match.
    const std::size_t before = PanelCount();
    const std::chrono::steady_clock::time_point quit = std::chrono::steady_clock::now();
    ASSERT_TRUE(Quit()) << "the stand-in did not quit";
    const int exitAt = WaitForPanel("CMDEXIT", before);
    ASSERT_GE(exitAt, 0) << Describe(hub);
    const std::chrono::steady_clock::time_point exitSeen = PanelTime(exitAt);
    EXPECT_EQ(WaitForExitCode(hub, 3 * kEventTimeoutMs), 0) << Describe(hub);
    const std::chrono::steady_clock::time_point ended = std::chrono::steady_clock::now();
    // The texts run from exitAt to the end, so any frame after the reset makes this check fail.
    EXPECT_EQ(PanelTexts(exitAt), (std::vector<std::string>{"CMDEXIT", "CMDRST"}))
        << "the module's answer is forwarded, then the panel is reset";
    std::printf("[ timing ] %s: stand-in quit -> CMDEXIT at the panel %lld ms; "
                "CMDEXIT -> hub ended %lld ms; hub session %lld ms\n",
                label, MsBetween(quit, exitSeen), MsBetween(exitSeen, ended),
                MsBetween(hubStarted, ended));
}

std::string ModuleWineTest::SendAndWaitForStandin(const char* record, const std::string& text) {
    // The mark is taken before Send, so a matching line already in the output is not mistaken for
    // the answer.
    const std::size_t mark = Output().size();
    panel_->Send(record);
    std::string line = WaitForLine(text, mark);
    EXPECT_NE(line, "") << record << ": no stand-in line \"" << text << "\"\n"
                        << Output().substr(mark);
    return line;
}

int ModuleWineTest::WaitForPanel(const char* text, std::size_t from) {
    const int at = WaitForFrame(*panel_, text, kEventTimeoutMs, from);
    EXPECT_GE(at, 0) << "no \"" << text << "\" at the panel: " << FrameTexts(*panel_);
    return at;
}

std::vector<std::string> ModuleWineTest::PanelTexts(std::size_t from) {
    std::vector<std::string> texts;
    const std::vector<ReceivedFrame> frames = panel_->Frames();
    for (std::size_t i = from; i < frames.size(); ++i)
        texts.push_back(frames[i].record.text);
    return texts;
}

std::chrono::steady_clock::time_point ModuleWineTest::PanelTime(std::size_t index) {
    const std::vector<ReceivedFrame> frames = panel_->Frames();
    // An index past the received frames gives a default time point, not an exception.
    return index < frames.size() ? frames[index].at : std::chrono::steady_clock::time_point{};
}

long long ModuleWineTest::SimValue(const char* offset, int size) {
    const std::string line =
        Command("get " + std::string(offset) + " " + std::to_string(size), "value");
    std::istringstream in(line);
    std::string word, at;
    long long value = -1;
    in >> word >> at >> value;
    // The reply is read as three words. For example, "value X 250" gives 250, and any reply whose
    // first word is not value gives -1.
    return word == "value" ? value : -1;
}

} // namespace e2e
