// KSV2_Tarvk_KeyMapper's unit: the Tarvik key map (65 slots, windows AP/C, AP/M and User,
// each with its "Use Default Panel" flag), the 64 slot buttons of the main window with the
// title each gives Key Input, and the texts of its frame and its Find rows. The mapper
// core does the rest.
//
// Slot 0 has no button, so the mapper never writes it: it keeps what the file holds.
#include "tarvik_mapper.h"

#include "tarvik_resource.h"

#include <array>
#include <iterator>

namespace {

// In slot order, 1 to 64. Within a value group: "<", "<<", ">", ">>", "SEL", "HOLD"; within
// a two-button group "-" (OFF) before "+" (ON); within a rotary "<", ">", "PUSH". The
// "<<" and ">>" of BARO and V/S (slots 18, 20, 30, 32) stay disabled: the template disables
// them and nothing enables them.
constexpr MapperSlotButton kSlotButtons[] = {
    {IDC_TARVIK_GEAR_UP, 1, "Key for Gear-Up"},
    {IDC_TARVIK_GEAR_DN, 2, "Key for Gear-Down"},
    {IDC_TARVIK_FLAP_UP, 3, "Key for Flap-Up"},
    {IDC_TARVIK_FLAP_DN, 4, "Key for Flap-Down"},
    {IDC_TARVIK_HDG_DEC, 5, "Key for HDG Decrease"},
    {IDC_TARVIK_HDG_DEC_FAST, 6, "Key for HDG Decrease(Fast)"},
    {IDC_TARVIK_HDG_INC, 7, "Key for HDG Increase"},
    {IDC_TARVIK_HDG_INC_FAST, 8, "Key for HDG Increase(Fast)"},
    {IDC_TARVIK_HDG_SEL, 9, "Key for HDG SEL"},
    {IDC_TARVIK_HDG_HOLD, 10, "Key for HDG HOLD"},
    {IDC_TARVIK_SPD_DEC, 11, "Key for SPD Decrease"},
    {IDC_TARVIK_SPD_DEC_FAST, 12, "Key for SPD Decrease(Fast)"},
    {IDC_TARVIK_SPD_INC, 13, "Key for SPD Increase"},
    {IDC_TARVIK_SPD_INC_FAST, 14, "Key for SPD Increase(Fast)"},
    {IDC_TARVIK_SPD_SEL, 15, "Key for SPD SEL"},
    {IDC_TARVIK_SPD_HOLD, 16, "Key for SPD HOLD"},
    {IDC_TARVIK_BARO_DEC, 17, "Key for BARO Decrease"},
    {IDC_TARVIK_BARO_DEC_FAST, 18, "Key for BARO Decrease(Fast)"},
    {IDC_TARVIK_BARO_INC, 19, "Key for BARO Increase"},
    {IDC_TARVIK_BARO_INC_FAST, 20, "Key for BARO Increase(Fast)"},
    {IDC_TARVIK_BARO_SEL, 21, "Key for BARO SEL"},
    {IDC_TARVIK_BARO_HOLD, 22, "Key for BARO HOLD"},
    {IDC_TARVIK_ALT_DEC, 23, "Key for ALT Decrease"},
    {IDC_TARVIK_ALT_DEC_FAST, 24, "Key for ALT Decrease(Fast)"},
    {IDC_TARVIK_ALT_INC, 25, "Key for ALT Increase"},
    {IDC_TARVIK_ALT_INC_FAST, 26, "Key for ALT Increase(Fast)"},
    {IDC_TARVIK_ALT_SEL, 27, "Key for ALT SEL"},
    {IDC_TARVIK_ALT_HOLD, 28, "Key for ALT HOLD"},
    {IDC_TARVIK_VS_DEC, 29, "Key for V/S Decrease"},
    {IDC_TARVIK_VS_DEC_FAST, 30, "Key for V/S Decrease(Fast)"},
    {IDC_TARVIK_VS_INC, 31, "Key for V/S Increase"},
    {IDC_TARVIK_VS_INC_FAST, 32, "Key for V/S Increase(Fast)"},
    {IDC_TARVIK_VS_SEL, 33, "Key for V/S SEL"},
    {IDC_TARVIK_VS_HOLD, 34, "Key for V/S HOLD"},
    {IDC_TARVIK_NAV_OFF, 35, "Key for NAV OFF"},
    {IDC_TARVIK_NAV_ON, 36, "Key for NAV ON"},
    {IDC_TARVIK_APR_OFF, 37, "Key for APR OFF"},
    {IDC_TARVIK_APR_ON, 38, "Key for APR ON"},
    {IDC_TARVIK_BCRS_OFF, 39, "Key for BCRS OFF"},
    {IDC_TARVIK_BCRS_ON, 40, "Key for BCRS ON"},
    {IDC_TARVIK_AT_OFF, 41, "Key for A/T OFF"},
    {IDC_TARVIK_AT_ON, 42, "Key for A/T ON"},
    {IDC_TARVIK_FD_OFF, 43, "Key for F/D OFF"},
    {IDC_TARVIK_FD_ON, 44, "Key for F/D ON"},
    {IDC_TARVIK_AP_OFF, 45, "Key for AP OFF"},
    {IDC_TARVIK_AP_ON, 46, "Key for AP ON"},
    {IDC_TARVIK_APM_CCW, 47, "Key for AP/M Rotary CCW"},
    {IDC_TARVIK_APM_CW, 48, "Key for AP/M Rotary CW"},
    {IDC_TARVIK_APM_PUSH, 49, "Key for AP/M Rotary Push"},
    {IDC_TARVIK_BTN1_OFF, 50, "Key for User Btn#1 OFF"},
    {IDC_TARVIK_BTN1_ON, 51, "Key for User Btn#1 ON"},
    {IDC_TARVIK_BTN2_OFF, 52, "Key for User Btn#2 OFF"},
    {IDC_TARVIK_BTN2_ON, 53, "Key for User Btn#2 ON"},
    {IDC_TARVIK_BTN3_OFF, 54, "Key for User Btn#3 OFF"},
    {IDC_TARVIK_BTN3_ON, 55, "Key for User Btn#3 ON"},
    {IDC_TARVIK_BTN4_OFF, 56, "Key for User Btn#4 OFF"},
    {IDC_TARVIK_BTN4_ON, 57, "Key for User Btn#4 ON"},
    {IDC_TARVIK_BTN5_OFF, 58, "Key for User Btn#5 OFF"},
    {IDC_TARVIK_BTN5_ON, 59, "Key for User Btn#5 ON"},
    {IDC_TARVIK_BTNX_OFF, 60, "Key for User Btn#X OFF"},
    {IDC_TARVIK_BTNX_ON, 61, "Key for User Btn#X ON"},
    {IDC_TARVIK_USER_CCW, 62, "Key for User Rotary CCW"},
    {IDC_TARVIK_USER_CW, 63, "Key for User Rotary CW"},
    {IDC_TARVIK_USER_PUSH, 64, "Key for User Rotary Push"},
};

// In block order: AP/C, AP/M, User. The rows have no width, height or style fields; the
// User window calls itself "USR" in Find's question.
constexpr std::array<MapperWindowRow, 3> kRows = [] {
    std::array<MapperWindowRow, 3> rows{};
    rows[0].captionEdit = IDC_TARVIK_APC_CAPTION;
    rows[0].findButton = IDC_TARVIK_APC_FIND;
    rows[0].defaultPanelBox = IDC_TARVIK_APC_DEFAULT;
    rows[0].name = "AP/C";
    rows[1].captionEdit = IDC_TARVIK_APM_CAPTION;
    rows[1].findButton = IDC_TARVIK_APM_FIND;
    rows[1].defaultPanelBox = IDC_TARVIK_APM_DEFAULT;
    rows[1].name = "AP/M";
    rows[2].captionEdit = IDC_TARVIK_USER_CAPTION;
    rows[2].findButton = IDC_TARVIK_USER_FIND;
    rows[2].defaultPanelBox = IDC_TARVIK_USER_DEFAULT;
    rows[2].name = "User";
    rows[2].questionName = "USR";
    return rows;
}();

constexpr MapperUnit kTarvikUnit = [] {
    MapperUnit u;
    u.unit = KeyMapUnit::Tarvik;
    u.filterText = "Key Map File (*.dat)";
    u.titleBase = "Kestov/Tarvik Key Mapper";
    u.saveCaption = "Tarvik Key-Mapper";
    u.loadMessage.text = "Confirm AP/C,AP/M,User Window Title and press \"Find\" button\n"
                         "                 for Mouse-Key mapping.";
    u.loadMessage.caption = "MCP Panel Window Info.";
    u.loadMessage.icon = UiIcon::Exclamation;
    u.rows = kRows.data();
    u.slotButtons = kSlotButtons;
    u.slotButtonCount = static_cast<int>(std::size(kSlotButtons));
    u.slotRefusal.text = "No valid key file specified!";
    u.slotRefusal.caption = "Tarvik Key Mapper";
    u.slotRefusal.icon = UiIcon::Stop;
    u.idleKeyNum = 0;
    u.keyInputTitle = KeyInputTitleKind::ButtonText;
    u.keyInputControls = kKeyInputControls;
    return u;
}();

} // namespace

const MapperUnit& TarvikMapperUnit() {
    return kTarvikUnit;
}
