// Reading dlg-probe's "key: value" lines.
#include "probe_report.h"

#include <cstdlib>

namespace e2e {

// Linear search for the first control with this id; the fallback is a function-local static with
// id 0, so a reference to it stays valid after the window is gone.
const ProbeControl& ProbeWindow::Control(int id) const {
    static const ProbeControl none;
    for (const ProbeControl& control : controls)
        if (control.id == id)
            return control;
    return none;
}

std::string ProbeReport::Value(const std::string& key) const {
    // First match wins; an empty result cannot tell a missing key from a key with an empty value.
    for (const auto& [k, v] : lines)
        if (k == key)
            return v;
    return std::string();
}

ProbeWindow ProbeReport::Window() const {
    ProbeWindow window;
    // Once a "control:" line has been seen, every later key belongs to the latest control, so
    // "enabled" before the first control sets the window's flag and after it the control's, and
    // window keys such as "title" after it are ignored.
    ProbeControl* control = nullptr;
    for (const auto& [key, value] : lines) {
        // atoi gives 0 for a value that is not a number, so "enabled: yes" reads as false.
        int number = std::atoi(value.c_str());
        if (key == "control") {
            window.controls.emplace_back();
            // Taken right after each emplace_back and nothing else adds controls, so a
            // reallocation of controls never leaves this pointer stale.
            control = &window.controls.back();
            control->id = number;
        } else if (control) {
            if (key == "class")
                control->className = value;
            else if (key == "text")
                control->text = value;
            else if (key == "enabled")
                control->enabled = number != 0;
            else if (key == "visible")
                control->visible = number != 0;
            else if (key == "checked")
                control->checked = number;
            else if (key == "selection")
                control->selection = number;
            else if (key == "item")
                control->items.push_back(value);
        } else if (key == "title" || key == "caption") {
            // A message box's "caption" and a window's "title" both land in title.
            window.title = value;
        } else if (key == "text") {
            window.text = value;
        } else if (key == "minimized") {
            window.minimized = number != 0;
        } else if (key == "enabled") {
            window.enabled = number != 0;
        } else if (key == "button") {
            window.buttons.push_back(value);
        }
    }
    return window;
}

std::string UnescapeProbeValue(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A lone trailing backslash is kept as it is; an unknown escape keeps the escaped
        // character, so "a\\tb" gives a tab between a and b and "\\\\" gives one backslash.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        char next = value[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
    }
    return out;
}

ProbeReport ParseProbeOutput(const std::string& output, int exitCode, const std::string& errors) {
    ProbeReport report;
    report.exitCode = exitCode;
    // Standard error is only appended for failure messages; lines are parsed from output alone.
    report.output = errors.empty() ? output : output + "\n--- errors:\n" + errors;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        // A last line without a line end is still taken, up to the end of the output.
        if (end == std::string::npos)
            end = output.size();
        std::string line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Split at the first ": ", so a value may itself contain ": "; lines with neither ": " nor
        // a trailing colon are dropped.
        std::size_t colon = line.find(": ");
        if (colon != std::string::npos)
            report.lines.emplace_back(line.substr(0, colon),
                                      UnescapeProbeValue(line.substr(colon + 2)));
        else if (!line.empty() && line.back() == ':') // a key with an empty value
            report.lines.emplace_back(line.substr(0, line.size() - 1), std::string());
        start = end + 1;
    }
    return report;
}

} // namespace e2e
