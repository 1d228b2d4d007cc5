// Every dialog of every deliverable as a user sees it: each binary's dialog templates are
// created hidden from its resources, and the controls as Windows placed them must keep the
// layout rules (dialog_rules.h): inside the client area, no two sharing a pixel, each wholly
// in or out of a group box, every text with room to spare in the dialog's own font. Where a
// dialog's positions are fixed for the user (the hub's main dialog and About box, the
// X-Plane panel dialog, "Panel Config"), what those positions break is listed below with
// its reason, and only that is let pass.
//
// A scratch copy of the Tarvik mapper's resource script with "Cancel" laid on "OK"
// (dialog_layout_planted.dll) shows that the check sees such a fault.
#include "dialog_capture_win32.h"
#include "dialog_rules.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace layout;

namespace {

struct Deliverable {
    const char* file;
    std::set<int> dialogs; // the dialog ids it must have
};

const Deliverable kDeliverables[] = {
    {"Kestov2.exe", {100, 102}},
    {"Kestov2_XPLM.xpl", {101}},
    {"KSV2_Tarvk_XPLM.dll", {}},
    {"KeytrapDll.dll", {}},
    {"KSV2_Brisko_KeyMapper.exe", {103, 130, 133, 136, 137, 138, 139, 140}},
    {"KSV2_MCP_KeyMapper.exe", {103, 130, 133, 135, 136, 137}},
    {"KSV2_Tarvk_KeyMapper.exe", {103, 130, 133}},
    {"KSV2_uBrisko_KeyMapper.exe", {103, 130, 133}},
    {"KSV2_CDU2_KeyMapper.exe", {103, 130, 133}},
    {"KSV2_Brisko_KeyCmd_FSUIPC.dll", {101}},
    {"KSV2_uBrisko_KeyCmd.dll", {101}},
    {"KSV2_Stovik_DEFAULT.dll", {101}},
    {"KSV2_CDU2_KeyCmd.dll", {101}},
    {"KSV2_Tarvk_DEFAULT_FSUIPC.dll", {}},
    {"KSV2_Tarvk_PMDG_744_FSUIPC.dll", {}},
    {"KSV2_Tarvk_LVLD763_FSUIPC.dll", {}},
    {"KSV2_MCP_DEFAULT_FSUIPC.dll", {}},
    {"KSV2_MCP_KeyCmd_FSUIPC.dll", {}},
    {"KSV2_MCP_PMDG_744_FSUIPC.dll", {}},
    {"KSV2_MCP_LVLD_763_FSUIPC.dll", {}},
    {"KSV2_MCP_KeyCmd.dll", {}},
    {"KSV2_CDU_DEFAULT_FSUIPC.dll", {}},
    {"KSV2_CDU_PMDG_B744X_FSUIPC.dll", {}},
    {"KSV2_CDU_PMDG_B744_FSUIPC.dll", {}},
    {"KSV2_CDU_KeyCmd.dll", {}},
    {"KSV2_COM_DEFAULT_FSUIPC.dll", {}},
    {"KSV2_COM_Test.dll", {}},
    {"KSV2_Drevn_FSUIPC.dll", {}},
};

// What fixed positions break, let pass by binary, dialog, rule and the two controls.
struct Allowance {
    const char* binary; // a file name; "Panel Config" stands for the four modules that have it
    int dialog;
    const char* rule;
    const char* first;
    const char* second;
    const char* reason;
};

const std::vector<Allowance> kAllowances = {
    // The hub's main dialog and About box: every position and size is fixed.
    {"Kestov2.exe", 100, "overlap", "picture", "\"Kestov2 Flight Panel\\nRelease 2.0.0.1\"",
     "icon and text both start at 7,7"},
    {"Kestov2.exe", 102, "overlap", "\"Port:\"", "1013",
     "the label (12,19 19x8) runs into the port list at 29,17"},
    {"Kestov2.exe", 102, "group", "1005", "\"Test     \"",
     "the test box sits on the group's title line"},
    {"Kestov2.exe", 102, "group", "1012", "\"Test     \"",
     "the monitor box sits on the group's title line"},
    {"Kestov2.exe", 102, "text", "\"Type:\"", "", "19 units wide"},
    {"Kestov2.exe", 102, "text", "\"Version:\"", "", "26 units wide"},
    {"Kestov2.exe", 102, "text", "\"Rx:\"", "", "10 units wide"},
    {"Kestov2.exe", 102, "text", "1014", "", "the retry box is 102 units wide"},
    // The X-Plane panel dialog: every position and size is fixed.
    {"Kestov2_XPLM.xpl", 101, "group", "1005", "\"Test\"",
     "the test box sits on the group's title line"},
    {"Kestov2_XPLM.xpl", 101, "group", "1012", "\"Test\"",
     "the monitor box sits on the group's title line"},
    {"Kestov2_XPLM.xpl", 101, "overlap", "1011", "1009",
     "the Tx field (155,82 35 wide) runs into \"T\" at 189"},
    {"Kestov2_XPLM.xpl", 101, "text",
     "\"Kestov2 for X-Plane, release 2.0.0.1\\nby the Kestov2 developers\"", "",
     "two lines in 15 units"},
    // "Panel Config": the arrow buttons stand in rows and columns 13 units apart (44,32 over
    // "U" at 44,42; 17, 31, 44, 68, 81 along the row at 52), so they are 13 units wide: "++"
    // shows whole in them, with less spare than the rule asks.
    {"Panel Config", 101, "text", "1004", "", "\"++\" above \"U\", 13 units wide"},
    {"Panel Config", 101, "text", "1026", "", "\"++\" left of \"L\", 13 units wide"},
    {"Panel Config", 101, "text", "1023", "", "\"++\" right of \"R\", 13 units wide"},
    {"Panel Config", 101, "text", "1024", "", "\"++\" below \"D\", 13 units wide"},
    {"Panel Config", 101, "text", "1041", "", "\"++\" above \"H\", 13 units wide"},
    {"Panel Config", 101, "text", "1043", "", "\"++\" right of \"W\", 13 units wide"},
};

const char* const kPanelConfigModules[] = {"KSV2_Brisko_KeyCmd_FSUIPC.dll",
                                           "KSV2_uBrisko_KeyCmd.dll", "KSV2_Stovik_DEFAULT.dll",
                                           "KSV2_CDU2_KeyCmd.dll"};

bool Matches(const Allowance& a, const Finding& f) {
    bool binary = f.binary == a.binary;
    if (std::string(a.binary) == "Panel Config")
        for (const char* module : kPanelConfigModules)
            binary = binary || f.binary == module;
    return binary && f.dialog == a.dialog && f.rule == a.rule && f.first == a.first &&
           f.second == a.second;
}

std::string BinFolder() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string exe(path, n);
    return exe.substr(0, exe.find_last_of("\\/") + 1);
}

