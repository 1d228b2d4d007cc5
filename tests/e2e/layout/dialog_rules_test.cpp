// The layout rules (dialog_rules.h) on small made-up dialogs: what each rule lets pass and
// what it finds, without any window.
#include "dialog_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace layout;

namespace {

Control Make(ControlKind kind, int id, const char* text, Rect r) {
    Control c;
    c.kind = kind;
    c.id = id;
    c.text = text;
    c.rect = r;
    c.lineHeight = 16;
    return c;
}

std::vector<std::string> RulesBroken(std::vector<Control> controls) {
    Dialog d;
    d.binary = "case";
    d.client = {0, 0, 200, 100};
    d.controls = std::move(controls);
    std::vector<std::string> rules;
    for (const Finding& f : CheckDialog(d))
        rules.push_back(f.rule + " " + f.first + (f.second.empty() ? "" : " / " + f.second));
    return rules;
}

} // namespace

// The rules on small dialogs of a 200 x 100 client area, a group box "G" at 10,10 100x60
// (its title band 16 pixels high) in some of them.
TEST(DialogLayout, RulesJudgeEdgesFramesAndPictures) {
    using K = ControlKind;
    const Control group = Make(K::GroupBox, -1, "G", {10, 10, 110, 70});
    struct Case {
        const char* what;
        std::vector<Control> controls;
        std::vector<std::string> broken;
    };
    const Case cases[] = {
        {"buttons side by side, touching",
         {Make(K::PushButton, 1, "a", {0, 0, 20, 10}),
          Make(K::PushButton, 2, "b", {20, 0, 40, 10})},
         {}},
        {"buttons sharing one pixel",
         {Make(K::PushButton, 1, "a", {0, 0, 21, 10}),
          Make(K::PushButton, 2, "b", {20, 0, 40, 10})},
         {"overlap 1 / 2"}},
        {"a button at the right edge, and one past it",
         {Make(K::PushButton, 1, "a", {180, 0, 200, 10}),
          Make(K::PushButton, 2, "b", {181, 20, 201, 30})},
         {"inside 2"}},
        {"a button inside the frame, below the title",
         {group, Make(K::PushButton, 1, "a", {12, 26, 40, 40})},
         {}},
        {"a button on the title band, and one across the bottom frame",
         {group, Make(K::PushButton, 1, "a", {12, 20, 40, 30}),
          Make(K::PushButton, 2, "b", {12, 60, 40, 80})},
         {"group 1 / \"G\"", "group 2 / \"G\""}},
        {"a group inside another, and one running out of it",
         {group, Make(K::GroupBox, -1, "in", {12, 26, 60, 60}),
          Make(K::GroupBox, -1, "out", {70, 26, 130, 60})},
         {"group \"out\" / \"G\""}},
        {"a knob under its own button in a group; under a text; loose under a button",
         {group, Make(K::Picture, -1, "", {20, 30, 60, 60}),
          Make(K::PushButton, 1, "<", {20, 30, 30, 40}), Make(K::Text, -1, "t", {40, 50, 60, 60}),
          Make(K::Picture, -1, "", {120, 10, 160, 40}),
          Make(K::PushButton, 2, ">", {150, 30, 170, 40})},
         {"overlap picture / \"t\"", "overlap picture / 2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RulesBroken(c.controls), c.broken) << c.what;
}

// A text against its control's width and height; a filled field's widest text against the
// room inside its margins, however wide the field itself.
TEST(DialogLayout, RulesJudgeTheRoomOfTexts) {
    using K = ControlKind;
    // A control whose text needs width x height.
    auto needing = [](Control c, int width, int height) {
        c.needWidth = width;
        c.needHeight = height;
        return c;
    };
    // An 80 x 20 field showing text, which needs width x height, in a room of roomWidth x
    // roomHeight.
    auto field = [&](const char* text, int width, int height, int roomWidth, int roomHeight) {
        Control c = needing(Make(K::Edit, 7, "", {0, 0, 80, 20}), width, height);
        c.shows = text;
        c.roomWidth = roomWidth;
        c.roomHeight = roomHeight;
        return c;
    };
    struct Case {
        const char* what;
        Control control;
        std::vector<std::string> broken;
    };
    const Case cases[] = {
        {"a label a little too narrow",
         needing(Make(K::Text, -1, "Height:", {0, 0, 44, 15}), 51, 15),
         {"text \"Height:\""}},
        {"a label just wide enough",
         needing(Make(K::Text, -1, "Height:", {0, 0, 51, 15}), 51, 15),
         {}},
        {"a button too low",
         needing(Make(K::PushButton, 1, "OK", {0, 0, 40, 12}), 30, 14),
         {"text 1"}},
        {"an edit the user fills", Make(K::Edit, 7, "", {0, 0, 10, 10}), {}},
        {"a field whose margins leave too little", field("Undocked", 71, 13, 60, 16), {"field 7"}},
        {"a field with just the room", field("Undocked", 71, 13, 71, 16), {}},
        {"a field too low", field("8888", 35, 13, 40, 12), {"field 7"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RulesBroken({c.control}), c.broken) << c.what;
}
