// Real dialogs under Wine, seen and driven from outside: the Windows backend's own tests
// with a display, and dlg-probe on the hub's main dialog (shown by ui_probe_target), which
// also checks the resource script's controls, texts, styles and layout.
#include "kestov2_dialogs.h"
#include "probe_report.h"
#include "wine_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The target is started with this title and every probe of the main dialog finds the window by it,
// so both sides must use the same text.
const char kTitle[] = "Ksv2 Probe Target";

// One block of dlg-probe's dump: the keys of a window or control with their values.
struct Block {
    // Keyed by the text before the first ": " of each line; a key seen again, such as one "item"
    // line per list entry, appends to its vector in dump order.
    std::map<std::string, std::vector<std::string>> values;
    std::vector<std::string> All(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? std::vector<std::string>() : it->second;
    }
    std::string Get(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() || it->second.empty() ? "<none>" : it->second.front();
    }
};

// The window's block and one block per control, in the dump's order.
struct Dump {
    Block window;
    std::vector<Block> controls;
};

// Lines up to the first "control" key fill the window block; each "control" line opens a new block
// and is itself stored in it, so Get("control") on a control block gives its id. A line without ":
// " becomes a key with an empty value.
Dump ParseDump(const std::string& output) {
    Dump dump;
    Block* current = &dump.window;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t colon = line.find(": ");
        std::string key = line.substr(0, colon);
        // Only the value is unescaped, so a dumped text can hold a newline while its record still
        // arrives as one line for getline.
        std::string value =
            colon == std::string::npos ? "" : e2e::UnescapeProbeValue(line.substr(colon + 2));
        if (key == "control") {
            dump.controls.emplace_back();
            current = &dump.controls.back();
        }
        current->values[key].push_back(value);
    }
    return dump;
}

class DialogProbe : public e2e::WineTest {
  protected:
    struct Result {
        int exitCode;
        std::string output;
    };

    // Every run gets "--wait 60000" ahead of the caller's arguments, then blocks until dlg-probe
    // exits; the exit code and the whole output come back together so a failing check can print
    // what the probe said.
    Result Probe(std::vector<std::string> args) {
        e2e::WindowsRun run;
        run.args = {"--wait", "60000"};
        run.args.insert(run.args.end(), args.begin(), args.end());
        e2e::Process& probe = StartWindows("dlg-probe.exe", run);
        int code = WaitForExitCode(probe);
        return Result{code, probe.Output()};
    }

    // Waits for the target to print "posted" before returning; EXPECT rather than ASSERT lets the
    // caller go on with the process after a timeout, which then shows up as probe failures.
    e2e::Process& StartTarget() {
        e2e::WindowsRun run;
        run.args = {"--title", kTitle};
        e2e::Process& target = StartWindows("ui_probe_target.exe", run);
        EXPECT_TRUE(target.WaitForOutput("posted", kEventTimeoutMs)) << e2e::Describe(target);
        return target;
    }
};

// Base-16 parse of a style value; text that is not hex gives 0, so a missing style passes only
// where the expected masked style is 0.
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

// The run must exit 0, print the passed banner and print no SKIPPED, so backend tests that would
// skip without a display must run here.
TEST_F(DialogProbe, TheWindowsBackendTestsPassWithADisplay) {
    e2e::Process& tests = StartWindows("ui_win32_tests.exe", {});
    EXPECT_EQ(WaitForExitCode(tests), 0) << tests.Output();
    EXPECT_NE(tests.Output().find("[  PASSED  ]"), std::string::npos) << tests.Output();
    EXPECT_EQ(tests.Output().find("SKIPPED"), std::string::npos) << tests.Output();
}

