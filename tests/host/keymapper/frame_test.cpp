// The frame: start, load (new file, file read, cancelled, unreadable), the title rule, the
// guarded buttons and refusals, save and quit, and the saved size N * 72 + W * 76.
#include "mapper_frame.h"
#include "mapper_harness.h"
#include "test_units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// This is the exact text of the question OK asks when the map is modified.
const char* kSaveQuestion = "Do you want to save Key-Map ?";

std::string Title(CUiDialog* d) {
    return UiFakeRead(d).title;
}

// The program's state, read on its thread.
MapperState State(CUiDialog* main) {
    MapperState copy;
    UiRunOnDialogThread(main, [&] { copy = Mapper(); });
    return copy;
}

// Only the box text is matched, not its title.
bool Asked() {
    for (const UiFakeMessageBox& box : UiFakeMessageBoxes())
        if (box.text == kSaveQuestion)
            return true;
    return false;
}

// A key-map file of unit's image with slot 1 holding one key and block 0 the caption "CDU".
std::string WriteSample(KeyMapUnit unit, const std::string& name) {
    // The image follows the unit's layout, so the written file has that unit's exact size.
    KeyMapImage image(unit);
    image.SetStep(1, 0, KeyMapKeyStep(0x41, 0x1e, false));
    PanelWindowBlock block = image.Block(0);
    std::snprintf(block.caption, sizeof block.caption, "CDU");
    block.width = 400;
    block.height = 300;
    // Style 1 is shown as Undocked after a load.
    block.style = 1;
    image.SetBlock(0, block);
    const std::string path = ScratchPath(name);
    WriteFileBytes(path, image.Bytes(), image.Size());
    return path;
}

TEST(MapperFrame, StartsWithTheClassRegisteredAndNothingEnabled) {
    // Nothing has been loaded yet.
    MapperSession s(kPartUnit);
    const std::vector<UiFakeWindowClass> classes = UiFakeRegisteredClasses();
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0].name, "Kestov_Key_Mapper");
    EXPECT_EQ(classes[0].bigIconId, IDI_MAPPER);
    EXPECT_EQ(classes[0].smallIconId, IDI_MAPPER_SMALL);
    // UiFakeClick returns false for a disabled control; the CDU part stays disabled until a load.
    EXPECT_FALSE(UiFakeClick(s.Main(), kCduPart)); // disabled until a load
    EXPECT_FALSE(UiFakeRead(s.Main()).Enabled(1162));
    // Nothing is modified, so OK ends the program at once with exit code 0.
    EXPECT_TRUE(UiFakeClick(s.Main(), kIdOk)); // quits without a question
    EXPECT_EQ(s.WaitForEnd(), 0);
    EXPECT_FALSE(Asked());
}

