// Each mapper's tables against its resource script and the mapper's own rules: every slot
// button stands in the dialog that the table names, enabled unless the mapper keeps it
// disabled; no button of a template lacks a slot; the buttons record exactly the unit's
// slots, each once; the buttons of one part dialog share one panel window; the rows'
// controls exist and start as the mapper has them.
#include "keymap_layout.h"
#include "mapper_units.h"
#include "rc_script.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class UnitTables : public ::testing::TestWithParam<MapperProgram> {
  protected:
    void SetUp() override {
        script_ = RcReadScript(GetParam().script, GetParam().headers);
        // An empty error string means the script was read without error. A fatal failure in SetUp
        // keeps the test body from running, so Main() can use at() on IDD_MAPPER.
        ASSERT_EQ(script_.error, "");
        ASSERT_TRUE(script_.dialogs.count(IDD_MAPPER));
    }
    const MapperUnit& Unit() const { return GetParam().unit(); }
    const RcDialog& Main() const { return script_.dialogs.at(IDD_MAPPER); }
    RcScript script_;
};

// Each placed slot button must have its template in the script, and that template must hold a push
// button with the same id. Its enabled flag must be the reverse of whether the id is in
// disabledButtons.
TEST_P(UnitTables, EverySlotButtonStandsInItsDialogEnabledUnlessKeptDisabled) {
    for (const PlacedSlotButton& placed : AllSlotButtons(Unit())) {
        SCOPED_TRACE("template " + std::to_string(placed.templateId) + ", button " +
                     std::to_string(placed.button.controlId));
        ASSERT_TRUE(script_.dialogs.count(placed.templateId));
        const RcControl* control =
            script_.dialogs.at(placed.templateId).Find(placed.button.controlId);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, UiFakeControlKind::PushButton);
        // For example, an id listed in disabledButtons must be disabled in the template, and any
        // other id must be enabled.
        EXPECT_EQ(control->enabled, GetParam().disabledButtons.count(placed.button.controlId) == 0);
    }
}

// Every push or default push button in every dialog must appear in the slot table of that same
// template. The only exceptions are the frame ids.
TEST_P(UnitTables, NoButtonOfATemplateIsLeftWithoutASlot) {
    std::map<int, std::set<int>> inTable; // template -> button ids with a slot
    for (const PlacedSlotButton& placed : AllSlotButtons(Unit()))
        inTable[placed.templateId].insert(placed.button.controlId);
    // The frame ids are OK, Cancel, About, Load, each part button's command and each row's Find
    // button. They are exempt in every dialog, not only the main one.
    std::set<int> frame = {kIdOk, kIdCancel, IDC_MAPPER_ABOUT, IDC_MAPPER_LOAD};
    for (int p = 0; p < Unit().partButtonCount; ++p)
        frame.insert(Unit().partButtons[p].commandId);
    // There is one row, and so one Find button, for each block of the unit's layout.
    for (int r = 0; r < KeyMapLayoutOf(Unit().unit).blockCount; ++r)
        frame.insert(Unit().rows[r].findButton);
    for (const auto& [id, dialog] : script_.dialogs) {
        for (const RcControl& c : dialog.controls) {
            const bool button = c.kind == UiFakeControlKind::PushButton ||
                                c.kind == UiFakeControlKind::DefPushButton;
            if (!button || frame.count(c.id))
                continue;
            // operator[] gives an empty set for a template with no slot buttons, so any non-frame
            // button in that template fails here.
            EXPECT_TRUE(inTable[id].count(c.id))
                << "button \"" << c.text << "\" " << c.id << " of template " << id;
        }
    }
}

// A multiset keeps duplicates, so the two checks below catch different faults. If the slots are
// {1,2,2} and recordedSlots is {1,2}, the sets are equal but the sizes 3 and 2 differ.
TEST_P(UnitTables, TheButtonsRecordExactlyTheUnitsSlotsEachOnce) {
    std::multiset<int> slots;
    for (const PlacedSlotButton& placed : AllSlotButtons(Unit()))
        slots.insert(placed.button.slot);
    EXPECT_EQ(std::set<int>(slots.begin(), slots.end()), GetParam().recordedSlots);
    EXPECT_EQ(slots.size(), GetParam().recordedSlots.size()) << "a slot has two buttons";
    const int n = KeyMapLayoutOf(Unit().unit).slotCount;
    // recordedSlots is ordered, so rbegin gives its largest slot. Below slotCount means every
    // recorded slot is below it.
    EXPECT_LT(*GetParam().recordedSlots.rbegin(), n);
}

TEST_P(UnitTables, EveryRecordedSlotHasAWindowAndAPartDialogHasOne) {
    for (const PlacedSlotButton& placed : AllSlotButtons(Unit()))
        EXPECT_NE(KeyMapSlotBlock(Unit().unit, placed.button.slot), kNoPanelWindow)
            << "slot " << placed.button.slot;
    // Every button of one part dialog must resolve to the same block. A part dialog with no
    // buttons gives a set of size 0 and fails.
    for (int p = 0; p < Unit().partButtonCount; ++p) {
        const MapperPartDialog& part = *Unit().partButtons[p].dialog;
        std::set<int> blocks;
        for (int i = 0; i < part.buttonCount; ++i)
            blocks.insert(KeyMapSlotBlock(Unit().unit, part.buttons[i].slot));
        EXPECT_EQ(blocks.size(), 1u) << "part dialog " << part.templateId;
    }
}

TEST_P(UnitTables, RowsAndPartButtonsStartAsTheTemplateSays) {
    EXPECT_EQ(Main().caption, GetParam().mainCaption);
    EXPECT_EQ(script_.defines["MAPPER_ABOUT_TEXT"], GetParam().aboutText);
    const int blocks = KeyMapLayoutOf(Unit().unit).blockCount;
    for (int r = 0; r < blocks; ++r) {
        const MapperWindowRow& row = Unit().rows[r];
        SCOPED_TRACE(row.name);
        const RcControl* caption = Main().Find(row.captionEdit);
        const RcControl* find = Main().Find(row.findButton);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(find, nullptr);
        EXPECT_EQ(caption->kind, UiFakeControlKind::Edit);
        EXPECT_FALSE(caption->enabled);
        EXPECT_EQ(find->text, "Find");
        EXPECT_FALSE(find->enabled);
        // A zero id means the row has no such edit, so only nonzero ids must exist in the main
        // dialog.
        for (int id : {row.widthEdit, row.heightEdit, row.styleEdit}) {
            if (id != 0) {
                EXPECT_NE(Main().Find(id), nullptr) << id;
            }
        }
        if (row.defaultPanelBox != 0) {
            const RcControl* box = Main().Find(row.defaultPanelBox);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->kind, UiFakeControlKind::CheckBox);
            EXPECT_EQ(box->text, "Use Default Panel");
            EXPECT_FALSE(box->enabled);
        }
    }
    // Part buttons start disabled, and each must open a template the script defines.
    for (int p = 0; p < Unit().partButtonCount; ++p) {
        const RcControl* button = Main().Find(Unit().partButtons[p].commandId);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->enabled);
        EXPECT_TRUE(script_.dialogs.count(Unit().partButtons[p].dialog->templateId));
    }
}

// gtest needs each generated name to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Mappers, UnitTables, ::testing::ValuesIn(MapperPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
