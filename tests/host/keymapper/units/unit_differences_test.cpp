// What sets the mappers apart: each program's saved size; a Find of one window rescales
// that window's slots only; Tarvik's "Use Default Panel" boxes and its untouched slot 0;
// the refusals of the slot buttons before a file is chosen; CDU2's title and "(Modified)"
// rules.
#include "cdu2_resource.h"
#include "expected_buttons.h"
#include "keymap_image.h"
#include "keymap_point.h"
#include "unit_actions.h"
#include "mapper_units.h"
#include "tarvik_resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>

namespace {

// The program named name. (A C string, not a std::string: the reference returned must not
// look as if it could point into a temporary argument.)
const MapperProgram& Program(const char* name) {
    for (const MapperProgram& p : MapperPrograms())
        if (std::strcmp(name, p.name) == 0)
            return p;
    throw std::runtime_error(std::string("no program ") + name);
}

std::vector<unsigned char> Bytes(const KeyMapImage& image) {
    return std::vector<unsigned char>(image.Bytes(), image.Bytes() + image.Size());
}

KeyMapImage ImageOf(KeyMapUnit unit, const std::vector<unsigned char>& bytes) {
    KeyMapImage image(unit);
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), image.Size()), image.Bytes());
    return image;
}

// Opens Key Input for the program's first enabled button (through its part dialog where
// it has one) and ends it with endId.
void UseFirstButton(MapperSession& session, const MapperProgram& program, int endId) {
    const ExpectedButton button = ExpectedButtons(program.name).front();
    CUiDialog* from = session.Main();
    CUiDialog* part = nullptr;
    if (button.templateId != IDD_MAPPER) {
        const MapperUnit& unit = program.unit();
        for (int p = 0; p < unit.partButtonCount && part == nullptr; ++p)
            if (unit.partButtons[p].dialog->templateId == button.templateId)
                part = session.OpenPart(unit.partButtons[p].commandId, button.templateId);
        ASSERT_NE(part, nullptr);
        from = part;
    }
    CUiDialog* keyInput = session.OpenKeyInput(from, button.controlId);
    ASSERT_NE(keyInput, nullptr);
    EndKeyInput(keyInput, endId);
    if (part != nullptr) {
        ASSERT_TRUE(UiFakeClick(from, kIdOk));
    }
}

class UnitSaved : public ::testing::TestWithParam<MapperProgram> {};

TEST_P(UnitSaved, ANewFileIsSavedWithTheUnitsSize) {
    const std::map<std::string, std::size_t> sizes = {{"Brisko", 9092},
                                                      {"Ombrel", 6564},
                                                      {"Tarvik", 4908},
                                                      {"SmallBrisko", 1732},
                                                      {"Cdu2", 5044}};
    const MapperProgram& program = GetParam();
    MapperSession session(program.unit(), ProgramTemplates(program));
    const std::string path = ScratchPath("new.dat");
    session.Load(path);
    UseFirstButton(session, program, program.unit().keyInputControls.cancel);
    ASSERT_TRUE(SaveAs(session, path));
    EXPECT_EQ(FileBytes(path).size(), sizes.at(program.name));
}

// Every recorded slot holds a key step and a mouse step at (101, 50) of a 400 x 300 window;
// one window now measures 600 x 300. Yes and Yes to its Find scale that window's points by
// 1.5 in x, and no other slot's.
TEST_P(UnitSaved, AFindRescalesOnlyTheSlotsOfItsWindow) {
    const MapperProgram& program = GetParam();
    const KeyMapUnit unit = program.unit().unit;
    const int blocks = KeyMapLayoutOf(unit).blockCount;
    const std::vector<ExpectedButton> buttons = ExpectedButtons(program.name);
    for (int found = 0; found < blocks; ++found) {
        SCOPED_TRACE("window " + std::to_string(found));
        KeyMapImage file(unit);
        for (const ExpectedButton& b : buttons) {
            file.SetStep(b.slot, 0, KeyMapKeyStep(0x41, 0x1E, false));
            file.SetStep(b.slot, 1, KeyMapMouseStep(MouseLeftClick, 101, 50));
            file.SetStep(b.slot, 2, KeyMapMouseStep(MouseRightClick, -5, 20));
        }
        for (int b = 0; b < blocks; ++b) {
            PanelWindowBlock block{};
            std::snprintf(block.caption, sizeof block.caption, "Panel %d", b);
            block.width = 400;
            block.height = 300;
            block.style = kPanelStyleFloating;
            file.SetBlock(b, block);
        }
        MapperSession session(program.unit(), ProgramTemplates(program));
        LoadBytes(session, ScratchPath("scaled.dat"), Bytes(file));
        const std::string caption = "Panel " + std::to_string(found);
        CreatePanelWindow(caption.c_str(), 100, 100, 600, 300);
        FindPanelWindow(session, program.unit(), found, caption.c_str());

        const KeyMapImage got = ImageOf(unit, MapImage(session));
        for (const ExpectedButton& b : buttons) {
            const bool mine = b.block == found;
            EXPECT_EQ(KeyMapStepX(got.Step(b.slot, 1)), mine ? 151 : 101) << "slot " << b.slot;
            EXPECT_EQ(KeyMapStepY(got.Step(b.slot, 1)), 50) << "slot " << b.slot;
            EXPECT_EQ(KeyMapStepX(got.Step(b.slot, 2)), mine ? -7 : -5) << "slot " << b.slot;
            EXPECT_EQ(got.Step(b.slot, 0).code, 0x41u);
            EXPECT_EQ(got.Step(b.slot, 0).a, 0x1Eu);
        }
        EXPECT_EQ(got.Block(found).width, 600);
        const std::string title = MainTitle(session);
        EXPECT_EQ(title.find("(Modified)"), title.size() - 10) << title;
    }
}