TEST(MapperFrame, NewFileIsAllZeroAndSavesExactlyItsSize) {
    MapperSession s(kPartUnit);
    const std::string path = ScratchPath("KSV2_Brisko_new.dat");
    // Loading a path that does not exist gives a new, all-zero map.
    s.Load(path);
    const UiFakeSnapshot w = UiFakeRead(s.Main());
    // In a zero map these edits are enabled and empty.
    for (int caption : {1163, 1159, 1164, 1172, 1170}) {
        EXPECT_TRUE(w.Enabled(caption));
        EXPECT_EQ(w.Text(caption), "");
    }
    EXPECT_EQ(w.Text(1146), "0");
    EXPECT_EQ(w.Text(1166), "0");
    // Style 0 is shown as Docked.
    EXPECT_EQ(w.Text(1167), "Docked");
    EXPECT_TRUE(w.Enabled(kCduPart));
    EXPECT_TRUE(w.Enabled(1162));
    EXPECT_EQ(w.title, "") << "a new file leaves the title as it was";
    const std::vector<UiFakeFileDialog> dialogs = UiFakeFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].filter, "Key Map File (*.dat)|KSV2_Brisko_*.dat|All Files (*.*)|*.*");
    EXPECT_EQ(dialogs[0].title, "Open File");
    EXPECT_EQ(dialogs[0].defaultExt, "dat");
    EXPECT_EQ(dialogs[0].initialPath, "KSV2_Brisko_*.dat");
    EXPECT_EQ(dialogs[0].options, kUiFileHideReadOnly);
    ASSERT_EQ(s.Boxes().size(), 1u);
    // The load message is the unit's own text after the Brisko title.
    EXPECT_EQ(s.Boxes()[0], std::string("Brisko Panel Window Info.|") + kPartUnit.loadMessage.text);

    // A part dialog opened and closed without recording still makes "OK (Save)" ask.
    CUiDialog* part = s.OpenPart(kCduPart, kCduDialog);
    ASSERT_NE(part, nullptr);
    // Closing the part with OK marks the map modified even though nothing was recorded.
    UiFakeClick(part, kIdOk);
    // Yes answers the save question; the save dialog then returns the same path.
    UiFakeQueueMessageBoxAnswer(kIdYes);
    UiFakeQueueFileDialogAnswer(true, path.c_str());
    UiFakeClick(s.Main(), kIdOk);
    EXPECT_EQ(s.WaitForEnd(), 0);
    EXPECT_TRUE(Asked());
    const std::vector<UiFakeFileDialog> all = UiFakeFileDialogs();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[1].save);
    EXPECT_EQ(all[1].initialPath, path);
    // The save dialog adds the overwrite prompt to the open dialog's options.
    EXPECT_EQ(all[1].options, kUiFileHideReadOnly | kUiFileOverwritePrompt);
    const std::vector<unsigned char> bytes = FileBytes(path);
    // 121 * 72 + 5 * 76 = 8712 + 380 = 9092 bytes.
    EXPECT_EQ(bytes.size(), 121u * 72 + 5 * 76);
    // Every byte of the saved file is zero.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), static_cast<long>(bytes.size()));
}

TEST(MapperFrame, FileReadSetsTheTitleAndQuitsWithoutAQuestion) {
    MapperSession s(kPartUnit);
    const std::string path = WriteSample(KeyMapUnit::Brisko, "KSV2_Brisko_a.dat");
    s.Load(path);
    // The title is the base plus the file name, with no "(Modified)" because nothing has changed.
    EXPECT_EQ(Title(s.Main()), "Kestov/Brisko Key Mapper : KSV2_Brisko_a.dat");
    const UiFakeSnapshot w = UiFakeRead(s.Main());
    EXPECT_EQ(w.Text(1163), "CDU");
    EXPECT_EQ(w.Text(1146), "400");
    EXPECT_EQ(w.Text(1166), "300");
    EXPECT_EQ(w.Text(1167), "Undocked");
    const MapperState m = State(s.Main());
    EXPECT_TRUE(m.KeyFileValid);
    EXPECT_FALSE(m.MapModified);
    EXPECT_EQ(m.image.Step(1, 0).code, 0x41u);
    UiFakeClick(s.Main(), kIdOk);
    EXPECT_EQ(s.WaitForEnd(), 0);
    EXPECT_FALSE(Asked());
}

TEST(MapperFrame, TitleShowsTheFileNamePartOfThePath) {
    struct Case {
        const char* given; // what the open dialog returns, in the scratch folder
        const char* shown;
    };
    // Both a slash and a backslash end the directory part; only the name after the last one is
    // shown.
    for (const Case& c : {Case{"plain.dat", "plain.dat"}, Case{"./in/slash.dat", "slash.dat"},
                          Case{"a\\b\\back.dat", "back.dat"}}) {
        MapperSession s(kPartUnit);
        const std::filesystem::path before = std::filesystem::current_path();
        const std::string folder = ScratchPath("");
        // The "in" folder must exist so that WriteSample can create ./in/slash.dat.
        std::filesystem::create_directories(folder + "in");
        WriteSample(KeyMapUnit::Brisko, c.given);
        // The relative name is resolved from the scratch folder. The current path is restored
        // right after Load, so later cases and tests run in the original folder.
        std::filesystem::current_path(folder);
        s.Load(c.given);
        std::filesystem::current_path(before);
        EXPECT_EQ(Title(s.Main()), std::string("Kestov/Brisko Key Mapper : ") + c.shown);
    }
}