TEST_F(DialogProbe, AProgramThatCannotMakeItsDialogSaysWhyInItsLog) {
    e2e::WindowsRun run;
    run.args = {"--template", "9999"}; // no such dialog in the program
    // The log name makes the target write target.err in the scratch folder, which is read back
    // below.
    run.logName = "target";
    e2e::Process& target = StartWindows("ui_probe_target.exe", run);
    EXPECT_EQ(WaitForExitCode(target), 1) << e2e::Describe(target);
    // The reason is in the program's own log, which a failed test keeps.
    std::string log = Scratch().ReadFile("target.err");
    EXPECT_NE(log.find("cannot make its dialog 9999: CreateDialogParam failed (error 1814)"),
              std::string::npos)
        << log;
    // Besides exit code 1, the target prints "result: -1" on its own output.
    EXPECT_NE(target.Output().find("result: -1"), std::string::npos) << target.Output();
}

TEST_F(DialogProbe, ReadsTheMainDialogAsTheResourceScriptMadeIt) {
    e2e::Process& target = StartTarget();
    // The dump comes after a waittext on control 1008 with 499, the same text checked at index 16
    // below.
    Result r = Probe({"--title", kTitle, "waittext", "1008", "499", "dump"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Parsing starts at the "window:" line, leaving out anything the probe printed for the earlier
    // waittext command.
    Dump dump = ParseDump(r.output.substr(r.output.find("window:")));
    EXPECT_EQ(dump.window.Get("title"), kTitle);
    EXPECT_EQ(dump.window.Get("class"), "#32770");
    const std::vector<Kestov2Control>& expected = Kestov2MainControls();
    // The counts must match before the loop, which indexes the dump by the expected list's
    // positions.
    ASSERT_EQ(dump.controls.size(), expected.size()) << r.output;

    // Pixels per dialog unit, from the first group box.
    std::vector<int> box = Numbers(dump.controls[0].Get("rect"));
    ASSERT_EQ(box.size(), 4u);
    // 172 and 64 are divided out as the first group box's size in dialog units; if the box
    // measured 258 by 96 pixels, sx = sy = 1.5, and a control at x = 10 is expected at 15 pixels,
    // within 2.
    double sx = box[2] / 172.0, sy = box[3] / 64.0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Kestov2Control& e = expected[i];
        const Block& c = dump.controls[i];
        SCOPED_TRACE("control " + std::to_string(i) + " id " + std::to_string(e.id));
        EXPECT_EQ(std::stoi(c.Get("control")), e.id);
        EXPECT_EQ(c.Get("class"), e.windowClass);
        if (e.text) {
            EXPECT_EQ(c.Get("text"), e.text);
        }
        // Only the style bits in the control's mask are compared; bits outside it, whatever sets
        // them, do not matter.
        EXPECT_EQ(Hex(c.Get("style")) & e.styleMask, e.style);
        EXPECT_EQ(c.Get("enabled"), e.enabled ? "1" : "0");
        std::vector<int> rect = Numbers(c.Get("rect"));
        ASSERT_EQ(rect.size(), 4u);
        EXPECT_NEAR(rect[0], e.x * sx, 2.0);
        EXPECT_NEAR(rect[1], e.y * sy, 2.0);
        EXPECT_NEAR(rect[2], e.w * sx, 2.0);
        // A negative expected height leaves the height unchecked.
        if (e.h >= 0) {
            EXPECT_NEAR(rect[3], e.h * sy, 2.0);
        }
    }
    // What the target program put into them, and what its worker posted.
    const std::pair<std::size_t, const char*> shown[] = {
        {2, "AUTO"}, {4, "N/A"}, {6, "N/A"}, {7, "Select Aircraft"}, {14, "END"}, {16, "499"}};
    // The indexes are dump positions, which follow the order of the expected control list.
    for (const auto& [index, text] : shown)
        EXPECT_EQ(dump.controls[index].Get("text"), text) << index;
    const Block& ports = dump.controls[2];
    // Every "item" line of the port list, in order; selection 0 is the first item, AUTO.
    EXPECT_EQ(ports.All("item"), (std::vector<std::string>{"AUTO", "COM1", "COM2", "COM3"}));
    EXPECT_EQ(ports.Get("selection"), "0");
    // The last control's text must contain a newline, which only the unescaping in ParseDump can
    // produce.
    EXPECT_NE(dump.controls.back().Get("text").find('\n'), std::string::npos)
        << "the release line has two lines";

    // After the close command the target must end by itself with exit code 0.
    EXPECT_EQ(Probe({"--title", kTitle, "syscmd", "close", "gone"}).exitCode, 0);
    EXPECT_EQ(WaitForExitCode(target), 0);
}

TEST_F(DialogProbe, DrivesTheMainDialogItsMessageBoxAndTheAboutBox) {
    e2e::Process& target = StartTarget();
    // One probe run clicks control 1005, picks entry 2 of list 1013, types ABC into 1010 and then
    // dumps, so the dump shows all three changes.
    Result r = Probe({"--title", kTitle, "click", "1005", "pick", "1013", "2", "settext", "1010",
                      "ABC", "dump"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The target logs the notifications it receives, so these lines show the click and the pick
    // reached the program and not only the controls.
    EXPECT_TRUE(target.WaitForOutput("command: 1005 0", kEventTimeoutMs));
    EXPECT_TRUE(target.WaitForOutput("command: 1013 1", kEventTimeoutMs));
    Dump dump = ParseDump(r.output.substr(r.output.find("window:")));
    EXPECT_EQ(dump.controls[11].Get("checked"), "1");
    // Entry 2 of AUTO, COM1, COM2, COM3 is COM2, and the combo's text follows the selection.
    EXPECT_EQ(dump.controls[2].Get("selection"), "2");
    EXPECT_EQ(dump.controls[2].Get("text"), "COM2");

    r = Probe({"--title", kTitle, "click", "1004"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("error: control 1004 is disabled"), std::string::npos) << r.output;

    ASSERT_EQ(Probe({"--title", kTitle, "click", "1009"}).exitCode, 0);
    // This probe has no --title: it finds the message box that the click on 1009 opened by its
    // caption and presses Cancel.
    r = Probe({"msgbox", "--caption", "Probe Box", "--press", "cancel"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Dump box = ParseDump(r.output);
    EXPECT_EQ(box.window.Get("caption"), "Probe Box");
    EXPECT_EQ(box.window.Get("text"), "Probe text\nsecond line");
    // Each button line pairs a button id with its text; the target then logs 2, the id paired with
    // Cancel.
    EXPECT_EQ(box.window.All("button"), (std::vector<std::string>{"1 OK", "2 Cancel"}));
    EXPECT_TRUE(target.WaitForOutput("msgbox: 2", kEventTimeoutMs)) << target.Output();

    // The system command sent here must open the About box, which the next probe finds by its own
    // title.
    ASSERT_EQ(Probe({"--title", kTitle, "syscmd", "16"}).exitCode, 0);
    r = Probe({"--title", "About Kestov2", "dump"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Dump about = ParseDump(r.output);
    ASSERT_EQ(about.controls.size(), 3u) << r.output;
    EXPECT_EQ(about.controls[1].Get("text"), "Kestov2 Flight Panel\nRelease 2.0.0.1");
    EXPECT_EQ(about.controls[2].Get("control"), "1");
    EXPECT_EQ(about.controls[2].Get("text"), "OK");
    r = Probe({"--title", kTitle, "dump"});
    // While the About box is up, the main dialog must report itself disabled.
    EXPECT_EQ(ParseDump(r.output).window.Get("enabled"), "0") << "disabled under the About box";
    EXPECT_EQ(Probe({"--title", "About Kestov2", "click", "1", "gone"}).exitCode, 0);
    EXPECT_TRUE(target.WaitForOutput("about: 1", kEventTimeoutMs)) << target.Output();

    EXPECT_EQ(Probe({"--title", kTitle, "syscmd", "close", "gone"}).exitCode, 0);
    EXPECT_EQ(WaitForExitCode(target), 0);
    // Text, check and selection the target read back by the time it exited, and its final result,
    // all set by the earlier probe runs.
    for (const char* line : {"read-text: 1010 ABC", "read-text: 1006 END", "read-check: 1005 1",
                             "read-selection: 1013 2", "result: 2"})
        EXPECT_NE(target.Output().find(line), std::string::npos) << line << "\n" << target.Output();
}
