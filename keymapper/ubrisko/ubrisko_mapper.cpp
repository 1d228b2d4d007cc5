// KSV2_uBrisko_KeyMapper's unit: the small Brisko key map (23 slots, one panel window), the
// 23 slot buttons of the main window, and the texts of its frame, its refusal and its Find
// row. The mapper core does the rest.
//
// Every slot of this image has a button, slot 0 ("B0") included, and all of them record in
// the one panel window.
#include "ubrisko_mapper.h"

#include "ubrisko_resource.h"

#include <iterator>

namespace {

// In slot order, 0 to 22: "B0" to "B7", then per knob (X, Y, Z) ">", ">>", "<", "<<",
// "Push" -- not the order in which the knob's buttons stand on the window.
constexpr MapperSlotButton kSlotButtons[] = {
    {IDC_UBRISKO_B0, 0, nullptr},
    {IDC_UBRISKO_B1, 1, nullptr},
    {IDC_UBRISKO_B2, 2, nullptr},
    {IDC_UBRISKO_B3, 3, nullptr},
    {IDC_UBRISKO_B4, 4, nullptr},
    {IDC_UBRISKO_B5, 5, nullptr},
    {IDC_UBRISKO_B6, 6, nullptr},
    {IDC_UBRISKO_B7, 7, nullptr},
    {IDC_UBRISKO_X_RIGHT, 8, nullptr},
    {IDC_UBRISKO_X_FAST_RIGHT, 9, nullptr},
    {IDC_UBRISKO_X_LEFT, 10, nullptr},
    {IDC_UBRISKO_X_FAST_LEFT, 11, nullptr},
    {IDC_UBRISKO_X_PUSH, 12, nullptr},
    {IDC_UBRISKO_Y_RIGHT, 13, nullptr},
    {IDC_UBRISKO_Y_FAST_RIGHT, 14, nullptr},
    {IDC_UBRISKO_Y_LEFT, 15, nullptr},
    {IDC_UBRISKO_Y_FAST_LEFT, 16, nullptr},
    {IDC_UBRISKO_Y_PUSH, 17, nullptr},
    {IDC_UBRISKO_Z_RIGHT, 18, nullptr},
    {IDC_UBRISKO_Z_FAST_RIGHT, 19, nullptr},
    {IDC_UBRISKO_Z_LEFT, 20, nullptr},
    {IDC_UBRISKO_Z_FAST_LEFT, 21, nullptr},
    {IDC_UBRISKO_Z_PUSH, 22, nullptr},
};

// The one window; Find's texts call it "MFD" ("MFD Panel Window Info.").
constexpr MapperWindowRow kRow = [] {
    MapperWindowRow row;
    row.captionEdit = IDC_UBRISKO_CAPTION;
    row.findButton = IDC_UBRISKO_FIND;
    row.widthEdit = IDC_UBRISKO_WIDTH;
    row.heightEdit = IDC_UBRISKO_HEIGHT;
    row.styleEdit = IDC_UBRISKO_STYLE;
    row.name = "MFD";
    return row;
}();

// KeyNum between commands is 23, one past the last slot.
constexpr MapperUnit kSmallBriskoUnit = [] {
    MapperUnit u;
    u.unit = KeyMapUnit::SmallBrisko;
    u.filterText = "Key Map File (*.dat)";
    u.titleBase = "Kestov/u-Brisko Key Mapper";
    u.saveCaption = "u-Brisko Panel Key-Map";
    u.loadMessage.text = "Confirm Panel Window Title and press \"Find\" button\n"
                         "                 for Mouse-Key mapping.";
    u.loadMessage.caption = "u-Brisko Panel Window Info.";
    u.loadMessage.icon = UiIcon::Exclamation;
    u.rows = &kRow;
    u.slotButtons = kSlotButtons;
    u.slotButtonCount = static_cast<int>(std::size(kSlotButtons));
    u.slotRefusal.text = "Open a Keymap file first";
    u.slotRefusal.caption = "u-Brisko Panel Window Info.";
    u.slotRefusal.icon = UiIcon::Exclamation;
    u.idleKeyNum = 23;
    u.keyInputTitle = KeyInputTitleKind::SlotNumber;
    u.keyInputControls = kKeyInputControls;
    return u;
}();

} // namespace

const MapperUnit& SmallBriskoMapperUnit() {
    return kSmallBriskoUnit;
}
