// Key-map file loading: one read of up to the unit's size into the image, the path from the
// profile or from the open-file dialog, and the start-up's stop messages.
#include "keymap_file.h"
#include "keymap_files.h"
#include "scratch_dir.h"

#include "ui_fake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// This fill byte marks every byte that the load left untouched.
constexpr unsigned char kOld = 0xEE; // what the image held before a load

// Gives a known byte for each file position, wrapping at 256; for example, i = 0 gives 1, i = 36
// gives 253 and i = 37 gives 260 - 256 = 4.
unsigned char FileByte(std::size_t i) {
    return static_cast<unsigned char>(i * 7 + 1);
}

struct LengthCase {
    const char* name;
    KeyMapUnit unit;
    // This is signed, so a negative delta makes the file shorter than the unit's size.
    long delta; // file length = the unit's size + delta
};

// A short file fills only its own length and leaves the rest of the image as it was (the
// previous image's bytes on a later start-up); a long one gives only the unit's size.
TEST(KeyMapLoadTest, ReadsAtMostTheUnitSizeAndKeepsTheBytesBehindAShortFile) {
    const LengthCase cases[] = {
        {"short Tarvik", KeyMapUnit::Tarvik, -4000},
        {"exact Tarvik", KeyMapUnit::Tarvik, 0},
        {"long Tarvik", KeyMapUnit::Tarvik, 500},
        {"one byte short small Brisko", KeyMapUnit::SmallBrisko, -1},
        {"long small Brisko", KeyMapUnit::SmallBrisko, 10000},
        {"long Brisko", KeyMapUnit::Brisko, 1},
        {"empty file", KeyMapUnit::Ombrel, -6564},
    };
    ScratchDir dir;
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = std::make_unique<KeyMapImage>(c.unit);
        // The whole maximum-size buffer is filled, not only Size() bytes, so a load that wrote
        // past the unit's size would show in the check below.
        std::memset(image->Bytes(), kOld, kKeyMapImageMaxSize);
        // For example, "long Tarvik" writes Size() + 500 bytes and "one byte short small Brisko"
        // writes Size() - 1 bytes.
        const std::size_t length = static_cast<std::size_t>(image->Size() + c.delta);
        std::vector<unsigned char> bytes(length);
        for (std::size_t i = 0; i < length; ++i)
            bytes[i] = FileByte(i);
        // Each case overwrites the same file in the scratch directory.
        ASSERT_TRUE(WriteBytesFile("map.dat", bytes));

        // The load reports success for any length, including an empty file.
        ASSERT_TRUE(KeyMapLoad(*image, "map.dat"));
        // The number of file bytes that should have arrived: Size() - 4000 for "short Tarvik", and
        // Size() for the exact and long cases.
        const std::size_t read = std::min<std::size_t>(length, image->Size());
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < kKeyMapImageMaxSize; ++i)
            wrong += image->Bytes()[i] != (i < read ? FileByte(i) : kOld) ? 1 : 0;
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(KeyMapLoadTest, MissingFileLeavesTheImageAlone) {
    ScratchDir dir;
    auto image = std::make_unique<KeyMapImage>(KeyMapUnit::Tarvik);
    image->SetCaption(0, "AP/C");
    // A missing file, an empty path and a null path each fail, and the image's caption shows that
    // it was not changed.
    EXPECT_FALSE(KeyMapLoad(*image, "absent.dat"));
    EXPECT_FALSE(KeyMapLoad(*image, ""));
    EXPECT_FALSE(KeyMapLoad(*image, nullptr));
    EXPECT_STREQ(image->Block(0).caption, "AP/C");
}

// The fields are the unit name used in the messages, the message caption, and the dialog's filter
// description, file pattern and title.
constexpr KeyMapStartTexts kTarvik{
    "Tarvik", "Kestov/Tarvik", {"KSV2 Key Map File (*.dat)", "KSV2_Tarvk_*.dat", "Open File"}};
constexpr KeyMapStartTexts kSmallBrisko{
    "u-Brisko",
    "Kestov/u-Brisko",
    {"u-Brisko Key Map File (*.dat)", "KSV2_uBrisko_*.dat", "Open File (u-Brisko Func)"}};

class KeyMapStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UiFakeReset();
        a_.SetCaption(0, "from A");
        b_.SetCaption(0, "from B");
        // The two files differ only in slot 0's caption, so LoadedCaption tells which one was
        // read; dir_ is declared first, so the files are written into the scratch directory.
        ASSERT_TRUE(WriteKeyMapFile("KSV2_Tarvk_A.dat", a_));
        ASSERT_TRUE(WriteKeyMapFile("KSV2_Tarvk_B.dat", b_));
    }
    std::string LoadedCaption() const { return image_.Block(0).caption; }

    ScratchDir dir_;
    KeyMapImage a_{KeyMapUnit::Tarvik};
    KeyMapImage b_{KeyMapUnit::Tarvik};
    KeyMapImage image_{KeyMapUnit::Tarvik};
    // KeyMapStart leaves the path it used here, whether it came from the profile or from the
    // dialog.
    char path_[kKeyMapPathSize] = {};
};

