// The TarvikWineTest fixture: INI file, key map, panel, hub and stand-in.
#include "tarvik_wine_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

#ifndef KEYMAP_GEN
#define KEYMAP_GEN "keymap-gen"
#endif

namespace e2e {

namespace {

constexpr char kModule[] = "KSV2_Tarvk_DEFAULT_FSUIPC";
constexpr const char* kLabelKeys[] = {"APC_Buff_0", "APC_Buff_1", "APM_Buff_0",
                                      "APM_Buff_1", "USR_Buff_0", "USR_Buff_1"};
constexpr const char* kPageHeads[] = {
    "FUNAPC00DSPC0000DSPS0000DSP*", "FUNAPM00DSPC0000DSPS0000DSP*", "FUNUSR00DSPC0000DSPS0000DSP*"};

// A word for a shell command line, quoted.
std::string ShellWord(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

std::vector<std::string> PageSetUpRecords(const LabelLines& lines) {
    std::vector<std::string> records;
    for (int page = 0; page < 3; ++page) {
        std::string text = kPageHeads[page];
        for (int i = 0; i < 2; ++i) {
            std::string line = lines.at(2 * page + i).substr(0, 16);
            line.resize(16, ' ');
            for (int piece = 0; piece < 4; ++piece)
                text += line.substr(4 * piece, 4) + "DSP*";
        }
        for (std::size_t at = 0; at < text.size(); at += 8)
            records.push_back(text.substr(at, 8));
    }
    return records;
}

long long MsBetween(std::chrono::steady_clock::time_point from,
                    std::chrono::steady_clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

void TarvikWineTest::SetUp() {
    StandinWineTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string dll = std::string(kModule) + ".dll";
    std::error_code error;
    std::filesystem::copy_file(Win32Binary(dll), Scratch().Path(dll), error);
    ASSERT_FALSE(error) << dll << ": " << error.message() << " (build the Windows target first)";
}

void TarvikWineTest::MakeKeyMap(const std::vector<std::string>& items) {
    std::string command =
        ShellWord(KEYMAP_GEN) + " " + ShellWord(Scratch().Path(kTarvikKeyMapFile));
    for (const std::string& item : items)
        command += " " + ShellWord(item);
    command += " >/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
}

void TarvikWineTest::WriteTarvikIni(const LabelLines& lines, const std::string& extraLines,
                                    const std::string& aircraft, const std::string& module) {
    std::string text = "[Tarvk]\r\nAircraft1=" + aircraft +
                       "\r\nLastSelection=1\r\nRetry=yes\r\n"
                       "[Aircraft1]\r\nModule=" +
                       module + "\r\nKeyMap1=" + kTarvikKeyMapFile + "\r\nFastRotate=true\r\n" +
                       extraLines;
    for (std::size_t i = 0; i < lines.size() && i < 6; ++i)
        text += std::string(kLabelKeys[i]) + "=" + lines[i] + "\r\n";
    ASSERT_TRUE(Scratch().WriteFile("Tarvk.ini", text));
}

PanelEmulator& TarvikWineTest::StartPanel() {
    PanelEmuConfig config;
    config.type = "Tarvk";
    config.version = "2.0";
    panel_ = std::make_unique<PanelEmulator>(config);
    EXPECT_TRUE(panel_->Start()) << "no pseudo-terminal for the panel";
    const int com = MapPanelPort(*panel_);
    EXPECT_TRUE(
        Scratch().WriteFile("Kestov2.ini", "[Port]\r\nCOM" + std::to_string(com) + "=Tarvk\r\n"));
    return *panel_;
}

Process& TarvikWineTest::StartHubWithModule() {
    Process& hub = StartWindows("Kestov2.exe", {});
    EXPECT_GE(WaitForFrame(*panel_, "CMDFR"), 0)
        << "the module did not start: " << FrameTexts(*panel_) << Describe(hub);
    return hub;
}

std::string TarvikWineTest::SendAndWaitForStandin(const char* record, const std::string& text) {
    const std::size_t mark = Output().size();
    panel_->Send(record);
    std::string line = WaitForLine(text, mark);
    EXPECT_NE(line, "") << record << ": no stand-in line \"" << text << "\"\n"
                        << Output().substr(mark);
    return line;
}

int TarvikWineTest::WaitForPanel(const char* text, std::size_t from) {
    const int at = WaitForFrame(*panel_, text, kEventTimeoutMs, from);
    EXPECT_GE(at, 0) << "no \"" << text << "\" at the panel: " << FrameTexts(*panel_);
    return at;
}

std::vector<std::string> TarvikWineTest::PanelTexts(std::size_t from) {
    std::vector<std::string> texts;
    const std::vector<ReceivedFrame> frames = panel_->Frames();
    for (std::size_t i = from; i < frames.size(); ++i)
        texts.push_back(frames[i].record.text);
    return texts;
}

std::chrono::steady_clock::time_point TarvikWineTest::PanelTime(std::size_t index) {
    const std::vector<ReceivedFrame> frames = panel_->Frames();
    return index < frames.size() ? frames[index].at : std::chrono::steady_clock::time_point{};
}

long long TarvikWineTest::SimValue(const char* offset, int size) {
    const std::string line =
        Command("get " + std::string(offset) + " " + std::to_string(size), "value");
    std::istringstream in(line);
    std::string word, at;
    long long value = -1;
    in >> word >> at >> value;
    return word == "value" ? value : -1;
}

} // namespace e2e
