// Real dialogs under Wine, seen and driven from outside: the Windows backend's own tests
// with a display, and dlg-probe on the hub's main dialog (shown by ui_probe_target), which
// also checks the resource script's controls, texts, styles and layout.
#include "wine_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
const char kTitle[] = "Ksv2 Probe Target";

// One block of dlg-probe's dump: the keys of a window or control with their values.
struct Block {
    std::map<std::string, std::vector<std::string>> values;
    std::string Get(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() || it->second.empty() ? "<none>" : it->second.front();
    }
};

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

// The window's block and one block per control, in the dump's order.
struct Dump {
    Block window;
    std::vector<Block> controls;
};

Dump ParseDump(const std::string& output) {
    Dump dump;
    Block* current = &dump.window;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t colon = line.find(": ");
        std::string key = line.substr(0, colon);
        std::string value = colon == std::string::npos ? "" : Unescape(line.substr(colon + 2));
        if (key == "control") {
            dump.controls.emplace_back();
            current = &dump.controls.back();
        }
        current->values[key].push_back(value);
    }
    return dump;
}

// The rectangles of the main dialog's controls in dialog units, with text, kind and state.
struct Expected {
    int id;
    const char* cls;
    const char* text;
    int x, y, w, h; // h < 0: not checked (a combo box's list height)
    unsigned styleMask, style;
    bool enabled;
};

const Expected kMainDialog[] = {
    {-1, "Button", "Panel Info.", 7, 7, 172, 64, 0xF, 7, true},
    {-1, "Static", "Port:", 12, 19, 19, 8, 0x1F, 0, true},
    {1013, "ComboBox", "AUTO", 29, 17, 37, -1, 0x3, 2, true},
    {-1, "Static", "Type:", 68, 19, 19, 8, 0x1F, 0, true},
    {1002, "Edit", "N/A", 88, 17, 27, 12, 0x801, 0x801, true},
    {-1, "Static", "Version:", 118, 19, 26, 8, 0x1F, 0, true},
    {1003, "Edit", "N/A", 146, 17, 26, 12, 0x801, 0x801, true},
    {1001, "ComboBox", "Select Aircraft", 12, 33, 161, -1, 0x3, 2, true},
    {1004, "Button", "Load FS Module", 13, 46, 158, 14, 0xF, 0, false},
    {1014, "Button", "Re-Try && Auto-Load Option", 43, 61, 102, 8, 0xF, 3, true},
    {-1, "Button", "Test     ", 7, 72, 172, 27, 0xF, 7, true},
    {1005, "Button", "", 31, 72, 8, 8, 0xF, 3, true},
    {1012, "Button", "", 39, 72, 8, 8, 0xF, 3, true},
    {-1, "Static", "Rx:", 9, 84, 10, 8, 0x1F, 0, true},
    {1006, "Edit", "END", 20, 83, 22, 12, 0x801, 0x801, true},
    {1007, "Edit", "", 43, 83, 29, 12, 0x801, 0x801, true},
    {1008, "Edit", "499", 73, 83, 14, 12, 0x801, 0x801, true},
    {-1, "Static", "Tx:", 98, 84, 11, 8, 0x1F, 0, true},
    {1010, "Edit", "", 110, 83, 23, 12, 0x801, 0x001, true},
    {1011, "Edit", "", 133, 83, 30, 12, 0x801, 0x001, true},
    {1009, "Button", "T", 163, 83, 11, 12, 0xF, 0, true},
    {-1, "Static", nullptr, 7, 100, 172, 16, 0x1F, 1, true}, // the release line
};

class DialogProbe : public e2e::WineTest {
  protected:
    struct Result {
        int exitCode;
        std::string output;
    };

    Result Probe(std::vector<std::string> args) {
        e2e::WindowsRun run;
        run.args = {"--wait", "60000"};
        run.args.insert(run.args.end(), args.begin(), args.end());
        e2e::Process& probe = StartWindows("dlg-probe.exe", run);
        int code = WaitForExitCode(probe);
        return Result{code, probe.Output()};
    }

    e2e::Process& StartTarget() {
        e2e::WindowsRun run;
        run.args = {"--title", kTitle};
        e2e::Process& target = StartWindows("ui_probe_target.exe", run);
        EXPECT_TRUE(target.WaitForOutput("posted", e2e::kEventTimeoutMs)) << target.Output();
        return target;
    }
};

unsigned Hex(const std::string& text) {
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 16));
}

std::vector<int> Numbers(const std::string& text) {
    std::vector<int> n;
    std::istringstream in(text);
    for (int v; in >> v;)
        n.push_back(v);
    return n;
}
} // namespace

TEST_F(DialogProbe, TheWindowsBackendTestsPassWithADisplay) {
    e2e::Process& tests = StartWindows("ui_win32_tests.exe", {});
    EXPECT_EQ(WaitForExitCode(tests), 0) << tests.Output();
    EXPECT_NE(tests.Output().find("[  PASSED  ]"), std::string::npos) << tests.Output();
    EXPECT_EQ(tests.Output().find("SKIPPED"), std::string::npos) << tests.Output();
}

