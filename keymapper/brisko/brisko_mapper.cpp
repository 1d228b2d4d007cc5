// KSV2_Brisko_KeyMapper's unit: the Brisko key map (121 slots, windows CDU, AUX, ND, MFD and
// VIEW), its five part buttons and dialogs, the slot of every dialog button, and the texts
// of its frame and its Find rows. The mapper core does the rest.
#include "brisko_mapper.h"

#include "brisko_resource.h"

#include <array>
#include <iterator>

namespace {

// CDU dialog: slots 1 to 70, in slot order (line-select keys, function keys, digits,
// letters). The ids are not in slot order: "FUNC" 1031 follows "VNAV", "A" 1012 lies
// among the function keys, "." 1084 comes before "0" 1085.
constexpr MapperSlotButton kCduButtons[] = {
    {1005, 1, nullptr},  {1006, 2, nullptr},  {1007, 3, nullptr},  {1008, 4, nullptr},
    {1009, 5, nullptr},  {1010, 6, nullptr},  {1087, 7, nullptr},  {1088, 8, nullptr},
    {1089, 9, nullptr},  {1090, 10, nullptr}, {1091, 11, nullptr}, {1092, 12, nullptr},
    {1011, 13, nullptr}, {1013, 14, nullptr}, {1014, 15, nullptr}, {1015, 16, nullptr},
    {1016, 17, nullptr}, {1031, 18, nullptr}, {1017, 19, nullptr}, {1018, 20, nullptr},
    {1019, 21, nullptr}, {1020, 22, nullptr}, {1021, 23, nullptr}, {1022, 24, nullptr},
    {1023, 25, nullptr}, {1024, 26, nullptr}, {1025, 27, nullptr}, {1026, 28, nullptr},
    {1075, 29, nullptr}, {1076, 30, nullptr}, {1077, 31, nullptr}, {1078, 32, nullptr},
    {1079, 33, nullptr}, {1080, 34, nullptr}, {1081, 35, nullptr}, {1082, 36, nullptr},
    {1083, 37, nullptr}, {1085, 38, nullptr}, {1084, 39, nullptr}, {1086, 40, nullptr},
    {1012, 41, nullptr}, {1027, 42, nullptr}, {1028, 43, nullptr}, {1029, 44, nullptr},
    {1030, 45, nullptr}, {1038, 46, nullptr}, {1039, 47, nullptr}, {1040, 48, nullptr},
    {1041, 49, nullptr}, {1042, 50, nullptr}, {1043, 51, nullptr}, {1044, 52, nullptr},
    {1045, 53, nullptr}, {1046, 54, nullptr}, {1047, 55, nullptr}, {1048, 56, nullptr},
    {1049, 57, nullptr}, {1050, 58, nullptr}, {1051, 59, nullptr}, {1052, 60, nullptr},
    {1053, 61, nullptr}, {1054, 62, nullptr}, {1055, 63, nullptr}, {1056, 64, nullptr},
    {1057, 65, nullptr}, {1058, 66, nullptr}, {1059, 67, nullptr}, {1060, 68, nullptr},
    {1061, 69, nullptr}, {1062, 70, nullptr},
};

// AUX dialog: "1" to "8", slots 71 to 78; button "3" has id 3.
constexpr MapperSlotButton kAuxButtons[] = {
    {IDC_AUX_1, 71, nullptr}, {IDC_AUX_2, 72, nullptr}, {IDC_AUX_3, 73, nullptr},
    {IDC_AUX_4, 74, nullptr}, {IDC_AUX_5, 75, nullptr}, {IDC_AUX_6, 76, nullptr},
    {IDC_AUX_7, 77, nullptr}, {IDC_AUX_8, 78, nullptr},
};

// ND dialog: "1" to "12", slots 89 to 100.
constexpr MapperSlotButton kNdButtons[] = {
    {IDC_ND_1, 89, nullptr},     {IDC_ND_1 + 1, 90, nullptr}, {IDC_ND_1 + 2, 91, nullptr},
    {IDC_ND_1 + 3, 92, nullptr}, {IDC_ND_1 + 4, 93, nullptr}, {IDC_ND_1 + 5, 94, nullptr},
    {IDC_ND_1 + 6, 95, nullptr}, {IDC_ND_1 + 7, 96, nullptr}, {IDC_ND_1 + 8, 97, nullptr},
    {IDC_ND_1 + 9, 98, nullptr}, {IDC_ND_11, 99, nullptr},    {IDC_ND_12, 100, nullptr},
};

// MFD dialog: "1" to "10", slots 79 to 88.
constexpr MapperSlotButton kMfdButtons[] = {
    {IDC_MFD_1, 79, nullptr},     {IDC_MFD_1 + 1, 80, nullptr}, {IDC_MFD_1 + 2, 81, nullptr},
    {IDC_MFD_1 + 3, 82, nullptr}, {IDC_MFD_1 + 4, 83, nullptr}, {IDC_MFD_1 + 5, 84, nullptr},
    {IDC_MFD_1 + 6, 85, nullptr}, {IDC_MFD_1 + 7, 86, nullptr}, {IDC_MFD_1 + 8, 87, nullptr},
    {IDC_MFD_1 + 9, 88, nullptr},
};

// View dialog: rotary r (X, Y, Z, T) records ">" into 101 + 4r, ">>" into 102 + 4r, "<"
// into 103 + 4r and "<<" into 104 + 4r. The push buttons "X" to "T" name slots 117 to 120
// but stay disabled (the template disables them and nothing enables them).
constexpr MapperSlotButton kViewButtons[] = {
    {IDC_VIEW_X_RIGHT, 101, nullptr}, {IDC_VIEW_X_FAST_RIGHT, 102, nullptr},
    {IDC_VIEW_X_LEFT, 103, nullptr},  {IDC_VIEW_X_FAST_LEFT, 104, nullptr},
    {IDC_VIEW_Y_RIGHT, 105, nullptr}, {IDC_VIEW_Y_FAST_RIGHT, 106, nullptr},
    {IDC_VIEW_Y_LEFT, 107, nullptr},  {IDC_VIEW_Y_FAST_LEFT, 108, nullptr},
    {IDC_VIEW_Z_RIGHT, 109, nullptr}, {IDC_VIEW_Z_FAST_RIGHT, 110, nullptr},
    {IDC_VIEW_Z_LEFT, 111, nullptr},  {IDC_VIEW_Z_FAST_LEFT, 112, nullptr},
    {IDC_VIEW_T_RIGHT, 113, nullptr}, {IDC_VIEW_T_FAST_RIGHT, 114, nullptr},
    {IDC_VIEW_T_LEFT, 115, nullptr},  {IDC_VIEW_T_FAST_LEFT, 116, nullptr},
    {IDC_VIEW_X_PUSH, 117, nullptr},  {IDC_VIEW_Y_PUSH, 118, nullptr},
    {IDC_VIEW_Z_PUSH, 119, nullptr},  {IDC_VIEW_T_PUSH, 120, nullptr},
};

// Only the CDU dialog ends on Esc and its close box; the others end on "OK" only.
constexpr MapperPartDialog kCduDialog = [] {
    MapperPartDialog d;
    d.templateId = IDD_BRISKO_CDU;
    d.endsOnCancel = true;
    d.buttons = kCduButtons;
    d.buttonCount = static_cast<int>(std::size(kCduButtons));
    return d;
}();
constexpr MapperPartDialog kAuxDialog = [] {
    MapperPartDialog d;
    d.templateId = IDD_BRISKO_AUX;
    d.buttons = kAuxButtons;
    d.buttonCount = static_cast<int>(std::size(kAuxButtons));
    return d;
}();
constexpr MapperPartDialog kNdDialog = [] {
    MapperPartDialog d;
    d.templateId = IDD_BRISKO_ND;
    d.buttons = kNdButtons;
    d.buttonCount = static_cast<int>(std::size(kNdButtons));
    return d;
}();
constexpr MapperPartDialog kMfdDialog = [] {
    MapperPartDialog d;
    d.templateId = IDD_BRISKO_MFD;
    d.buttons = kMfdButtons;
    d.buttonCount = static_cast<int>(std::size(kMfdButtons));
    return d;
}();
constexpr MapperPartDialog kViewDialog = [] {
    MapperPartDialog d;
    d.templateId = IDD_BRISKO_VIEW;
    d.buttons = kViewButtons;
    d.buttonCount = static_cast<int>(std::size(kViewButtons));
    return d;
}();

constexpr MapperPartButton kPartButtons[] = {
    {IDC_BRISKO_VIEW_PART, "VIEW Key Mapper", &kViewDialog},
    {IDC_BRISKO_AUX_PART, "AUX Key Mapper", &kAuxDialog},
    {IDC_BRISKO_CDU_PART, "CDU Key Mapper", &kCduDialog},
    {IDC_BRISKO_ND_PART, "ND Key Mapper", &kNdDialog},
    {IDC_BRISKO_MFD_PART, "MFD Key Mapper", &kMfdDialog},
};

// In block order: CDU, AUX, ND, MFD, VIEW.
constexpr std::array<MapperWindowRow, 5> kRows = [] {
    std::array<MapperWindowRow, 5> rows{};
    rows[0].captionEdit = IDC_BRISKO_CDU_CAPTION;
    rows[0].findButton = IDC_BRISKO_CDU_FIND;
    rows[0].widthEdit = IDC_BRISKO_CDU_WIDTH;
    rows[0].heightEdit = IDC_BRISKO_CDU_HEIGHT;
    rows[0].styleEdit = IDC_BRISKO_CDU_STYLE;
    rows[0].name = "CDU";
    rows[1].captionEdit = IDC_BRISKO_AUX_CAPTION;
    rows[1].findButton = IDC_BRISKO_AUX_FIND;
    rows[1].widthEdit = IDC_BRISKO_AUX_WIDTH;
    rows[1].heightEdit = IDC_BRISKO_AUX_HEIGHT;
    rows[1].styleEdit = IDC_BRISKO_AUX_STYLE;
    rows[1].name = "AUX";
    rows[2].captionEdit = IDC_BRISKO_ND_CAPTION;
    rows[2].findButton = IDC_BRISKO_ND_FIND;
    rows[2].widthEdit = IDC_BRISKO_ND_WIDTH;
    rows[2].heightEdit = IDC_BRISKO_ND_HEIGHT;
    rows[2].styleEdit = IDC_BRISKO_ND_STYLE;
    rows[2].name = "ND";
    rows[3].captionEdit = IDC_BRISKO_MFD_CAPTION;
    rows[3].findButton = IDC_BRISKO_MFD_FIND;
    rows[3].widthEdit = IDC_BRISKO_MFD_WIDTH;
    rows[3].heightEdit = IDC_BRISKO_MFD_HEIGHT;
    rows[3].styleEdit = IDC_BRISKO_MFD_STYLE;
    rows[3].name = "MFD";
    rows[4].captionEdit = IDC_BRISKO_VIEW_CAPTION;
    rows[4].findButton = IDC_BRISKO_VIEW_FIND;
    rows[4].widthEdit = IDC_BRISKO_VIEW_WIDTH;
    rows[4].heightEdit = IDC_BRISKO_VIEW_HEIGHT;
    rows[4].styleEdit = IDC_BRISKO_VIEW_STYLE;
    rows[4].name = "VIEW";
    return rows;
}();

constexpr MapperUnit kBriskoUnit = [] {
    MapperUnit u;
    u.unit = KeyMapUnit::Brisko;
    u.filterText = "Key Map File (*.dat)";
    u.titleBase = "Kestov/Brisko Key Mapper";
    u.saveCaption = "Brisko Panel Key-Map";
    u.loadMessage.text = "Confirm CDU/AUX/ND/MFD/VIEW Title and press \"Find\" button\n"
                         "                 for Mouse-Key mapping.";
    u.loadMessage.caption = "Brisko Panel Window Info.";
    u.loadMessage.icon = UiIcon::Exclamation;
    u.partButtons = kPartButtons;
    u.partButtonCount = static_cast<int>(std::size(kPartButtons));
    u.rows = kRows.data();
    u.keyInputTitle = KeyInputTitleKind::SlotNumber;
    u.keyInputControls = kKeyInputControls;
    return u;
}();

} // namespace

const MapperUnit& BriskoMapperUnit() {
    return kBriskoUnit;
}