TEST(MapperFrame, LongTitleGetsModifiedWithBoundedCopies) {
    MapperSession s(kPartUnit);
    // The name is 150 n's plus ".dat", 154 characters, which after the 27-character prefix gives
    // 181.
    const std::string path = WriteSample(KeyMapUnit::Brisko, std::string(150, 'n') + ".dat");
    s.Load(path);
    // The mark is made on the dialog thread, like every state read.
    UiRunOnDialogThread(s.Main(), [&] { MarkMapModified(*static_cast<MapperWindow*>(s.Main())); });
    const std::string title = Title(s.Main());
    // The title is cut to 127 characters (the 27-character prefix and 100 characters of the name)
    // before "(Modified)" is appended, for 137 in all.
    EXPECT_EQ(title.size(), 127u + 10u);
    EXPECT_EQ(title.substr(127), "(Modified)");
    EXPECT_EQ(title.substr(0, 27), "Kestov/Brisko Key Mapper : ");
}

TEST(MapperFrame, CancelledOpenDialogChangesNothing) {
    MapperSession s(kPartUnit);
    const std::string path = WriteSample(KeyMapUnit::Brisko, "KSV2_Brisko_b.dat");
    s.Load(path);
    CUiDialog* part = s.OpenPart(kCduPart, kCduDialog);
    ASSERT_NE(part, nullptr);
    // Closing the part with OK marks the loaded map modified.
    UiFakeClick(part, kIdOk);
    // An empty answer from the open dialog is a cancel, which must leave the map, its path and
    // MapModified untouched.
    s.Load("");
    const MapperState m = State(s.Main());
    EXPECT_TRUE(m.KeyFileValid);
    EXPECT_TRUE(m.MapModified);
    EXPECT_EQ(m.image.Step(1, 0).code, 0x41u) << "the map is kept";
    EXPECT_EQ(std::string(m.keyMapPath), path);
    EXPECT_EQ(s.Boxes().size(), 1u) << "no load message for a cancelled dialog";
    UiFakeQueueMessageBoxAnswer(kIdNo);
    UiFakeClick(s.Main(), kIdOk);
    EXPECT_EQ(s.WaitForEnd(), 0);
    // Because the modification was kept, OK asks the save question.
    EXPECT_TRUE(Asked());
}

TEST(MapperFrame, UnreadableFileIsReportedAndChangesNothing) {
    MapperSession s(kPartUnit);
    const std::string folder = ScratchPath("a_folder.dat");
    std::filesystem::create_directories(folder); // exists, cannot be read as a file
    s.Load(folder);
    ASSERT_EQ(s.Boxes().size(), 1u);
    // The box names the path that could not be read.
    EXPECT_EQ(s.Boxes()[0], "Brisko Panel Window Info.|Key-Map file cannot be read:\n" + folder);
    const MapperState m = State(s.Main());
    EXPECT_FALSE(m.KeyFileValid);
    // After a failed read the part buttons stay disabled.
    EXPECT_FALSE(UiFakeRead(s.Main()).Enabled(kCduPart));
    UiFakeClick(s.Main(), kIdOk);
    EXPECT_EQ(s.WaitForEnd(), 0);
    EXPECT_FALSE(Asked());
    // The load leaves the directory in place.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(MapperFrame, FailedSaveIsReportedAndTheWindowStays) {
    MapperSession s(kPartUnit);
    // The file is new, so the save below writes a fresh file.
    s.Load(ScratchPath("KSV2_Brisko_c.dat"));
    CUiDialog* part = s.OpenPart(kCduPart, kCduDialog);
    ASSERT_NE(part, nullptr);
    // Ending the part with Cancel still leaves the map modified, so OK asks and tries to save.
    UiFakeClick(part, kIdCancel); // the CDU dialog ends on Esc
    // The parent folder does not exist, so the write fails.
    const std::string bad = ScratchPath("no_such_folder/x.dat");
    UiFakeQueueMessageBoxAnswer(kIdYes);
    UiFakeQueueFileDialogAnswer(true, bad.c_str());
    UiFakeClick(s.Main(), kIdOk);
    // After a failed save the main window stays open for another try or a Cancel.
    EXPECT_TRUE(UiFakeRead(s.Main()).hasWindow);
    const std::vector<std::string> boxes = s.Boxes();
    EXPECT_EQ(boxes.back(), "Brisko Panel Key-Map|Key-Map file could not be saved:\n" + bad);
    // Cancel then ends the program without a further save.
    UiFakeClick(s.Main(), kIdCancel);
    EXPECT_EQ(s.WaitForEnd(), 0);
}

