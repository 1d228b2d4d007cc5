// The core tests' units (test_units.h).
#include "test_units.h"

namespace {

constexpr MapperSlotButton kCduButtons[] = {
    {1005, 1, nullptr}, {1006, 2, nullptr}, {1087, 7, nullptr}};
constexpr MapperSlotButton kAuxButtons[] = {{3, 73, nullptr}};
// The count after each button table must equal that table's length (3 and 1). The flag is set only
// for the CDU dialog, which test_units.h describes as ending on Esc, while AUX has only "OK".
constexpr MapperPartDialog kCduPartDialog = {kCduDialog, true, kCduButtons, 3};
constexpr MapperPartDialog kAuxPartDialog = {kAuxDialog, false, kAuxButtons, 1};
constexpr MapperPartButton kParts[] = {{kCduPart, "CDU Key Mapper", &kCduPartDialog},
                                       {kAuxPart, "AUX Key Mapper", &kAuxPartDialog}};
// One row per panel window, in the order CDU, AUX, ND, MFD, VIEW. A row's index is the block that
// MapperSession::Find uses to pick its caption edit and "Find" button.
constexpr MapperWindowRow kBriskoRows[] = {
    {1163, 1162, 1146, 1166, 1167, 0, "CDU", nullptr},
    {1159, 1168, 1149, 1161, 1160, 0, "AUX", nullptr},
    {1164, 1165, 1144, 1145, 1147, 0, "ND", nullptr},
    {1172, 1171, 1152, 1153, 1154, 0, "MFD", nullptr},
    {1170, 1169, 1148, 1150, 1151, 0, "VIEW", nullptr},
};

constexpr MapperSlotButton kTarvikButtons[] = {
    {1139, 1, "Key for Gear-Up"}, {1168, 5, "Key for HDG Decrease"}, {1169, 35, "Key for NAV OFF"}};
// Unlike the Brisko rows, three id places are zero and the sixth holds an id. Only the "User" row
// gives a second name, "USR".
constexpr MapperWindowRow kTarvikRows[] = {
    {1152, 1157, 0, 0, 0, 1198, "AP/C", nullptr},
    {1153, 1165, 0, 0, 0, 1199, "AP/M", nullptr},
    {1154, 1166, 0, 0, 0, 1220, "User", "USR"},
};

constexpr MapperSlotButton kCdu2Buttons[] = {{1005, 0, "LSK_L1"}, {1062, 68, "KEY_CLR"}};
constexpr MapperWindowRow kCdu2Rows[] = {{1138, 1136, 1144, 1145, 1147, 0, "CDU-II", nullptr}};

} // namespace

// Part-dialog unit: two part buttons, no main-window slot buttons, an empty second message box,
// and Key Input titled by slot number.
const MapperUnit kPartUnit = {
    KeyMapUnit::Brisko,
    "Key Map File (*.dat)",
    "Kestov/Brisko Key Mapper",
    "Brisko Panel Key-Map",
    {"Confirm CDU/AUX/ND/MFD/VIEW Title and press \"Find\" button\n                 for "
     "Mouse-Key mapping.",
     "Brisko Panel Window Info.", UiIcon::Exclamation},
    kParts,
    2,
    kBriskoRows,
    nullptr,
    0,
    {nullptr, nullptr, UiIcon::None},
    0,
    false,
    false,
    KeyInputTitleKind::SlotNumber,
    kKeyInputControls,
};

// Slot-button unit: no part dialogs, three main-window slot buttons whose texts title Key Input,
// and a Stop box for an invalid key file.
const MapperUnit kSlotUnit = {
    KeyMapUnit::Tarvik,
    "Key Map File (*.dat)",
    "Kestov/Tarvik Key Mapper",
    "Tarvik Key-Mapper",
    {"Confirm AP/C,AP/M,User Window Title and press \"Find\" button\n                 for "
     "Mouse-Key mapping.",
     "MCP Panel Window Info.", UiIcon::Exclamation},
    nullptr,
    0,
    kTarvikRows,
    kTarvikButtons,
    3,
    {"No valid key file specified!", "Tarvik Key Mapper", UiIcon::Stop},
    0,
    false,
    false,
    KeyInputTitleKind::ButtonText,
    kKeyInputControls,
};

// Named-slot unit: no title string, -1 and two set flags where the other units have 0 and false,
// Key Input titled by slot name, and the CDU2 Key Input ids.
const MapperUnit kNamedUnit = {
    KeyMapUnit::Cdu2,
    "Key Map File (KSV2_CDU2_*.dat)",
    nullptr,
    "CDU-II Panel Key-Map",
    {"Key-Map loaded. Confirm CDU-II title and press \"Find\" button\n                 for "
     "Mouse-Key mapping.",
     "CDU-II Panel Window Info.", UiIcon::Exclamation},
    nullptr,
    0,
    kCdu2Rows,
    kCdu2Buttons,
    2,
    {"No valid key file specified!", "CDU-II Key Mapper", UiIcon::Stop},
    -1,
    true,
    true,
    KeyInputTitleKind::SlotName,
    kKeyInputControlsCdu2,
};
