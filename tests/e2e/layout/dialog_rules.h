// The layout rules of a dialog as a user sees it, on the controls as the system placed them
// (pixels in the dialog's client area) with the room each one's text needs in its own font:
//
//   inside  no control reaches past the client area;
//   overlap no two controls share a pixel (a picture under a button of its own group box
//           aside);
//   group   a control lies wholly inside a group box's frame, below its title, or wholly
//           outside the group box;
//   text    a static text, button, check box or group title has the room its text needs,
//           with some to spare;
//   field   a read-only field the program fills with texts of a known set has the room the
//           widest of them needs inside the field's margins, with the same spare.
//
// The rules know nothing of windows: the capture (dialog_capture_win32) measures, they judge.
#pragma once

#include <string>
#include <vector>

namespace layout {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom excluded
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

enum class ControlKind { GroupBox, PushButton, CheckBox, Text, Picture, Edit, List, Other };

// One visible control of a created dialog.
struct Control {
    int id = -1;
    ControlKind kind = ControlKind::Other;
    std::string text;
    Rect rect;
    // The room its text needs in pixels, padding and spare included (0: not measured); for
    // a field, the room of the text it shows.
    int needWidth = 0;
    int needHeight = 0;
    // Height of a line of the dialog's font: where a group box's title band ends.
    int lineHeight = 0;
    // A field the program fills (an edit's own text is the user's and not measured): the
    // widest of the texts it shows, and the room it shows them in, its client area less its
    // margins. Empty for any other control.
    std::string shows;
    int roomWidth = 0;
    int roomHeight = 0;
};

// One created dialog.
struct Dialog {
    std::string binary; // file name, e.g. "KSV2_Tarvk_KeyMapper.exe"
    int id = 0;         // resource id of the template
    Rect client;
    std::vector<Control> controls;
};

// One broken rule. first and second name the controls (ControlName); second is empty
// for a rule on one control.
struct Finding {
    std::string binary;
    int dialog = 0;
    std::string rule; // "inside", "overlap", "group", "text", "field"
    std::string first;
    std::string second;
    std::string detail;
};

// A control's name in findings and allowances: its id, or for a control without one
// (static texts, group boxes, pictures) its text in quotes, line breaks as \n ("picture"
// when it has none).
std::string ControlName(const Control& c);

// The area a control inside a group box must keep to: below the title, inside the frame.
Rect GroupInterior(const Control& group);

// Every broken rule of one dialog, in control order.
std::vector<Finding> CheckDialog(const Dialog& dialog);

// One line per finding, for a test's failure message.
std::string Describe(const Finding& f);

} // namespace layout