// "Cancel", the close box, No and a cancelled save dialog all end the program unwritten.
TEST(MapperFrame, EveryOtherEndWritesNothing) {
    enum class End { Cancel, CloseBox, No, SaveDialogCancelled };
    for (End end : {End::Cancel, End::CloseBox, End::No, End::SaveDialogCancelled}) {
        MapperSession s(kPartUnit);
        const std::string path = WriteSample(KeyMapUnit::Brisko, "KSV2_Brisko_d.dat");
        const std::vector<unsigned char> before = FileBytes(path);
        s.Load(path);
        CUiDialog* part = s.OpenPart(kCduPart, kCduDialog);
        ASSERT_NE(part, nullptr);
        UiFakeClick(part, kIdOk);
        // The image is cleared, so any write would change the file from the sample bytes and fail
        // the comparison below.
        UiRunOnDialogThread(s.Main(), [] { Mapper().image.Clear(); });
        switch (end) {
        case End::Cancel:
            UiFakeClick(s.Main(), kIdCancel);
            break;
        case End::CloseBox:
            // The close box arrives as the system close command.
            UiFakeSysCommand(s.Main(), kSysClose);
            break;
        case End::No:
            UiFakeQueueMessageBoxAnswer(kIdNo);
            UiFakeClick(s.Main(), kIdOk);
            break;
        // The question is answered Yes, but no file answer is queued, so the save dialog ends
        // cancelled.
        case End::SaveDialogCancelled:
            UiFakeQueueMessageBoxAnswer(kIdYes);
            UiFakeClick(s.Main(), kIdOk);
            break;
        }
        EXPECT_EQ(s.WaitForEnd(), 0);
        EXPECT_EQ(FileBytes(path), before);
    }
}

// Without a load, the slot buttons refuse with a stop box and leave the map unmodified.
TEST(MapperFrame, SlotButtonsRefuseWithoutAKeyFile) {
    struct Case {
        const MapperUnit* unit;
        int button;
        const char* box;
    };
    for (const Case& c :
         {Case{&kSlotUnit, 1139, "Tarvik Key Mapper|No valid key file specified!"},
          Case{&kNamedUnit, 1005, "CDU-II Key Mapper|No valid key file specified!"}}) {
        MapperSession s(*c.unit);
        // The button is enabled, since the click returns true, yet it refuses.
        EXPECT_TRUE(UiFakeClick(s.Main(), c.button));
        ASSERT_EQ(s.Boxes().size(), 1u);
        EXPECT_EQ(s.Boxes()[0], c.box);
        EXPECT_EQ(UiFakeMessageBoxes()[0].icon, UiIcon::Stop);
        EXPECT_FALSE(State(s.Main()).MapModified);
    }
}

// Every unit saves exactly N * 72 + W * 76 bytes.
TEST(MapperFrame, SavedSizeIsTheUnitsImageSize) {
    for (const MapperUnit* unit : {&kPartUnit, &kSlotUnit, &kNamedUnit}) {
        MapperSession s(*unit);
        const KeyMapLayout& layout = KeyMapLayoutOf(unit->unit);
        const std::string path = ScratchPath(std::string(layout.unitName) + ".dat");
        s.Load(path);
        // A new file with nothing changed would quit without asking, so MapModified is set
        // directly to force the save path.
        UiRunOnDialogThread(s.Main(), [] { Mapper().MapModified = true; });
        UiFakeQueueMessageBoxAnswer(kIdYes);
        UiFakeQueueFileDialogAnswer(true, path.c_str());
        UiFakeClick(s.Main(), kIdOk);
        EXPECT_EQ(s.WaitForEnd(), 0);
        // For example, a 65-slot image with 3 windows is 4680 + 228 = 4908 bytes.
        EXPECT_EQ(FileBytes(path).size(),
                  static_cast<std::size_t>(layout.slotCount * 72 + layout.blockCount * 76));
    }
}

