// What each mapper's slot buttons must do (see expected_buttons.h).
#include "expected_buttons.h"

#include <cstdio>

namespace {

// Template id given to runs of programs whose slot buttons all sit on the main window.
constexpr int kMain = 133; // the main window

// count buttons with consecutive ids from firstId record consecutive slots from firstSlot.
struct Run {
    // Dialog the run's buttons sit in: a part dialog's template, or kMain.
    int templateId;
    int firstId;
    int firstSlot;
    int count;
    // Index of the panel window the run's slots take their mouse points from; every button of the
    // run gets the same value.
    int block;
};

// Runs are expanded in list order, so the result follows the table and not slot order; an empty
// list gives an empty vector. Example: {137, 1005, 1, 6, 0} yields six buttons, ids 1005 to 1010
// with slots 1 to 6, all in dialog 137 and block 0.
std::vector<ExpectedButton> Expand(const std::vector<Run>& runs) {
    std::vector<ExpectedButton> out;
    for (const Run& r : runs)
        for (int i = 0; i < r.count; ++i)
            out.push_back({r.templateId, r.firstId + i, r.firstSlot + i, r.block});
    return out;
}

// Brisko: CDU 137 (window 0), AUX 138 (1), ND 139 (2), MFD 140 (3), View 136 (4).
const std::vector<Run> kBrisko = {
    {137, 1005, 1, 6, 0},
    {137, 1087, 7, 6, 0},
    {137, 1011, 13, 1, 0},
    {137, 1013, 14, 4, 0},
    {137, 1031, 18, 1, 0},
    {137, 1017, 19, 10, 0},
    {137, 1075, 29, 9, 0},
    {137, 1085, 38, 1, 0},
    {137, 1084, 39, 1, 0},
    {137, 1086, 40, 1, 0},
    {137, 1012, 41, 1, 0},
    {137, 1027, 42, 4, 0},
    {137, 1038, 46, 21, 0},
    {137, 1059, 67, 4, 0},
    {138, 1194, 71, 2, 1},
    {138, 3, 73, 1, 1},
    {138, 1196, 74, 5, 1},
    {139, 1201, 89, 10, 2},
    {139, 1196, 99, 2, 2},
    {140, 1186, 79, 10, 3},
    // rotary X, Y, Z, T: ">" ">>" "<" "<<"
    {136, 1133, 101, 1, 4},
    {136, 1135, 102, 1, 4},
    {136, 1132, 103, 1, 4},
    {136, 1134, 104, 1, 4},
    {136, 1141, 105, 1, 4},
    {136, 1143, 106, 1, 4},
    {136, 1140, 107, 1, 4},
    {136, 1142, 108, 1, 4},
    {136, 1145, 109, 1, 4},
    {136, 1147, 110, 1, 4},
    {136, 1144, 111, 1, 4},
    {136, 1146, 112, 1, 4},
    {136, 1149, 113, 1, 4},
    {136, 1151, 114, 1, 4},
    {136, 1148, 115, 1, 4},
    {136, 1150, 116, 1, 4},
    {136, 1153, 117, 1, 4},
    {136, 1155, 118, 3, 4},
};

// Ombrel: MCP 136 (window 0), EFIS 135 (1), Control Key 137 (2).
const std::vector<Run> kOmbrel = {
    {136, 1127, 1, 1, 0},  {136, 1136, 2, 1, 0},  {136, 1139, 3, 1, 0},  {136, 1141, 4, 1, 0},
    {136, 1142, 5, 2, 0},  {136, 1153, 7, 5, 0},  {136, 1159, 12, 1, 0}, {136, 1158, 13, 1, 0},
    {136, 1160, 14, 2, 0}, {136, 1144, 16, 2, 0}, {136, 1164, 18, 1, 0}, {136, 1133, 19, 1, 0},
    {136, 1132, 20, 1, 0}, {136, 1170, 21, 1, 0}, {136, 1169, 22, 1, 0}, {136, 1168, 23, 1, 0},
    {136, 1140, 24, 1, 0}, {136, 1147, 25, 2, 0}, {136, 1173, 27, 1, 0}, {136, 1172, 28, 1, 0},
    {136, 1171, 29, 1, 0}, {136, 1149, 30, 2, 0}, {136, 1176, 32, 1, 0}, {136, 1175, 33, 1, 0},
    {136, 1174, 34, 1, 0}, {136, 1151, 35, 1, 0}, {136, 1179, 36, 1, 0}, {136, 1178, 37, 1, 0},
    {136, 1177, 38, 1, 0}, {136, 1152, 39, 1, 0}, {136, 1135, 73, 1, 0}, {136, 1134, 74, 1, 0},
    {136, 1181, 75, 1, 0}, {136, 1180, 76, 1, 0}, {136, 1183, 77, 1, 0}, {136, 1182, 78, 1, 0},
    {136, 1185, 79, 1, 0}, {136, 1184, 80, 1, 0}, {136, 1187, 81, 1, 0}, {136, 1186, 82, 1, 0},
    {136, 1165, 83, 1, 0}, {136, 1188, 84, 4, 0}, {135, 1143, 40, 1, 1}, {135, 1131, 41, 1, 1},
    {135, 1130, 42, 1, 1}, {135, 1144, 43, 1, 1}, {135, 1052, 44, 1, 1}, {135, 1051, 45, 1, 1},
    {135, 1126, 46, 2, 1}, {135, 1132, 48, 2, 1}, {135, 1134, 50, 2, 1}, {135, 1128, 52, 2, 1},
    {135, 1145, 54, 1, 1}, {135, 1147, 55, 1, 1}, {135, 1146, 56, 1, 1}, {135, 1148, 57, 1, 1},
    {135, 1136, 58, 7, 1}, {137, 1149, 65, 8, 2},
};

// Tarvik: the main window; AP/C (0) for slots 1 to 34, AP/M (1) 35 to 49, User (2) 50 to 64.
const std::vector<Run> kTarvik = {
    {kMain, 1139, 1, 1, 0},
    {kMain, 1141, 2, 1, 0},
    {kMain, 1142, 3, 2, 0},
    // HDG, SPD, BARO, ALT, V/S: "<" "<<" ">" ">>" "SEL" "HOLD"
    {kMain, 1168, 5, 1, 0},
    {kMain, 1171, 6, 1, 0},
    {kMain, 1170, 7, 1, 0},
    {kMain, 1172, 8, 1, 0},
    {kMain, 1192, 9, 1, 0},
    {kMain, 1197, 10, 1, 0},
    {kMain, 1193, 11, 1, 0},
    {kMain, 1195, 12, 1, 0},
    {kMain, 1194, 13, 1, 0},
    {kMain, 1196, 14, 1, 0},
    {kMain, 1200, 15, 1, 0},
    {kMain, 1213, 16, 1, 0},
    {kMain, 1201, 17, 1, 0},
    {kMain, 1203, 18, 1, 0},
    {kMain, 1202, 19, 1, 0},
    {kMain, 1204, 20, 1, 0},
    {kMain, 1214, 21, 2, 0},
    {kMain, 1205, 23, 1, 0},
    {kMain, 1207, 24, 1, 0},
    {kMain, 1206, 25, 1, 0},
    {kMain, 1208, 26, 1, 0},
    {kMain, 1216, 27, 2, 0},
    {kMain, 1209, 29, 1, 0},
    {kMain, 1211, 30, 1, 0},
    {kMain, 1210, 31, 1, 0},
    {kMain, 1212, 32, 1, 0},
    {kMain, 1218, 33, 2, 0},
    // NAV, APR, BCRS, A/T, F/D: "-" "+"; AP; the AP/M rotary
    {kMain, 1169, 35, 1, 1},
    {kMain, 1173, 36, 1, 1},
    {kMain, 1174, 37, 6, 1},
    {kMain, 1180, 43, 2, 1},
    {kMain, 1225, 45, 5, 1},
    // "Btn 1" to "Btn 5", "Btn X", the User rotary
    {kMain, 1182, 50, 10, 2},
    {kMain, 1230, 60, 5, 2},
};

// Small Brisko: "B0" to "B7", then per knob ">" ">>" "<" "<<" "Push"; one window.
const std::vector<Run> kSmallBrisko = {
    {kMain, 1214, 0, 1, 0},  {kMain, 1217, 1, 7, 0},  {kMain, 1224, 8, 2, 0},
    {kMain, 1215, 10, 2, 0}, {kMain, 1211, 12, 1, 0}, {kMain, 1149, 13, 1, 0},
    {kMain, 1151, 14, 1, 0}, {kMain, 1148, 15, 1, 0}, {kMain, 1150, 16, 1, 0},
    {kMain, 1212, 17, 1, 0}, {kMain, 1137, 18, 1, 0}, {kMain, 1139, 19, 1, 0},
    {kMain, 1136, 20, 1, 0}, {kMain, 1138, 21, 1, 0}, {kMain, 1213, 22, 1, 0},
};

// CDU2: the main window's keys; one window.
const std::vector<Run> kCdu2 = {
    {kMain, 1005, 0, 6, 0},   {kMain, 1087, 6, 6, 0},   {kMain, 1011, 12, 1, 0},
    {kMain, 1013, 13, 14, 0}, {kMain, 1075, 27, 9, 0},  {kMain, 1085, 36, 1, 0},
    {kMain, 1084, 37, 1, 0},  {kMain, 1086, 38, 1, 0},  {kMain, 1012, 39, 1, 0},
    {kMain, 1027, 40, 4, 0},  {kMain, 1038, 44, 21, 0}, {kMain, 1059, 65, 4, 0},
};

std::string TarvikTitle(int slot) {
    // Slots 1 to 4 index the table directly, so slot 3 gives "Key for Flap-Up".
    if (slot >= 1 && slot <= 4) {
        const char* t[] = {"Gear-Up", "Gear-Down", "Flap-Up", "Flap-Down"};
        return std::string("Key for ") + t[slot - 1];
    }
    if (slot >= 5 && slot <= 34) {
        const char* groups[] = {"HDG", "SPD", "BARO", "ALT", "V/S"};
        const char* kinds[] = {"Decrease", "Decrease(Fast)", "Increase", "Increase(Fast)", "SEL",
                               "HOLD"};
        // Five groups of six kinds cover slots 5 to 34. Slot 11: (11-5)/6 = 1 picks SPD and
        // (11-5)%6 = 0 picks Decrease, giving "Key for SPD Decrease". Slot 34: 29/6 = 4 is V/S and
        // 29%6 = 5 is HOLD.
        return std::string("Key for ") + groups[(slot - 5) / 6] + " " + kinds[(slot - 5) % 6];
    }
    // The rotary ranges are tested before any ON/OFF parity, so slots 47 to 49 and 62 to 64 take
    // rotary names; slot 47 gives "Key for AP/M Rotary CCW".
    const char* rotary[] = {"CCW", "CW", "Push"};
    if (slot >= 47 && slot <= 49)
        return std::string("Key for AP/M Rotary ") + rotary[slot - 47];
    if (slot >= 62 && slot <= 64)
        return std::string("Key for User Rotary ") + rotary[slot - 62];
    // In slots 35 to 46 an odd slot is OFF. Slot 35 gives "Key for NAV OFF", the text kSlotUnit
    // gives button 1169. Slot 36 gives NAV ON, and slot 46, (46-35)/2 = 5, gives AP ON.
    const char* onOff = (slot % 2 == 1) ? "OFF" : "ON";
    if (slot >= 35 && slot <= 46) {
        const char* groups[] = {"NAV", "APR", "BCRS", "A/T", "F/D", "AP"};
        return std::string("Key for ") + groups[(slot - 35) / 2] + " " + onOff;
    }
    // The parity flips for the User buttons, slots 50 to 61: slot 50 gives "Key for User Btn#1
    // OFF", slot 51 Btn#1 ON, and slot 60 Btn#X OFF.
    onOff = (slot % 2 == 0) ? "OFF" : "ON";
    const char* buttons[] = {"1", "2", "3", "4", "5", "X"};
    return std::string("Key for User Btn#") + buttons[(slot - 50) / 2] + " " + onOff;
}

// The bounds rise in order, and each branch subtracts its range's first slot to index its names.
std::string Cdu2Name(int slot) {
    const char* functions[] = {"INIT", "RTE",  "DEP",  "ALTN", "VNAV", "FIX",  "LEGS", "HOLD",
                               "COMM", "PROG", "EXEC", "MENU", "NAV",  "PREV", "NEXT"};
    const char* last[] = {"0", "DOT", "SIGN"};
    const char* tail[] = {"SP", "DEL", "SLASH", "CLR"};
    // Slot 0 gives LSK_L1 and slot 5 gives LSK_L6.
    if (slot < 6)
        return "LSK_L" + std::to_string(slot + 1);
    // Slot 6 gives LSK_R1 and slot 11 gives LSK_R6.
    if (slot < 12)
        return "LSK_R" + std::to_string(slot - 5);
    // Slot 12 gives FUN_INIT and slot 26 gives FUN_NEXT.
    if (slot < 27)
        return std::string("FUN_") + functions[slot - 12];
    // Slot 27 gives KEY_1 and slot 35 gives KEY_9.
    if (slot < 36)
        return "KEY_" + std::to_string(slot - 26);
    // Slot 36 gives KEY_0 and slot 38 gives KEY_SIGN.
    if (slot < 39)
        return std::string("KEY_") + last[slot - 36];
    // Slot 39 gives KEY_A and slot 64 gives KEY_Z; this needs the letters to have consecutive
    // character codes, as in ASCII.
    if (slot < 65)
        return std::string("KEY_") + static_cast<char>('A' + slot - 39);
    // Slot 65 gives KEY_SP and slot 68 gives KEY_CLR, which matches the named test unit's button
    // 1062.
    return std::string("KEY_") + tail[slot - 65];
}

} // namespace

// Names are compared exactly. Any name not matched here, not only "Cdu2", gets the CDU2 table.
// Each call builds a new vector.
std::vector<ExpectedButton> ExpectedButtons(const std::string& name) {
    if (name == "Brisko")
        return Expand(kBrisko);
    if (name == "Ombrel")
        return Expand(kOmbrel);
    if (name == "Tarvik")
        return Expand(kTarvik);
    if (name == "SmallBrisko")
        return Expand(kSmallBrisko);
    return Expand(kCdu2);
}

// Tarvik titles are the bare button text. Cdu2 wraps the slot name in "Key Input [...]". Every
// other name gets the slot number, so Brisko slot 7 gives "Key Input [KeyNum=7]".
std::string ExpectedKeyInputTitle(const std::string& name, int slot) {
    if (name == "Tarvik")
        return TarvikTitle(slot);
    if (name == "Cdu2")
        return "Key Input [" + Cdu2Name(slot) + "]";
    // 64 bytes hold the fixed text plus any int; snprintf cuts rather than overruns.
    char title[64];
    std::snprintf(title, sizeof title, "Key Input [KeyNum=%d]", slot);
    return title;
}