std::vector<Finding> FindingsOf(const std::string& file, std::set<int>* ids) {
    std::vector<Dialog> dialogs;
    std::string error;
    EXPECT_TRUE(CaptureDialogs(BinFolder() + file, &dialogs, &error)) << error;
    std::vector<Finding> findings;
    for (const Dialog& d : dialogs) {
        if (ids)
            ids->insert(d.id);
        EXPECT_FALSE(d.controls.empty()) << file << " dialog " << d.id << " has no controls";
        for (const Finding& f : CheckDialog(d))
            findings.push_back(f);
    }
    return findings;
}

std::string Lines(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings)
        text += "  " + Describe(f) + "\n";
    return text;
}

} // namespace

// Every dialog of every deliverable keeps the rules, but for what fixed positions break;
// every allowance is still needed.
TEST(DialogLayout, EveryDialogOfEveryDeliverableKeepsTheRules) {
    std::vector<Finding> broken;
    std::vector<bool> used(kAllowances.size(), false);
    for (const Deliverable& d : kDeliverables) {
        std::set<int> ids;
        for (const Finding& f : FindingsOf(d.file, &ids)) {
            bool allowed = false;
            for (std::size_t i = 0; i < kAllowances.size(); ++i)
                if (Matches(kAllowances[i], f))
                    allowed = used[i] = true;
            if (!allowed)
                broken.push_back(f);
        }
        EXPECT_EQ(ids, d.dialogs) << d.file;
    }
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken:\n" << Lines(broken);
    for (std::size_t i = 0; i < kAllowances.size(); ++i)
        EXPECT_TRUE(used[i]) << "not needed any more: " << kAllowances[i].binary << " dialog "
                             << kAllowances[i].dialog << " " << kAllowances[i].rule << " "
                             << kAllowances[i].first << " / " << kAllowances[i].second;
}

// The planted copy breaks exactly one rule more than the Tarvik mapper: "Cancel" (2) on
// "OK" (1) in the main window.
TEST(DialogLayout, APlantedOverlapIsFound) {
    const std::vector<Finding> original = FindingsOf("KSV2_Tarvk_KeyMapper.exe", nullptr);
    std::vector<Finding> planted = FindingsOf("dialog_layout_planted.dll", nullptr);
    std::vector<std::string> added;
    for (const Finding& f : planted) {
        const bool known = std::any_of(original.begin(), original.end(), [&](const Finding& o) {
            return o.dialog == f.dialog && o.rule == f.rule && o.first == f.first &&
                   o.second == f.second;
        });
        if (!known)
            added.push_back(std::to_string(f.dialog) + " " + f.rule + " " + f.first + " / " +
                            f.second);
    }
    EXPECT_EQ(added, std::vector<std::string>{"133 overlap 1 / 2"}) << Lines(planted);
}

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

    Control narrow = Make(K::Text, -1, "Height:", {0, 0, 44, 15});
    narrow.needWidth = 51;
    narrow.needHeight = 15;
    EXPECT_EQ(RulesBroken({narrow}), std::vector<std::string>{"text \"Height:\""});
    narrow.rect.right = 51;
    EXPECT_TRUE(RulesBroken({narrow}).empty());
}