// The unit without a title base (CDU2): a load keeps the title and MapModified, and every
// Key Input, however it ends, marks the map modified once.
TEST(MapperFrame, NamedUnitMarksEveryKeyInputAndLoadsKeepIt) {
    MapperSession s(kNamedUnit);
    // This unit has no title base, so the title is set by hand to see whether loads change it.
    UiRunOnDialogThread(s.Main(), [&] {
        static_cast<MapperWindow*>(s.Main())->SetWindowTitle("Kestov v2/CDU-II Key Mapper");
    });
    s.Load(WriteSample(KeyMapUnit::Cdu2, "KSV2_CDU2_a.dat"));
    // The load leaves the hand-set title unchanged.
    EXPECT_EQ(Title(s.Main()), "Kestov v2/CDU-II Key Mapper");
    CUiDialog* ki = s.OpenKeyInput(s.Main(), 1005);
    ASSERT_NE(ki, nullptr);
    // Button 1005's Key Input names its slot LSK_L1.
    EXPECT_EQ(UiFakeRead(ki).title, "Key Input [LSK_L1]");
    // Even a cancelled Key Input marks the map modified.
    UiFakeClick(ki, IDC_KEY_CANCEL);
    EXPECT_EQ(Title(s.Main()), "Kestov v2/CDU-II Key Mapper(Modified)");
    ki = s.OpenKeyInput(s.Main(), 1062);
    ASSERT_NE(ki, nullptr);
    UiFakeClick(ki, IDC_KEY_DONE);
    // A second load keeps both the "(Modified)" suffix and MapModified.
    s.Load(WriteSample(KeyMapUnit::Cdu2, "KSV2_CDU2_b.dat"));
    EXPECT_EQ(Title(s.Main()), "Kestov v2/CDU-II Key Mapper(Modified)");
    EXPECT_TRUE(State(s.Main()).MapModified);
}

// "Use Default Panel": any non-zero byte shows checked; a click stores 0 or 1.
TEST(MapperFrame, DefaultPanelBoxesWriteTheirBlock) {
    MapperSession s(kSlotUnit);
    KeyMapImage image(KeyMapUnit::Tarvik);
    // Tarvik block 1's flag byte, at 4830, is set to 7, a value a click never writes.
    image.Bytes()[KeyMapLayoutOf(KeyMapUnit::Tarvik).blocks[1].useDefaultPanel] = 7;
    const std::string path = ScratchPath("KSV2_Tarvk_a.dat");
    WriteFileBytes(path, image.Bytes(), image.Size());
    s.Load(path);
    UiFakeSnapshot w = UiFakeRead(s.Main());
    // Block 0's flag is 0 and shows unchecked; block 1's 7 shows checked.
    EXPECT_FALSE(w.Checked(1198));
    EXPECT_TRUE(w.Checked(1199));
    EXPECT_TRUE(w.Enabled(1220));
    // A click on the checked box stores 0. The second click stores 1, not the original 7.
    UiFakeClick(s.Main(), 1199);
    EXPECT_EQ(State(s.Main()).image.Block(1).useDefaultPanel, 0);
    EXPECT_TRUE(State(s.Main()).MapModified);
    UiFakeClick(s.Main(), 1199);
    EXPECT_EQ(State(s.Main()).image.Block(1).useDefaultPanel, 1);
}

TEST(MapperFrame, AboutEndsWithOk) {
    MapperSession s(kPartUnit);
    UiFakeClick(s.Main(), IDC_MAPPER_ABOUT);
    // The About dialog is awaited after the click.
    CUiDialog* about = UiFakeWaitForDialog(IDD_ABOUT);
    ASSERT_NE(about, nullptr);
    UiFakeClick(about, kIdOk);
    // OK closes it.
    EXPECT_TRUE(UiFakeWaitForNoDialog(IDD_ABOUT));
}

} // namespace
