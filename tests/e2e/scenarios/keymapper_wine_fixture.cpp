// The shared steps of the key-mapper scenarios (keymapper_wine_fixture.h).
#include "keymapper_wine_fixture.h"

#include "tarvik_wine_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace e2e {

namespace {
constexpr int kProbeWaitMs = 60000;

// The number after key= in a stand-in window line; 0 when missing.
int Field(const std::string& line, const char* key) {
    // The leading space keeps a key like "x" from matching the end of a longer field name. The
    // atoi start skips the space, the key and "=". For "... x=10 y=20", Field(line, "x") reads
    // from just after "x=" and stops at the space, giving 10.
    std::size_t at = line.find(std::string(" ") + key + "=");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + std::strlen(key) + 2);
}
} // namespace

// mark is a byte offset into text. A last piece with no '\n' yet is left out, so a partly written
// line is not returned until its end arrives. Empty lines are kept, and a trailing '\r' is
// removed.
std::vector<std::string> LinesFrom(const std::string& text, std::size_t mark) {
    std::vector<std::string> lines;
    std::size_t at = mark;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

template <typename Base>
ProbeReport KeyMapperSteps<Base>::Probe(const std::vector<std::string>& args) {
    WindowsRun run;
    run.args = {"--wait", std::to_string(kProbeWaitMs)};
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.logName = "dlg-probe";
    Process& probe = this->StartWindows("dlg-probe.exe", run);
    // The wait is longer than the probe's own limit, so the probe can time out and report first.
    int code = this->WaitForExitCode(probe, kProbeWaitMs + kEventTimeoutMs);
    return ParseProbeOutput(probe.Output(), code, probe.Errors());
}

template <typename Base>
ProbeReport KeyMapperSteps<Base>::ProbeOk(const std::vector<std::string>& args) {
    ProbeReport report = this->Probe(args);
    std::string call;
    // The arguments are joined here only to name the failing call in the failure message.
    for (const std::string& a : args)
        call += " " + a;
    EXPECT_EQ(report.exitCode, 0) << "dlg-probe" << call << ":\n" << report.output;
    return report;
}

template <typename Base> std::string KeyMapperSteps<Base>::WindowsPath(const std::string& name) {
    // The scratch path must be absolute for the "Z:" drive to reach it. "/tmp/s/a.dat" becomes
    // "Z:\tmp\s\a.dat".
    std::string path = "Z:" + this->Scratch().Path(name);
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

template <typename Base>
void KeyMapperSteps<Base>::StartStandinWithPanels(const char* docked, const char* floating) {
    this->StartStandin();
    const std::string child =
        this->Command("child \"" + std::string(docked) + "\" 400 300 10 20", "window");
    const std::string floated =
        this->Command("float \"" + std::string(floating) + "\" 400 300 600 420", "window");
    // rfind(..., 0) == 0 is a starts-with test. A failure returns before panels_ is set, which
    // leaves ClientToScreen with no panels.
    ASSERT_EQ(child.rfind("window", 0), 0u) << child;
    ASSERT_EQ(floated.rfind("window", 0), 0u) << floated;
    panels_ = {{docked, {Field(child, "x"), Field(child, "y")}},
               {floating, {Field(floated, "x"), Field(floated, "y")}}};
}

template <typename Base>
ScreenPoint KeyMapperSteps<Base>::ClientToScreen(const std::string& caption, int x, int y) const {
    // The first panel with an equal caption wins. An unknown caption fails the test and gives (0,
    // 0).
    for (const PanelOrigin& p : panels_)
        if (p.caption == caption)
            return ScreenPoint{p.origin.x + x, p.origin.y + y};
    ADD_FAILURE() << "no panel window " << caption;
    return ScreenPoint{};
}

template <typename Base>
void KeyMapperSteps<Base>::CreateKeyFile(const MapperNames& m, const std::string& fileName) {
    this->ProbeOk({"--prefix", m.titlePrefix, "click", "1102"});
    // The file name is typed into the open dialog's edit, then OK is pressed, and the probe waits
    // until the dialog is gone before the load message is answered.
    this->ProbeOk({"--title", "Open File", "settext", "1148", this->WindowsPath(fileName), "click",
                   "1", "gone"});
    this->ProbeOk({"msgbox", "--caption", m.loadCaption, "--press", "ok"});
}

template <typename Base>
void KeyMapperSteps<Base>::FindPanelWindow(const MapperNames& m, FindRow row,
                                           const std::string& caption, const std::string& name) {
    this->ProbeOk({"--prefix", m.titlePrefix, "settext", std::to_string(row.captionEdit), caption,
                   "click", std::to_string(row.findButton)});
    const std::string boxCaption = name + " Panel Window Info.";
    // The same caption is used twice: the question is answered Yes, and then the next box under
    // that caption is answered OK.
    ProbeReport question = this->ProbeOk({"msgbox", "--caption", boxCaption, "--press", "yes"});
    EXPECT_NE(question.Window().text.find("Accept current " + name + " panel window setting?"),
              std::string::npos)
        << question.output;
    this->ProbeOk({"msgbox", "--caption", boxCaption, "--press", "ok"});
    // The row is locked once the window is accepted.
    this->ProbeOk({"--prefix", m.titlePrefix, "waitenabled", std::to_string(row.findButton), "0"});
}

template <typename Base>
void KeyMapperSteps<Base>::RecordSlot(const std::string& keyInputTitle,
                                      const std::vector<RecordedKey>& keys,
                                      const ScreenPoint* click, KeyInputIds ids) {
    // Keys only once the dialog is in front with the focus on its edit: Wine loses keys
    // that arrive while the focus is still moving.
    std::vector<std::string> args = {"--title", keyInputTitle, "focus", "1002"};
    std::string shown;
    for (const RecordedKey& k : keys) {
        // The key steps all go into one probe run. For example, vk 0x2D prints as "0x2D", and the
        // extended flag goes as 0 or 1.
        char vk[8], scan[8];
        std::snprintf(vk, sizeof vk, "0x%02X", static_cast<unsigned>(k.vk));
        std::snprintf(scan, sizeof scan, "0x%02X", static_cast<unsigned>(k.scan));
        args.insert(args.end(), {"key", vk, scan, std::to_string(k.extended)});
        // Each key is shown before the next is sent, so none overtakes another.
        shown += (shown.empty() ? "" : "+") + std::string(k.name);
        args.insert(args.end(), {"waittext", "1002", shown});
    }
    if (click) {
        // "Enable", "L-Button", "Set"; the pick runs once "Set" is disabled.
        const std::string set = std::to_string(ids.set);
        // The probe waits until "Set" is disabled (the pick is armed) before clicking at the
        // point, then until it is enabled again (the pick is taken).
        args.insert(args.end(),
                    {"click", std::to_string(ids.enable), "click", std::to_string(ids.leftButton),
                     "click", set, "waitenabled", set, "0", "clickat", std::to_string(click->x),
                     std::to_string(click->y), "waitenabled", set, "1"});
        // With no keys, as in the gear test, the awaited text is just "<MOUSE KEY>".
        shown += shown.empty() ? "<MOUSE KEY>" : "+<MOUSE KEY>";
        args.insert(args.end(), {"waittext", "1002", shown});
    }
    // The dialog's closing button is pressed, and "gone" holds the probe until the dialog has
    // closed, so the next step finds the parent window in front.
    args.insert(args.end(), {"click", "1052", "gone"});
    this->ProbeOk(args);
}

template <typename Base>
void KeyMapperSteps<Base>::SaveAndQuit(const MapperNames& m, Process& mapper) {
    this->ProbeOk({"--prefix", m.titlePrefix, "click", "1"});
    this->ProbeOk({"msgbox", "--caption", m.saveCaption, "--press", "yes"});
    // The save dialog keeps its proposed name; the probe waits for it to close before waiting for
    // the mapper to exit with 0.
    this->ProbeOk({"--title", "Open File", "click", "1", "gone"});
    EXPECT_EQ(this->WaitForExitCode(mapper), 0) << Describe(mapper);
}

template <typename Base>
std::unique_ptr<KeyMapImage>
KeyMapperSteps<Base>::ReadKeyFile(KeyMapUnit unit, const std::string& name, std::size_t* size) {
    auto image = std::make_unique<KeyMapImage>(unit);
    const std::string bytes = ReadWholeFile(this->Scratch().Path(name));
    *size = bytes.size();
    // At most the image's size is copied. A longer file is cut off, and a shorter one leaves the
    // rest of the image as the constructor made it; *size still reports the real length, so tests
    // can check it.
    std::memcpy(image->Bytes(), bytes.data(), std::min<std::size_t>(bytes.size(), image->Size()));
    return image;
}

// The member definitions live in this file, so only these two bases can be used with
// KeyMapperSteps.
template class KeyMapperSteps<StandinWineTest>;
template class KeyMapperSteps<TarvikWineTest>;

} // namespace e2e
