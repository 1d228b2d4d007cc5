// ProbeReport: what dlg-probe printed, read back into values a test can compare.
//
// dlg-probe prints one "key: value" line per fact, texts escaped (\\, \n, \r, \t). A
// "dump" lists the window's title and state, then each control as a "control: ID" line
// followed by that control's facts; a message box lists its caption, text and buttons.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace e2e {

// One control of a dumped window.
struct ProbeControl {
    int id = 0;
    std::string className;
    std::string text;
    bool enabled = false;
    bool visible = false;
    int checked = -1;   // buttons only
    int selection = -1; // combo and list boxes only
    std::vector<std::string> items;
};

// A dumped window, or a message box (caption in title, its text in text, buttons as
// "ID label").
struct ProbeWindow {
    std::string title;
    std::string text;
    bool minimized = false;
    bool enabled = false;
    std::vector<ProbeControl> controls;
    std::vector<std::string> buttons;

    // The control with this id; a static empty one when there is none (id 0).
    const ProbeControl& Control(int id) const;
};

// The lines of one dlg-probe run, values unescaped, in order.
struct ProbeReport {
    int exitCode = -1;
    std::string output; // for failure messages: the output, then what it wrote as errors
                        // (a Wine program that cannot start says why there)
    std::vector<std::pair<std::string, std::string>> lines;

    // The value of the first line with this key; empty when there is none.
    std::string Value(const std::string& key) const;
    // The window or message box the lines describe.
    ProbeWindow Window() const;
};

// Splits dlg-probe's output into its lines (text after the first ": " is the value); errors,
// its standard error, is kept for the failure messages.
ProbeReport ParseProbeOutput(const std::string& output, int exitCode,
                             const std::string& errors = std::string());

// Undoes dlg-probe's escaping of a value.
std::string UnescapeProbeValue(const std::string& value);

} // namespace e2e