// Nothing a file holds takes a caption, a title or a point out of bounds: captions of 64
// characters without their zero, a stored size of 1 x 1, style 0xFFFF, every step a click
// at the extreme points. The slot shows in Key Input, a Find of a 600 x 300 window scales
// the window's points to the players' limit, and the map is saved whole.
TEST_P(UnitSaved, AHostileFileIsShownRescaledAndSavedWithinBounds) {
    const MapperProgram& program = GetParam();
    const MapperUnit& unit = program.unit();
    const KeyMapLayout& layout = KeyMapLayoutOf(unit.unit);
    KeyMapImage file(unit.unit);
    for (int s = 0; s < layout.slotCount; ++s)
        for (int j = 0; j < kKeyMapStepsPerSlot; ++j)
            file.SetStep(s, j, KeyMapStep{MouseLeftClick, 0x7FFFFFFFu, 0x80000000u});
    std::vector<unsigned char> bytes = Bytes(file);
    for (int b = 0; b < layout.blockCount; ++b) {
        const PanelWindowBlockLayout& at = layout.blocks[b];
        std::fill_n(bytes.begin() + at.caption, kPanelCaptionSize, 'A');
        bytes[at.width] = 1;
        bytes[at.height] = 1;
        bytes[at.style] = bytes[at.style + 1] = 0xFF;
        if (at.useDefaultPanel != kKeyMapNoField)
            bytes[at.useDefaultPanel] = 0xFF;
    }
    const std::string caption(kPanelCaptionMax, 'A');

    MapperSession session(unit, ProgramTemplates(program));
    const std::string path = ScratchPath("hostile.dat");
    LoadBytes(session, path, bytes);
    EXPECT_EQ(UiFakeRead(session.Main()).Text(unit.rows[0].captionEdit), caption);
    const ExpectedButton first = ExpectedButtons(program.name).front();
    CUiDialog* from = session.Main();
    if (first.templateId != IDD_MAPPER)
        from =
            session.OpenPart(unit.partButtons[0].commandId, unit.partButtons[0].dialog->templateId);
    ASSERT_NE(from, nullptr);
    const int button = first.templateId == IDD_MAPPER
                           ? first.controlId
                           : unit.partButtons[0].dialog->buttons[0].controlId;
    CUiDialog* keyInput = session.OpenKeyInput(from, button);
    ASSERT_NE(keyInput, nullptr);
    EXPECT_EQ(UiFakeRead(keyInput).Text(unit.keyInputControls.x), "2147483647");
    EndKeyInput(keyInput, unit.keyInputControls.cancel);
    if (from != session.Main()) {
        ASSERT_TRUE(UiFakeClick(from, kIdOk));
    }

    CreatePanelWindow(caption.c_str(), 10, 10, 600, 300);
    FindPanelWindow(session, unit, 0, caption.c_str());
    const KeyMapImage got = ImageOf(unit.unit, MapImage(session));
    for (const ExpectedButton& b : ExpectedButtons(program.name)) {
        const KeyMapStep step = got.Step(b.slot, 5);
        EXPECT_EQ(KeyMapStepX(step), b.block == 0 ? kPanelPointLimit : 0x7FFFFFFF) << b.slot;
        EXPECT_EQ(KeyMapStepY(step), b.block == 0 ? -kPanelPointLimit : INT32_MIN) << b.slot;
    }
    ASSERT_TRUE(SaveAs(session, path));
    EXPECT_EQ(FileBytes(path).size(), layout.size);
}

