// Every dialog of every deliverable as a user sees it: each binary's dialog templates are
// created hidden from its resources, and the controls as Windows placed them must keep the
// layout rules (dialog_rules.h): inside the client area, no two sharing a pixel, each wholly
// in or out of a group box, every text with room to spare in the dialog's own font. Where a
// dialog's positions are fixed for the user (the hub's main dialog and About box, the
// X-Plane panel dialog, "Panel Config"), what those positions break is listed below with
// its reason, and only that is let pass.
//
// The read-only fields the key mappers fill with a panel window's style and size are
// measured with the widest text they show.
//
// Scratch copies of mappers' resource scripts with a fault planted show that the check sees
// such faults: the Tarvik mapper's with "Cancel" laid on "OK" (dialog_layout_planted.dll),
// the Brisko and Ombrel mappers' with their Style, Width and Height fields as narrow as they
// once were (dialog_layout_narrow_brisko.dll, dialog_layout_narrow_ombrel.dll).
#include "dialog_capture_win32.h"
#include "dialog_rules.h"

#include "brisko_resource.h"
#include "cdu2_resource.h"
#include "mapper_resources.h"
#include "ombrel_resource.h"
#include "ubrisko_resource.h"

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

// The rows of a mapper's main window that show a panel window's style and size: the
// program fills the Style field with "Undocked" or "Docked", Width and Height with a size of
// up to four digits.
struct PanelRow {
    int style, width, height;
};

struct FilledRows {
    const char* binary;
    std::vector<PanelRow> rows;
};

const FilledRows kFilledRows[] = {
    {"KSV2_Brisko_KeyMapper.exe",
     {{IDC_BRISKO_VIEW_STYLE, IDC_BRISKO_VIEW_WIDTH, IDC_BRISKO_VIEW_HEIGHT},
      {IDC_BRISKO_AUX_STYLE, IDC_BRISKO_AUX_WIDTH, IDC_BRISKO_AUX_HEIGHT},
      {IDC_BRISKO_CDU_STYLE, IDC_BRISKO_CDU_WIDTH, IDC_BRISKO_CDU_HEIGHT},
      {IDC_BRISKO_ND_STYLE, IDC_BRISKO_ND_WIDTH, IDC_BRISKO_ND_HEIGHT},
      {IDC_BRISKO_MFD_STYLE, IDC_BRISKO_MFD_WIDTH, IDC_BRISKO_MFD_HEIGHT}}},
    {"KSV2_MCP_KeyMapper.exe",
     {{IDC_OMBREL_MCP_STYLE, IDC_OMBREL_MCP_WIDTH, IDC_OMBREL_MCP_HEIGHT},
      {IDC_OMBREL_EFIS_STYLE, IDC_OMBREL_EFIS_WIDTH, IDC_OMBREL_EFIS_HEIGHT},
      {IDC_OMBREL_CTL_STYLE, IDC_OMBREL_CTL_WIDTH, IDC_OMBREL_CTL_HEIGHT}}},
    {"KSV2_uBrisko_KeyMapper.exe", {{IDC_UBRISKO_STYLE, IDC_UBRISKO_WIDTH, IDC_UBRISKO_HEIGHT}}},
    {"KSV2_CDU2_KeyMapper.exe", {{IDC_CDU2_STYLE, IDC_CDU2_WIDTH, IDC_CDU2_HEIGHT}}},
};

// The filled fields of a binary's dialogs (none for most).
std::vector<FilledField> FieldsOf(const std::string& binary) {
    const std::vector<std::string> styles = {"Undocked", "Docked"};
    std::vector<std::string> sizes; // "0000" to "9999": the widest digit four times
    for (char digit = '0'; digit <= '9'; ++digit)
        sizes.push_back(std::string(4, digit));
    std::vector<FilledField> fields;
    for (const FilledRows& mapper : kFilledRows) {
        if (binary != mapper.binary)
            continue;
        for (const PanelRow& row : mapper.rows) {
            fields.push_back({IDD_MAPPER, row.style, styles});
            fields.push_back({IDD_MAPPER, row.width, sizes});
            fields.push_back({IDD_MAPPER, row.height, sizes});
        }
    }
    return fields;
}

