// Every slot button of every mapper, pressed as a user would: it opens Key Input under the
// title the mapper gives it, a key and a click recorded there land in the button's slot, the
// click in the client coordinates of the slot's panel window; a disabled button cannot be
// pressed and its slot stays empty; no other slot is written.
#include "expected_buttons.h"
#include "keymap_image.h"
#include "unit_actions.h"
#include "mapper_units.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr unsigned kF1 = 0x70;

// The panel window of block b: its client area's screen origin, apart from the others'.
int PanelX(int block) {
    return 40 + 150 * block;
}
int PanelY(int block) {
    return 30 + 90 * block;
}

class UnitButtons : public ::testing::TestWithParam<MapperProgram> {};

TEST_P(UnitButtons, EveryButtonRecordsItsSlotInItsWindowUnderItsTitle) {
    const MapperProgram& program = GetParam();
    const MapperUnit& unit = program.unit();
    MapperSession session(unit, ProgramTemplates(program));
    session.Load(ScratchPath("new.dat"));
    const int blocks = KeyMapLayoutOf(unit.unit).blockCount;
    for (int b = 0; b < blocks; ++b) {
        const std::string caption = "Panel " + std::to_string(b);
        CreatePanelWindow(caption.c_str(), PanelX(b), PanelY(b), 140, 80);
        FindPanelWindow(session, program.unit(), b, caption.c_str());
    }

    // The part dialogs by template, opened when their first button comes.
    std::map<int, int> partOfTemplate;
    for (int p = 0; p < unit.partButtonCount; ++p)
        partOfTemplate[unit.partButtons[p].dialog->templateId] = unit.partButtons[p].commandId;
    CUiDialog* part = nullptr;
    int partTemplate = 0;

    KeyMapImage expected(unit.unit);
    for (const ExpectedButton& button : ExpectedButtons(program.name)) {
        SCOPED_TRACE("button " + std::to_string(button.controlId) + ", slot " +
                     std::to_string(button.slot));
        CUiDialog* from = session.Main();
        if (button.templateId != IDD_MAPPER) {
            if (partTemplate != button.templateId) {
                if (part != nullptr) {
                    ASSERT_TRUE(UiFakeClick(part, kIdOk));
                }
                part = session.OpenPart(partOfTemplate.at(button.templateId), button.templateId);
                ASSERT_NE(part, nullptr);
                partTemplate = button.templateId;
            }
            from = part;
        }
        if (program.disabledButtons.count(button.controlId)) {
            EXPECT_FALSE(UiFakeClick(from, button.controlId));
            continue;
        }
        CUiDialog* keyInput = session.OpenKeyInput(from, button.controlId);
        ASSERT_NE(keyInput, nullptr);
        EXPECT_EQ(UiFakeRead(keyInput).title, ExpectedKeyInputTitle(program.name, button.slot));
        RecordKey(program.unit(), keyInput, kF1, static_cast<unsigned>(button.slot), false);
        // A point (slot, 7) of the slot's window.
        RecordClick(program.unit(), keyInput, PanelX(button.block) + button.slot,
                    PanelY(button.block) + 7);
        EndKeyInput(keyInput, unit.keyInputControls.done);
        expected.SetStep(button.slot, 0,
                         KeyMapKeyStep(kF1, static_cast<unsigned>(button.slot), false));
        expected.SetStep(button.slot, 1, KeyMapMouseStep(MouseMoveOnly, button.slot, 7));
    }
    if (part != nullptr) {
        ASSERT_TRUE(UiFakeClick(part, kIdOk));
    }

    const std::vector<unsigned char> image = MapImage(session);
    KeyMapImage got(unit.unit);
    std::copy(image.begin(), image.end(), got.Bytes());
    for (int s = 0; s < got.SlotCount(); ++s)
        for (int j = 0; j < kKeyMapStepsPerSlot; ++j) {
            const KeyMapStep g = got.Step(s, j), e = expected.Step(s, j);
            EXPECT_TRUE(g.code == e.code && g.a == e.a && g.b == e.b)
                << "slot " << s << " step " << j << ": " << g.code << "," << g.a << "," << g.b;
        }
}

INSTANTIATE_TEST_SUITE_P(Mappers, UnitButtons, ::testing::ValuesIn(MapperPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