TEST_F(KeyMapStartTest, ProfilePathIsUsedWithoutADialog) {
    // The earlier content of path_ is B, so the result shows that a non-empty profile path wins
    // over it.
    std::strcpy(path_, "KSV2_Tarvk_B.dat");
    ASSERT_TRUE(KeyMapStart(kTarvik, "KSV2_Tarvk_A.dat", path_, sizeof path_, image_));
    EXPECT_STREQ(path_, "KSV2_Tarvk_A.dat");
    EXPECT_EQ(LoadedCaption(), "from A");
    EXPECT_TRUE(UiFakeFileDialogs().empty());
    EXPECT_TRUE(UiFakeMessageBoxes().empty());
}

TEST_F(KeyMapStartTest, EmptyProfilePathOpensTheUnitsDialog) {
    // An empty profile path opens the dialog, and the queued answer chooses B.
    UiFakeQueueFileDialogAnswer(true, "KSV2_Tarvk_B.dat");
    ASSERT_TRUE(KeyMapStart(kTarvik, "", path_, sizeof path_, image_));
    EXPECT_STREQ(path_, "KSV2_Tarvk_B.dat");
    EXPECT_EQ(LoadedCaption(), "from B");

    const auto dialogs = UiFakeFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0].save);
    // The filter is the unit's description and pattern followed by an "All Files" pair, separated
    // by '|'.
    EXPECT_EQ(dialogs[0].filter, "KSV2 Key Map File (*.dat)|KSV2_Tarvk_*.dat|All Files (*.*)|*.*");
    EXPECT_EQ(dialogs[0].title, "Open File");
    EXPECT_EQ(dialogs[0].defaultExt, "dat");
    EXPECT_EQ(dialogs[0].initialPath, "");
    EXPECT_EQ(dialogs[0].options, kUiFileHideReadOnly);
}

// A dialog cancelled on a later start-up leaves the path used last, which is loaded again.
TEST_F(KeyMapStartTest, CancelledDialogKeepsThePreviousPath) {
    std::strcpy(path_, "KSV2_Tarvk_A.dat");
    // A null profile path is handled like an empty one and opens the dialog; the cancel is queued
    // for it.
    UiFakeQueueFileDialogAnswer(false, nullptr);
    ASSERT_TRUE(KeyMapStart(kTarvik, nullptr, path_, sizeof path_, image_));
    EXPECT_STREQ(path_, "KSV2_Tarvk_A.dat");
    EXPECT_EQ(LoadedCaption(), "from A");
    ASSERT_EQ(UiFakeFileDialogs().size(), 1u);
    EXPECT_EQ(UiFakeFileDialogs()[0].initialPath, "KSV2_Tarvk_A.dat");
    EXPECT_TRUE(UiFakeMessageBoxes().empty());
}

TEST_F(KeyMapStartTest, NoPathIsAStopMessageNamingTheUnit) {
    // One cancel is queued for each of the two KeyMapStart calls below.
    UiFakeQueueFileDialogAnswer(false, nullptr);
    UiFakeQueueFileDialogAnswer(false, nullptr);
    EXPECT_FALSE(KeyMapStart(kTarvik, "", path_, sizeof path_, image_));
    EXPECT_FALSE(KeyMapStart(kSmallBrisko, "", path_, sizeof path_, image_));

    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Key-Map File for Tarvik NOT specified");
    EXPECT_EQ(boxes[0].caption, "Kestov/Tarvik");
    EXPECT_EQ(boxes[1].text, "Key-Map File for u-Brisko NOT specified");
    EXPECT_EQ(boxes[1].caption, "Kestov/u-Brisko");
    for (const UiFakeMessageBox& box : boxes) {
        EXPECT_EQ(box.icon, UiIcon::Stop);
        EXPECT_EQ(box.buttons, UiButtons::Ok);
        EXPECT_EQ(box.ownerTemplateId, 0);
    }
    // The second dialog used the small Brisko texts.
    EXPECT_EQ(UiFakeFileDialogs()[1].title, "Open File (u-Brisko Func)");
    EXPECT_EQ(UiFakeFileDialogs()[1].filter,
              "u-Brisko Key Map File (*.dat)|KSV2_uBrisko_*.dat|All Files (*.*)|*.*");
}

// The message names the path in full, up to the 259 characters its buffer holds; a longer
// profile text is cut to them.
TEST_F(KeyMapStartTest, UnreadableFileIsAStopMessageWithThePathInFull) {
    // "missing_" has 8 characters and ".dat" has 4, so the filler of kKeyMapPathSize - 13
    // characters makes the name exactly kKeyMapPathSize - 1 characters long.
    const std::string longest = "missing_" + std::string(kKeyMapPathSize - 1 - 12, 'k') + ".dat";
    ASSERT_EQ(longest.size(), static_cast<std::size_t>(kKeyMapPathSize - 1));
    EXPECT_FALSE(KeyMapStart(kTarvik, longest.c_str(), path_, sizeof path_, image_));
    // The extra "-cut" is dropped when the path is copied into path_, so this call fails on the
    // same file and shows the same message.
    EXPECT_FALSE(KeyMapStart(kTarvik, (longest + "-cut").c_str(), path_, sizeof path_, image_));
    EXPECT_EQ(std::string(path_), longest);

    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Key-Map file for Tarvik loading failed:\n" + longest);
    EXPECT_EQ(boxes[1].text, boxes[0].text);
    EXPECT_EQ(boxes[0].caption, "Kestov/Tarvik");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
    // Neither failed load changed the image, so its caption is still empty.
    EXPECT_EQ(LoadedCaption(), "");
}

} // namespace
