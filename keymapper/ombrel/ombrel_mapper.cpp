// KSV2_MCP_KeyMapper's unit: the Ombrel key map (88 slots, windows MCP, EFIS and CTL), its
// three part buttons and dialogs, the slot of every dialog button, and the texts of its
// frame and its Find rows. The mapper core does the rest.
#include "ombrel_mapper.h"

#include "ombrel_resource.h"

#include <array>
#include <iterator>

namespace {

// MCP dialog: slots 1 to 39 and, for the knobs' fast buttons and second pushes, 73 to 87.
// The V/S fast buttons (slots 81 and 82) stay disabled: the template disables them and
// nothing enables them.
constexpr MapperSlotButton kMcpButtons[] = {
    {IDC_MCP_TOGA_SET, 1, nullptr},
    {IDC_MCP_TOGA_CLR, 2, nullptr},
    {IDC_MCP_AT_UP, 3, nullptr},
    {IDC_MCP_AT_DN, 4, nullptr},
    {IDC_MCP_FD_UP, 5, nullptr},
    {IDC_MCP_FD_DN, 6, nullptr},
    {IDC_MCP_VNAV, 7, nullptr},
    {IDC_MCP_LNAV, 8, nullptr},
    {IDC_MCP_LOC, 9, nullptr},
    {IDC_MCP_APP, 10, nullptr},
    {IDC_MCP_CMDA, 11, nullptr},
    {IDC_MCP_CMDB, 12, nullptr},
    {IDC_MCP_CMDC, 13, nullptr},
    {IDC_MCP_CWSA, 14, nullptr},
    {IDC_MCP_CWSB, 15, nullptr},
    {IDC_MCP_APDIS_UP, 16, nullptr},
    {IDC_MCP_APDIS_DN, 17, nullptr},
    {IDC_MCP_CRS_PUSH1, 18, nullptr},
    {IDC_MCP_CRS_RIGHT, 19, nullptr},
    {IDC_MCP_CRS_LEFT, 20, nullptr},
    {IDC_MCP_SPD_PUSH1, 21, nullptr},
    {IDC_MCP_SPD_RIGHT, 22, nullptr},
    {IDC_MCP_SPD_LEFT, 23, nullptr},
    {IDC_MCP_N1, 24, nullptr},
    {IDC_MCP_SPD, 25, nullptr},
    {IDC_MCP_FLCH, 26, nullptr},
    {IDC_MCP_HDG_PUSH1, 27, nullptr},
    {IDC_MCP_HDG_RIGHT, 28, nullptr},
    {IDC_MCP_HDG_LEFT, 29, nullptr},
    {IDC_MCP_HDG_SEL, 30, nullptr},
    {IDC_MCP_HDG_HLD, 31, nullptr},
    {IDC_MCP_ALT_PUSH1, 32, nullptr},
    {IDC_MCP_ALT_RIGHT, 33, nullptr},
    {IDC_MCP_ALT_LEFT, 34, nullptr},
    {IDC_MCP_ALT_HLD, 35, nullptr},
    {IDC_MCP_VS_PUSH1, 36, nullptr},
    {IDC_MCP_VS_RIGHT, 37, nullptr},
    {IDC_MCP_VS_LEFT, 38, nullptr},
    {IDC_MCP_VS, 39, nullptr},
    {IDC_MCP_CRS_FAST_RIGHT, 73, nullptr},
    {IDC_MCP_CRS_FAST_LEFT, 74, nullptr},
    {IDC_MCP_SPD_FAST_RIGHT, 75, nullptr},
    {IDC_MCP_SPD_FAST_LEFT, 76, nullptr},
    {IDC_MCP_HDG_FAST_RIGHT, 77, nullptr},
    {IDC_MCP_HDG_FAST_LEFT, 78, nullptr},
    {IDC_MCP_ALT_FAST_RIGHT, 79, nullptr},
    {IDC_MCP_ALT_FAST_LEFT, 80, nullptr},
    {IDC_MCP_VS_FAST_RIGHT, 81, nullptr},
    {IDC_MCP_VS_FAST_LEFT, 82, nullptr},
    {IDC_MCP_CRS_PUSH2, 83, nullptr},
    {IDC_MCP_SPD_PUSH2, 84, nullptr},
    {IDC_MCP_HDG_PUSH2, 85, nullptr},
    {IDC_MCP_ALT_PUSH2, 86, nullptr},
    {IDC_MCP_VS_PUSH2, 87, nullptr},
};

// EFIS dialog: slots 40 to 64.
constexpr MapperSlotButton kEfisButtons[] = {
    {IDC_EFIS_MINS, 40, nullptr},       {IDC_EFIS_MINS_RIGHT, 41, nullptr},
    {IDC_EFIS_MINS_LEFT, 42, nullptr},  {IDC_EFIS_BARO, 43, nullptr},
    {IDC_EFIS_BARO_RIGHT, 44, nullptr}, {IDC_EFIS_BARO_LEFT, 45, nullptr},
    {IDC_EFIS_FPV, 46, nullptr},        {IDC_EFIS_MTR, 47, nullptr},
    {IDC_EFIS_SEL1_UP, 48, nullptr},    {IDC_EFIS_SEL1_DN, 49, nullptr},
    {IDC_EFIS_MODE_LEFT, 50, nullptr},  {IDC_EFIS_MODE_RIGHT, 51, nullptr},
    {IDC_EFIS_CTR, 52, nullptr},        {IDC_EFIS_TFC, 53, nullptr},
    {IDC_EFIS_SEL2_UP, 54, nullptr},    {IDC_EFIS_SEL2_DN, 55, nullptr},
    {IDC_EFIS_RANGE_LEFT, 56, nullptr}, {IDC_EFIS_RANGE_RIGHT, 57, nullptr},
    {IDC_EFIS_WX, 58, nullptr},         {IDC_EFIS_STA, 59, nullptr},
    {IDC_EFIS_WPT, 60, nullptr},        {IDC_EFIS_APRT, 61, nullptr},
    {IDC_EFIS_DATA, 62, nullptr},       {IDC_EFIS_POS, 63, nullptr},
    {IDC_EFIS_TERR, 64, nullptr},
};

// Control Key dialog: "0" to "7", slots 65 to 72.
constexpr MapperSlotButton kCtlButtons[] = {
    {IDC_CTL_0, 65, nullptr},     {IDC_CTL_0 + 1, 66, nullptr}, {IDC_CTL_0 + 2, 67, nullptr},
    {IDC_CTL_0 + 3, 68, nullptr}, {IDC_CTL_0 + 4, 69, nullptr}, {IDC_CTL_0 + 5, 70, nullptr},
    {IDC_CTL_0 + 6, 71, nullptr}, {IDC_CTL_0 + 7, 72, nullptr},
};

// Only the MCP dialog ends on Esc and its close box; the others end on "OK" only.
constexpr MapperPartDialog kMcpDialog = [] {
    MapperPartDialog d;
    d.templateId = IDD_OMBREL_MCP;
    d.endsOnCancel = true;
    d.buttons = kMcpButtons;
    d.buttonCount = static_cast<int>(std::size(kMcpButtons));
    return d;
}();
constexpr MapperPartDialog kEfisDialog = [] {
    MapperPartDialog d;
    d.templateId = IDD_OMBREL_EFIS;
    d.buttons = kEfisButtons;
    d.buttonCount = static_cast<int>(std::size(kEfisButtons));
    return d;
}();
constexpr MapperPartDialog kCtlDialog = [] {
    MapperPartDialog d;
    d.templateId = IDD_OMBREL_CTL;
    d.buttons = kCtlButtons;
    d.buttonCount = static_cast<int>(std::size(kCtlButtons));
    return d;
}();

constexpr MapperPartButton kPartButtons[] = {
    {IDC_OMBREL_MCP_PART, "MCP Key Mapper", &kMcpDialog},
    {IDC_OMBREL_EFIS_PART, "EFIS Key Mapper", &kEfisDialog},
    {IDC_OMBREL_CTL_PART, "CTL Key Mapper", &kCtlDialog},
};

// In block order: MCP, EFIS, CTL. The EFIS window calls itself "EFI" in Find's texts.
constexpr std::array<MapperWindowRow, 3> kRows = [] {
    std::array<MapperWindowRow, 3> rows{};
    rows[0].captionEdit = IDC_OMBREL_MCP_CAPTION;
    rows[0].findButton = IDC_OMBREL_MCP_FIND;
    rows[0].widthEdit = IDC_OMBREL_MCP_WIDTH;
    rows[0].heightEdit = IDC_OMBREL_MCP_HEIGHT;
    rows[0].styleEdit = IDC_OMBREL_MCP_STYLE;
    rows[0].name = "MCP";
    rows[1].captionEdit = IDC_OMBREL_EFIS_CAPTION;
    rows[1].findButton = IDC_OMBREL_EFIS_FIND;
    rows[1].widthEdit = IDC_OMBREL_EFIS_WIDTH;
    rows[1].heightEdit = IDC_OMBREL_EFIS_HEIGHT;
    rows[1].styleEdit = IDC_OMBREL_EFIS_STYLE;
    rows[1].name = "EFI";
    rows[2].captionEdit = IDC_OMBREL_CTL_CAPTION;
    rows[2].findButton = IDC_OMBREL_CTL_FIND;
    rows[2].widthEdit = IDC_OMBREL_CTL_WIDTH;
    rows[2].heightEdit = IDC_OMBREL_CTL_HEIGHT;
    rows[2].styleEdit = IDC_OMBREL_CTL_STYLE;
    rows[2].name = "CTL";
    return rows;
}();

constexpr MapperUnit kOmbrelUnit = [] {
    MapperUnit u;
    u.unit = KeyMapUnit::Ombrel;
    u.filterText = "Key Map File (*.dat)";
    u.titleBase = "Kestov/Ombrel Key Mapper";
    u.saveCaption = "MCP Panel Key-Map";
    u.loadMessage.text = "Confirm MCP/EFIS/CTRL Title and press \"Find\" button\n"
                         "                 for Mouse-Key mapping.";
    u.loadMessage.caption = "MCP Panel Window Info.";
    u.loadMessage.icon = UiIcon::Exclamation;
    u.partButtons = kPartButtons;
    u.partButtonCount = static_cast<int>(std::size(kPartButtons));
    u.rows = kRows.data();
    u.keyInputTitle = KeyInputTitleKind::SlotNumber;
    u.keyInputControls = kKeyInputControls;
    return u;
}();

} // namespace

const MapperUnit& OmbrelMapperUnit() {
    return kOmbrelUnit;
}