INSTANTIATE_TEST_SUITE_P(Mappers, UnitSaved, ::testing::ValuesIn(MapperPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TarvikMapper, UseDefaultPanelReadsAnyNonZeroByteAndWritesZeroOrOneAndSlotZeroIsKept) {
    const MapperProgram& program = Program("Tarvik");
    const KeyMapLayout& layout = KeyMapLayoutOf(KeyMapUnit::Tarvik);
    KeyMapImage file(KeyMapUnit::Tarvik);
    file.SetStep(0, 0, KeyMapKeyStep(0x41, 0x1E, false));
    file.SetStep(0, 1, KeyMapMouseStep(MouseLeftClick, 7, 9));
    std::vector<unsigned char> bytes = Bytes(file);
    bytes[layout.blocks[0].useDefaultPanel] = 0x7F;
    bytes[layout.blocks[1].useDefaultPanel] = 0;
    bytes[layout.blocks[2].useDefaultPanel] = 0x02;

    MapperSession session(program.unit(), ProgramTemplates(program));
    const std::string path = ScratchPath("tarvik.dat");
    LoadBytes(session, path, bytes);
    const int boxes[] = {IDC_TARVIK_APC_DEFAULT, IDC_TARVIK_APM_DEFAULT, IDC_TARVIK_USER_DEFAULT};
    const UiFakeSnapshot loaded = UiFakeRead(session.Main());
    EXPECT_TRUE(loaded.Checked(boxes[0]));
    EXPECT_FALSE(loaded.Checked(boxes[1]));
    EXPECT_TRUE(loaded.Checked(boxes[2]));
    for (int box : boxes)
        EXPECT_TRUE(loaded.Enabled(box));
    EXPECT_EQ(MainTitle(session),
              "Kestov/Tarvik Key Mapper : " + path.substr(path.find_last_of('/') + 1));

    ASSERT_TRUE(UiFakeClick(session.Main(), boxes[0])); // now unchecked: 0
    ASSERT_TRUE(UiFakeClick(session.Main(), boxes[1])); // now checked: 1
    CUiDialog* keyInput = session.OpenKeyInput(session.Main(), IDC_TARVIK_GEAR_UP);
    ASSERT_NE(keyInput, nullptr);
    RecordKey(program.unit(), keyInput, 0x47, 0x22, false);
    EndKeyInput(keyInput, program.unit().keyInputControls.done);
    ASSERT_TRUE(SaveAs(session, path));

    const std::vector<unsigned char> saved = FileBytes(path);
    ASSERT_EQ(saved.size(), 4908u);
    EXPECT_EQ(saved[layout.blocks[0].useDefaultPanel], 0);
    EXPECT_EQ(saved[layout.blocks[1].useDefaultPanel], 1);
    EXPECT_EQ(saved[layout.blocks[2].useDefaultPanel], 0x02); // never clicked: as read
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + kKeyMapSlotSize, bytes.begin()))
        << "slot 0 was written";
    EXPECT_EQ(ImageOf(KeyMapUnit::Tarvik, saved).Step(1, 0).code, 0x47u);
}

// Of the part dialogs, only the first section's (Brisko "CDU", Ombrel "MCP") ends on Esc
// and on its close box; the others end on "OK" only.
struct PartEnd {
    const char* program;
    int partButton;
    int templateId;
    bool endsOnCancel;
};

class PartDialogEnd : public ::testing::TestWithParam<PartEnd> {};

TEST_P(PartDialogEnd, EscAndTheCloseBoxEndOnlyTheFirstSectionsDialog) {
    const MapperProgram& program = Program(GetParam().program);
    MapperSession session(program.unit(), ProgramTemplates(program));
    session.Load(ScratchPath("new.dat"));
    CUiDialog* part = session.OpenPart(GetParam().partButton, GetParam().templateId);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(UiFakePressKey(part, kKeyEscape));
    if (!GetParam().endsOnCancel) {
        EXPECT_TRUE(UiFakeRead(part).hasWindow);
        ASSERT_TRUE(UiFakeSysCommand(part, kSysClose));
        EXPECT_TRUE(UiFakeRead(part).hasWindow);
        ASSERT_TRUE(UiFakeClick(part, kIdOk));
    }
    EXPECT_TRUE(UiFakeWaitForNoDialog(GetParam().templateId));
}