TEST_F(DialogProbe, ReadsTheMainDialogAsTheResourceScriptMadeIt) {
    e2e::Process& target = StartTarget();
    Result r = Probe({"--title", kTitle, "waittext", "1008", "499", "dump"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Dump dump = ParseDump(r.output.substr(r.output.find("window:")));
    EXPECT_EQ(dump.window.Get("title"), kTitle);
    EXPECT_EQ(dump.window.Get("class"), "#32770");
    ASSERT_EQ(dump.controls.size(), std::size(kMainDialog)) << r.output;

    // Pixels per dialog unit, from the first group box.
    std::vector<int> box = Numbers(dump.controls[0].Get("rect"));
    ASSERT_EQ(box.size(), 4u);
    double sx = box[2] / 172.0, sy = box[3] / 64.0;
    for (std::size_t i = 0; i < std::size(kMainDialog); ++i) {
        const Expected& e = kMainDialog[i];
        const Block& c = dump.controls[i];
        SCOPED_TRACE("control " + std::to_string(i) + " id " + std::to_string(e.id));
        EXPECT_EQ(std::stoi(c.Get("control")), e.id);
        EXPECT_EQ(c.Get("class"), e.cls);
        if (e.text) {
            EXPECT_EQ(c.Get("text"), e.text);
        }
        EXPECT_EQ(Hex(c.Get("style")) & e.styleMask, e.style);
        EXPECT_EQ(c.Get("enabled"), e.enabled ? "1" : "0");
        std::vector<int> rect = Numbers(c.Get("rect"));
        ASSERT_EQ(rect.size(), 4u);
        EXPECT_NEAR(rect[0], e.x * sx, 2.0);
        EXPECT_NEAR(rect[1], e.y * sy, 2.0);
        EXPECT_NEAR(rect[2], e.w * sx, 2.0);
        if (e.h >= 0) {
            EXPECT_NEAR(rect[3], e.h * sy, 2.0);
        }
    }
    const Block& ports = dump.controls[2];
    EXPECT_EQ(ports.values.at("item"), (std::vector<std::string>{"AUTO", "COM1", "COM2", "COM3"}));
    EXPECT_EQ(ports.Get("selection"), "0");
    EXPECT_NE(dump.controls.back().Get("text").find('\n'), std::string::npos)
        << "the release line has two lines";

    EXPECT_EQ(Probe({"--title", kTitle, "syscmd", "close", "gone"}).exitCode, 0);
    EXPECT_EQ(WaitForExitCode(target), 0);
}

TEST_F(DialogProbe, DrivesTheMainDialogItsMessageBoxAndTheAboutBox) {
    e2e::Process& target = StartTarget();
    Result r = Probe({"--title", kTitle, "click", "1005", "pick", "1013", "2", "settext", "1010",
                      "ABC", "dump"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(target.WaitForOutput("command: 1005 0", e2e::kEventTimeoutMs));
    EXPECT_TRUE(target.WaitForOutput("command: 1013 1", e2e::kEventTimeoutMs));
    Dump dump = ParseDump(r.output.substr(r.output.find("window:")));
    EXPECT_EQ(dump.controls[11].Get("checked"), "1");
    EXPECT_EQ(dump.controls[2].Get("selection"), "2");
    EXPECT_EQ(dump.controls[2].Get("text"), "COM2");

    r = Probe({"--title", kTitle, "click", "1004"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("error: control 1004 is disabled"), std::string::npos) << r.output;

    ASSERT_EQ(Probe({"--title", kTitle, "click", "1009"}).exitCode, 0);
    r = Probe({"msgbox", "--caption", "Probe Box", "--press", "cancel"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Dump box = ParseDump(r.output);
    EXPECT_EQ(box.window.Get("caption"), "Probe Box");
    EXPECT_EQ(box.window.Get("text"), "Probe text\nsecond line");
    EXPECT_EQ(box.window.values["button"], (std::vector<std::string>{"1 OK", "2 Cancel"}));
    EXPECT_TRUE(target.WaitForOutput("msgbox: 2", e2e::kEventTimeoutMs)) << target.Output();

    ASSERT_EQ(Probe({"--title", kTitle, "syscmd", "16"}).exitCode, 0);
    r = Probe({"--title", "About Kestov2", "dump"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Dump about = ParseDump(r.output);
    ASSERT_EQ(about.controls.size(), 3u) << r.output;
    EXPECT_EQ(about.controls[1].Get("text"), "Kestov2 Flight Panel\nRelease 2.0.0.1");
    EXPECT_EQ(about.controls[2].Get("control"), "1");
    EXPECT_EQ(about.controls[2].Get("text"), "OK");
    r = Probe({"--title", kTitle, "dump"});
    EXPECT_EQ(ParseDump(r.output).window.Get("enabled"), "0") << "disabled under the About box";
    EXPECT_EQ(Probe({"--title", "About Kestov2", "click", "1", "gone"}).exitCode, 0);
    EXPECT_TRUE(target.WaitForOutput("about: 1", e2e::kEventTimeoutMs)) << target.Output();

    EXPECT_EQ(Probe({"--title", kTitle, "syscmd", "close", "gone"}).exitCode, 0);
    EXPECT_EQ(WaitForExitCode(target), 0);
    for (const char* line : {"read-text: 1010 ABC", "read-text: 1006 END", "read-check: 1005 1",
                             "read-selection: 1013 2", "result: 2"})
        EXPECT_NE(target.Output().find(line), std::string::npos) << line << "\n" << target.Output();
}
