// KSV2_CDU2_KeyMapper's unit: the CDU2 key map (69 slots, one panel window), the 69 keys of
// the main window with the slot name each gives Key Input's title, and the texts of its
// frame and its Find row. The mapper core does the rest.
//
// Unlike the other mappers, a load keeps the title and MapModified, every Key Input marks
// the map modified, Find keeps the style it found, and Key Input numbers five of its
// controls differently.
#include "cdu2_mapper.h"

#include "cdu2_resource.h"

#include <iterator>

namespace {

// In slot order, 0 to 68; a key's slot is its place here, not its id's ("A" 1012 lies
// between "INIT" and "RTE", "." 1084 comes before "0" 1085).
constexpr MapperSlotButton kSlotButtons[] = {
    {1005, 0, "LSK_L1"},    {1006, 1, "LSK_L2"},    {1007, 2, "LSK_L3"},    {1008, 3, "LSK_L4"},
    {1009, 4, "LSK_L5"},    {1010, 5, "LSK_L6"},    {1087, 6, "LSK_R1"},    {1088, 7, "LSK_R2"},
    {1089, 8, "LSK_R3"},    {1090, 9, "LSK_R4"},    {1091, 10, "LSK_R5"},   {1092, 11, "LSK_R6"},
    {1011, 12, "FUN_INIT"}, {1013, 13, "FUN_RTE"},  {1014, 14, "FUN_DEP"},  {1015, 15, "FUN_ALTN"},
    {1016, 16, "FUN_VNAV"}, {1017, 17, "FUN_FIX"},  {1018, 18, "FUN_LEGS"}, {1019, 19, "FUN_HOLD"},
    {1020, 20, "FUN_COMM"}, {1021, 21, "FUN_PROG"}, {1022, 22, "FUN_EXEC"}, {1023, 23, "FUN_MENU"},
    {1024, 24, "FUN_NAV"},  {1025, 25, "FUN_PREV"}, {1026, 26, "FUN_NEXT"}, {1075, 27, "KEY_1"},
    {1076, 28, "KEY_2"},    {1077, 29, "KEY_3"},    {1078, 30, "KEY_4"},    {1079, 31, "KEY_5"},
    {1080, 32, "KEY_6"},    {1081, 33, "KEY_7"},    {1082, 34, "KEY_8"},    {1083, 35, "KEY_9"},
    {1085, 36, "KEY_0"},    {1084, 37, "KEY_DOT"},  {1086, 38, "KEY_SIGN"}, {1012, 39, "KEY_A"},
    {1027, 40, "KEY_B"},    {1028, 41, "KEY_C"},    {1029, 42, "KEY_D"},    {1030, 43, "KEY_E"},
    {1038, 44, "KEY_F"},    {1039, 45, "KEY_G"},    {1040, 46, "KEY_H"},    {1041, 47, "KEY_I"},
    {1042, 48, "KEY_J"},    {1043, 49, "KEY_K"},    {1044, 50, "KEY_L"},    {1045, 51, "KEY_M"},
    {1046, 52, "KEY_N"},    {1047, 53, "KEY_O"},    {1048, 54, "KEY_P"},    {1049, 55, "KEY_Q"},
    {1050, 56, "KEY_R"},    {1051, 57, "KEY_S"},    {1052, 58, "KEY_T"},    {1053, 59, "KEY_U"},
    {1054, 60, "KEY_V"},    {1055, 61, "KEY_W"},    {1056, 62, "KEY_X"},    {1057, 63, "KEY_Y"},
    {1058, 64, "KEY_Z"},    {1059, 65, "KEY_SP"},   {1060, 66, "KEY_DEL"},  {1061, 67, "KEY_SLASH"},
    {1062, 68, "KEY_CLR"},
};

constexpr MapperWindowRow kRow = [] {
    MapperWindowRow row;
    row.captionEdit = IDC_CDU2_CAPTION;
    row.findButton = IDC_CDU2_FIND;
    row.widthEdit = IDC_CDU2_WIDTH;
    row.heightEdit = IDC_CDU2_HEIGHT;
    row.styleEdit = IDC_CDU2_STYLE;
    row.name = "CDU-II";
    return row;
}();

// KeyNum between commands is -1: no slot. A load neither changes the title nor clears
// MapModified (no titleBase).
constexpr MapperUnit kCdu2Unit = [] {
    MapperUnit u;
    u.unit = KeyMapUnit::Cdu2;
    u.filterText = "Key Map File (KSV2_CDU2_*.dat)";
    u.saveCaption = "CDU-II Panel Key-Map";
    u.loadMessage.text = "Key-Map loaded. Confirm CDU-II title and press \"Find\" button\n"
                         "                 for Mouse-Key mapping.";
    u.loadMessage.caption = "CDU-II Panel Window Info.";
    u.loadMessage.icon = UiIcon::Exclamation;
    u.rows = &kRow;
    u.slotButtons = kSlotButtons;
    u.slotButtonCount = static_cast<int>(std::size(kSlotButtons));
    u.slotRefusal.text = "No valid key file specified!";
    u.slotRefusal.caption = "CDU-II Key Mapper";
    u.slotRefusal.icon = UiIcon::Stop;
    u.idleKeyNum = -1;
    u.modifiedAfterKeyInput = true;
    u.rememberFindStyle = true;
    u.keyInputTitle = KeyInputTitleKind::SlotName;
    u.keyInputControls = kKeyInputControlsCdu2;
    return u;
}();

} // namespace

const MapperUnit& Cdu2MapperUnit() {
    return kCdu2Unit;
}