// Every filled field of a mapper's main window found too narrow, in control order (each
// row's Style, Width and Height).
std::vector<std::string> EveryFieldTooNarrow(const std::string& mapper) {
    std::vector<std::string> findings;
    for (const FilledRows& m : kFilledRows)
        if (mapper == m.binary)
            for (const PanelRow& row : m.rows)
                for (int id : {row.style, row.width, row.height})
                    findings.push_back(std::to_string(IDD_MAPPER) + " field " + std::to_string(id));
    return findings;
}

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

// The findings of a binary's dialogs, its filled fields those of the deliverable named
// (the binary itself, or the mapper a planted copy was made from).
std::vector<Finding> FindingsOf(const std::string& file, const std::string& deliverable,
                                std::set<int>* ids) {
    const std::vector<FilledField> fields = FieldsOf(deliverable);
    std::vector<Dialog> dialogs;
    std::string error;
    EXPECT_TRUE(CaptureDialogs(BinFolder() + file, fields, &dialogs, &error)) << error;
    std::vector<Finding> findings;
    for (const Dialog& d : dialogs) {
        if (ids)
            ids->insert(d.id);
        EXPECT_FALSE(d.controls.empty()) << file << " dialog " << d.id << " has no controls";
        for (const Finding& f : CheckDialog(d))
            findings.push_back(f);
    }
    // Every field named was found and measured.
    for (const FilledField& field : fields) {
        bool measured = false;
        for (const Dialog& d : dialogs)
            for (const Control& c : d.controls)
                measured = measured || (d.id == field.dialog && c.id == field.id &&
                                        !c.shows.empty() && c.roomWidth > 0);
        EXPECT_TRUE(measured) << file << " dialog " << field.dialog << ": field " << field.id
                              << " not measured";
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
        for (const Finding& f : FindingsOf(d.file, d.file, &ids)) {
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

// Each planted copy breaks exactly the rules expected beyond those its mapper breaks:
// "Cancel" (2) on "OK" (1) in the Tarvik mapper's main window; with the Brisko and Ombrel
// mappers' fields as wide as they once were, every Style field is too narrow for "Undocked"
// and every Width and Height field for four digits, with the spare the rule asks.
TEST(DialogLayout, PlantedFaultsAreFound) {
    struct Case {
        const char* planted;
        const char* mapper;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        {"dialog_layout_planted.dll", "KSV2_Tarvk_KeyMapper.exe", {"133 overlap 1 / 2"}},
        {"dialog_layout_narrow_brisko.dll", "KSV2_Brisko_KeyMapper.exe",
         EveryFieldTooNarrow("KSV2_Brisko_KeyMapper.exe")},
        {"dialog_layout_narrow_ombrel.dll", "KSV2_MCP_KeyMapper.exe",
         EveryFieldTooNarrow("KSV2_MCP_KeyMapper.exe")},
    };
    for (const Case& c : cases) {
        const std::vector<Finding> original = FindingsOf(c.mapper, c.mapper, nullptr);
        const std::vector<Finding> planted = FindingsOf(c.planted, c.mapper, nullptr);
        std::vector<std::string> added;
        for (const Finding& f : planted) {
            const bool known = std::any_of(original.begin(), original.end(), [&](const Finding& o) {
                return o.dialog == f.dialog && o.rule == f.rule && o.first == f.first &&
                       o.second == f.second;
            });
            if (!known)
                added.push_back(std::to_string(f.dialog) + " " + f.rule + " " + f.first +
                                (f.second.empty() ? "" : " / " + f.second));
        }
        EXPECT_EQ(added, c.added) << c.planted << ":\n" << Lines(planted);
    }
}