INSTANTIATE_TEST_SUITE_P(
    Mappers, PartDialogEnd,
    ::testing::Values(PartEnd{"Brisko", 1099, 137, true}, PartEnd{"Brisko", 1100, 138, false},
                      PartEnd{"Brisko", 1103, 139, false}, PartEnd{"Brisko", 1105, 140, false},
                      PartEnd{"Brisko", 1104, 136, false}, PartEnd{"Ombrel", 1099, 136, true},
                      PartEnd{"Ombrel", 1100, 135, false}, PartEnd{"Ombrel", 1103, 137, false}),
    [](const auto& info) {
        return std::string(info.param.program) + "_" + std::to_string(info.param.templateId);
    });

// A confirmed open dialog naming a file that does not exist gives a new, empty map: the
// rows show empty captions and unchecked boxes; the title keeps the file read before.
TEST(TarvikMapper, ANewFileEmptiesTheRowsAndKeepsTheTitle) {
    const MapperProgram& program = Program("Tarvik");
    KeyMapImage file(KeyMapUnit::Tarvik);
    for (int b = 0; b < 3; ++b) {
        PanelWindowBlock block{};
        std::snprintf(block.caption, sizeof block.caption, "Caption %d", b);
        block.useDefaultPanel = 1;
        file.SetBlock(b, block);
    }
    MapperSession session(program.unit(), ProgramTemplates(program));
    LoadBytes(session, ScratchPath("first.dat"), Bytes(file));
    const std::string title = MainTitle(session);
    const int captions[] = {IDC_TARVIK_APC_CAPTION, IDC_TARVIK_APM_CAPTION,
                            IDC_TARVIK_USER_CAPTION};
    const int boxes[] = {IDC_TARVIK_APC_DEFAULT, IDC_TARVIK_APM_DEFAULT, IDC_TARVIK_USER_DEFAULT};
    UiFakeSnapshot shown = UiFakeRead(session.Main());
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(shown.Text(captions[b]), "Caption " + std::to_string(b));
        EXPECT_TRUE(shown.Checked(boxes[b]));
    }

    session.Load(ScratchPath("missing.dat"));
    shown = UiFakeRead(session.Main());
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(shown.Text(captions[b]), "");
        EXPECT_FALSE(shown.Checked(boxes[b]));
        EXPECT_TRUE(shown.Enabled(boxes[b]));
    }
    EXPECT_EQ(MainTitle(session), title);
    EXPECT_EQ(MapImage(session), Bytes(KeyMapImage(KeyMapUnit::Tarvik)));
}

// A Find with the simulator's main window gone measures the window found before again.
// CDU2 gives it the style its last searching Find found; the others the block's stored
// style. Here the first Find finds an ordinary top-level window (floating), and a second
// file then says docked.
struct KeptStyle {
    const char* program;
    const char* question; // how the second Find's question begins
};

class KeptWindowStyle : public ::testing::TestWithParam<KeptStyle> {};

TEST_P(KeptWindowStyle, AKeptWindowIsMeasuredWithTheStyleTheUnitKeeps) {
    const MapperProgram& program = Program(GetParam().program);
    const MapperUnit& unit = program.unit();
    MapperSession session(unit, ProgramTemplates(program));
    CreatePanelWindow("Panel", 50, 60, 200, 100);
    session.Load(ScratchPath("first.dat"));
    FindPanelWindow(session, unit, 0, "Panel"); // "Mapping for Non-MSFS Application.", Yes

    KeyMapImage second(unit.unit);
    PanelWindowBlock block{};
    std::snprintf(block.caption, sizeof block.caption, "Panel");
    block.width = 200;
    block.height = 100;
    block.style = kPanelStyleDocked;
    second.SetBlock(0, block);
    LoadBytes(session, ScratchPath("second.dat"), Bytes(second));
    const std::size_t before = UiFakeMessageBoxes().size();
    ASSERT_TRUE(UiFakeClick(session.Main(), unit.rows[0].findButton));

    std::vector<std::string> questions;
    const std::vector<UiFakeMessageBox> boxes = UiFakeMessageBoxes();
    for (std::size_t i = before; i < boxes.size(); ++i)
        if (boxes[i].text.rfind("Size:", 0) == 0)
            questions.push_back(boxes[i].text);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].rfind(GetParam().question, 0), 0u) << questions[0];
}

INSTANTIATE_TEST_SUITE_P(
    Mappers, KeptWindowStyle,
    ::testing::Values(
        KeptStyle{"Cdu2", "Size: Width=200, Height=100\nStyle: Undocked*\n\n   * Diffrent style "
                          "may cause mismatched pointer problem!\n\n        Accept current "
                          "CDU-II panel window setting?"},
        KeptStyle{"SmallBrisko", "Size: Width=200, Height=100\nStyle: Docked\n\n        Accept "
                                 "current MFD panel window setting?"}),
    [](const auto& info) { return std::string(info.param.program); });

// A slot button pressed before a file is chosen refuses with the unit's text, caption and
// icon, and opens no Key Input.
struct Refusal {
    const char* program;
    const char* text;
    const char* caption;
    UiIcon icon;
};

class SlotButtonRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(SlotButtonRefusal, EverySlotButtonRefusesWithoutAFile) {
    const MapperProgram& program = Program(GetParam().program);
    MapperSession session(program.unit(), ProgramTemplates(program));
    std::size_t shown = 0;
    for (const ExpectedButton& b : ExpectedButtons(program.name)) {
        if (program.disabledButtons.count(b.controlId))
            continue;
        ASSERT_TRUE(UiFakeClick(session.Main(), b.controlId));
        const std::vector<UiFakeMessageBox> boxes = UiFakeMessageBoxes();
        ASSERT_EQ(boxes.size(), ++shown) << "button " << b.controlId;
        EXPECT_EQ(boxes.back().text, GetParam().text);
        EXPECT_EQ(boxes.back().caption, GetParam().caption);
        EXPECT_EQ(boxes.back().icon, GetParam().icon);
    }
    EXPECT_EQ(UiFakeWaitForDialog(IDD_KEY_INPUT, 50), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Mappers, SlotButtonRefusal,
                         ::testing::Values(Refusal{"Tarvik", "No valid key file specified!",
                                                   "Tarvik Key Mapper", UiIcon::Stop},
                                           Refusal{"SmallBrisko", "Open a Keymap file first",
                                                   "u-Brisko Panel Window Info.",
                                                   UiIcon::Exclamation},
                                           Refusal{"Cdu2", "No valid key file specified!",
                                                   "CDU-II Key Mapper", UiIcon::Stop}),
                         [](const auto& info) { return std::string(info.param.program); });

// The host's dialogs do not read the template's caption ("Kestov v2/CDU-II Key Mapper",
// checked by UnitTables), so the title is compared with what it was at start.
TEST(Cdu2Mapper, TheTitleNeverNamesTheFileAndEveryKeyInputMarksItModifiedOnce) {
    const MapperProgram& program = Program("Cdu2");
    MapperSession session(program.unit(), ProgramTemplates(program));
    const std::string base = MainTitle(session);
    // A read-only field's notification is no key: no refusal.
    ASSERT_TRUE(UiFakeClick(session.Main(), IDC_CDU2_WIDTH));
    EXPECT_TRUE(UiFakeMessageBoxes().empty());

    const std::string first = ScratchPath("first.dat");
    LoadBytes(session, first, Bytes(KeyMapImage(KeyMapUnit::Cdu2)));
    EXPECT_EQ(MainTitle(session), base);
    CUiDialog* keyInput = session.OpenKeyInput(session.Main(), IDC_CDU2_L1);
    ASSERT_NE(keyInput, nullptr);
    EXPECT_EQ(UiFakeRead(keyInput).title, "Key Input [LSK_L1]");
    EndKeyInput(keyInput, program.unit().keyInputControls.cancel); // still modified
    EXPECT_EQ(MainTitle(session), base + "(Modified)");
    keyInput = session.OpenKeyInput(session.Main(), IDC_CDU2_CLR);
    ASSERT_NE(keyInput, nullptr);
    RecordKey(program.unit(), keyInput, 0x43, 0x2E, false);
    EndKeyInput(keyInput, program.unit().keyInputControls.done);
    EXPECT_EQ(MainTitle(session), base + "(Modified)");

    // Loading another file keeps the title and the question at "OK(Save)".
    LoadBytes(session, ScratchPath("second.dat"), Bytes(KeyMapImage(KeyMapUnit::Cdu2)));
    EXPECT_EQ(MainTitle(session), base + "(Modified)");
    const std::size_t before = UiFakeMessageBoxes().size();
    UiFakeQueueMessageBoxAnswer(kIdNo);
    ASSERT_TRUE(UiFakeClick(session.Main(), kIdOk));
    ASSERT_NE(session.WaitForEnd(), -1);
    const std::vector<UiFakeMessageBox> boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(boxes.back().text, "Do you want to save Key-Map ?");
    EXPECT_EQ(boxes.back().caption, "CDU-II Panel Key-Map");
}

} // namespace
