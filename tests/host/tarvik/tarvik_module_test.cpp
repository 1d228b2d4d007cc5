// KSV2_Tarvk_DEFAULT_FSUIPC's start-up and close through the exports of the built module
// library, loaded afresh for every test as a hub loads it, with ".\Tarvk.ini" and the key
// map in a scratch working directory, the in-memory desktop (windows, pauses), the
// in-memory simulator and the headless ui's message boxes and file dialogs.
#include "fsuipc_module_library_test.h"

#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "keymap_image.h"
#include "module_abi.h"
#include "profile.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\Tarvk.ini";
constexpr char kKeyMap[] = "KSV2_Tarvk_Test.dat";

class TarvikModule : public FsuipcModuleLibraryTest {
  protected:
    void SetUp() override {
        FsuipcModuleLibraryTest::SetUp();
        FsuipcFakeSetValue(0x3304, 4, 0x37100000);
        ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "1", kIni));
        ASSERT_TRUE(WriteKeyMap(kKeyMap));
        Load();
    }

    // A Tarvik key map with a caption on its first slot.
    static bool WriteKeyMap(const char* path) {
        return WriteKeyMapFile(path, KeyMapUnit::Tarvik, "AP/C");
    }

    void Load() { FsuipcModuleLibraryTest::Load(KSV2_TARVIK_MODULE); }

    bool Init(const char* keyMap1 = kKeyMap) { return module_.init(keyMap1, "", 25, true); }
};

// The whole start-up: key map, 100 ms, the simulator's window, the FSUIPC version read with
// its two 100 ms pauses; no message.
TEST_F(TarvikModule, StartsWithTheProfilesKeyMapAndTheSimulator) {
    StartSimulator();
    EXPECT_TRUE(Init());
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("pause 100", "find FS98MAIN * -> \"Flight Simulator\"", "pause 100",
                            "pause 100"));
    const auto fsuipc = FsuipcFakeLog();
    ASSERT_EQ(fsuipc.size(), 1u);
    EXPECT_FALSE(fsuipc[0].write);
    EXPECT_EQ(fsuipc[0].offset, 0x3304u);
    EXPECT_EQ(fsuipc[0].size, 4u);
    EXPECT_TRUE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    EXPECT_THAT(UiFakeFileDialogs(), IsEmpty());
}

// The FSUIPC version word at 0x3304: 0x36FF.... is refused, 0x3700.... accepted.
TEST_F(TarvikModule, FsuipcVersionWord) {
    const struct {
        std::uint32_t word;
        bool accepted;
    } cases[] = {{0x36FF0000, false}, {0x36FFFFFF, false}, {0x37000000, true}, {0x3700FFFF, true}};
    StartSimulator();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.word);
        Load();
        FsuipcFakeReset();
        UiFakeReset();
        FsuipcFakeSetValue(0x3304, 4, c.word);
        EXPECT_EQ(Init(), c.accepted);
        EXPECT_EQ(FsuipcClient::IsOpen(), c.accepted);
        EXPECT_EQ(UiFakeMessageBoxes().size(), c.accepted ? 0u : 1u);
    }
}

struct FailedStart {
    const char* name;
    const char* keyMap1;
    const char* lastSelection; // null: not written
    std::uint32_t fsuipcVersion;
    const char* message;
};

void PrintTo(const FailedStart& c, std::ostream* os) {
    *os << c.name;
}

class TarvikFailedStart : public TarvikModule, public ::testing::WithParamInterface<FailedStart> {};

// Each failure the user must act on: one owner-less stop message with the module's caption,
// false, and a module that answers nothing.
TEST_P(TarvikFailedStart, ShowsItsStopMessage) {
    const FailedStart& c = GetParam();
    ASSERT_TRUE(
        ProfileWriteText("Tarvk", "LastSelection", c.lastSelection ? c.lastSelection : "", kIni));
    FsuipcFakeSetValue(0x3304, 4, c.fsuipcVersion);
    StartSimulator();

    EXPECT_FALSE(Init(c.keyMap1));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, "Kestov/Tarvik");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].buttons, UiButtons::Ok);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_EQ(Reply("GEAUP"), "");
    EXPECT_EQ(Reply("DSPALL"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TarvikFailedStart,
    ::testing::Values(
        FailedStart{"NoProfile", kKeyMap, nullptr, 0x37100000,
                    "Selected Aircraft is missing.\nCheck INI file: .\\Tarvk.ini"},
        FailedStart{"NoKeyMapPath", "", "1", 0x37100000, "Key-Map File for Tarvik NOT specified"},
        FailedStart{"KeyMapMissing", "KSV2_Tarvk_Gone.dat", "1", 0x37100000,
                    "Key-Map file for Tarvik loading failed:\nKSV2_Tarvk_Gone.dat"},
        FailedStart{"OldFsuipc", kKeyMap, "1", 0x36FFFFFF, "Use FSUIPC version 3.7 or later"}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return info.param.name; });

// Without the simulator, or with FSUIPC not answering, the start fails silently, and the
// hub's retry succeeds once the simulator is there.
TEST_F(TarvikModule, FailsSilentlyUntilTheSimulatorRuns) {
    EXPECT_FALSE(Init());
    EXPECT_EQ(FsuipcFakeTryCount(), 0);

    StartSimulator();
    FsuipcFakeSetServerPresent(false);
    EXPECT_FALSE(Init());
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    FsuipcFakeSetServerPresent(true);
    EXPECT_TRUE(Init());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
}

// A second start-up does not open or check FSUIPC again, but reads the INI file and the
// key-map file again.
TEST_F(TarvikModule, SecondStartUpKeepsTheLinkAndRereadsTheFiles) {
    StartSimulator();
    ASSERT_TRUE(Init());
    ClearLogs();
    EXPECT_TRUE(Init());
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("pause 100", "find FS98MAIN * -> \"Flight Simulator\"", "pause 100"));
    EXPECT_TRUE(FsuipcClient::IsOpen());

    // The INI file is read again...
    ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "", kIni));
    EXPECT_FALSE(Init());
    ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "2", kIni));
    EXPECT_TRUE(Init());
    // ...and so is the key-map file.
    ASSERT_EQ(std::remove(kKeyMap), 0);
    EXPECT_FALSE(Init());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Selected Aircraft is missing.\nCheck INI file: .\\Tarvk.ini");
    EXPECT_EQ(boxes[1].text, std::string("Key-Map file for Tarvik loading failed:\n") + kKeyMap);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_TRUE(FsuipcClient::IsOpen());
}

// Without a profile key map the user picks one; a later dialog cancelled keeps that path.
TEST_F(TarvikModule, CancelledDialogKeepsThePreviousPath) {
    StartSimulator();
    UiFakeQueueFileDialogAnswer(true, kKeyMap);
    EXPECT_TRUE(Init(""));
    UiFakeQueueFileDialogAnswer(false, nullptr);
    EXPECT_TRUE(Init(""));

    const auto dialogs = UiFakeFileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].initialPath, ""); // empty at the first start-up after a load
    EXPECT_EQ(dialogs[1].initialPath, kKeyMap);
    for (const UiFakeFileDialog& d : dialogs) {
        EXPECT_FALSE(d.save);
        EXPECT_EQ(d.filter, "KSV2 Key Map File (*.dat)|KSV2_Tarvk_*.dat|All Files (*.*)|*.*");
        EXPECT_EQ(d.title, "Open File");
        EXPECT_EQ(d.defaultExt, "dat");
        EXPECT_EQ(d.options, kUiFileHideReadOnly);
    }
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    // A profile key map given later replaces the path.
    ASSERT_TRUE(WriteKeyMap("KSV2_Tarvk_Other.dat"));
    EXPECT_TRUE(Init("KSV2_Tarvk_Other.dat"));
    UiFakeQueueFileDialogAnswer(false, nullptr);
    EXPECT_TRUE(Init(""));
    EXPECT_EQ(UiFakeFileDialogs().back().initialPath, "KSV2_Tarvk_Other.dat");
}

// The first 36 polls after the load carry the three page set-up texts, 12 records each;
// the poll that ends one text already carries the next. A later start-up rebuilds the texts
// but does not stream them again: the 37th poll and every one after it is a display answer.
TEST_F(TarvikModule, FirstPollsStreamThePageTextsOncePerLoad) {
    ASSERT_TRUE(ProfileWriteText("Aircraft1", "APC_Buff_0", "HDG SPD ALT VVS", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft1", "USR_Buff_1", "VIEW", kIni));
    StartSimulator();
    ASSERT_TRUE(Init());

    std::vector<std::string> stream;
    for (int poll = 0; poll < 36; ++poll)
        stream.push_back(Reply("DSPALL"));
    const std::vector<std::string> apc(stream.begin(), stream.begin() + 12);
    EXPECT_THAT(apc,
                ElementsAre("FUNAPC00", "DSPC0000", "DSPS0000", "DSP*HDG ", "DSP*SPD ", "DSP*ALT ",
                            "DSP*VVS ", "DSP*    ", "DSP*    ", "DSP*    ", "DSP*    ", "DSP*"));
    EXPECT_EQ(stream[12], "FUNAPM00");
    EXPECT_EQ(stream[24], "FUNUSR00");
    EXPECT_EQ(stream[31], "DSP*VIEW");
    EXPECT_EQ(stream[35], "DSP*");

    // The simulator's gear and flaps are up, which the panel has not been told yet; then
    // nothing changes.
    ASSERT_TRUE(Init());
    EXPECT_EQ(Reply("DSPALL"), "GEAOFF");
    EXPECT_EQ(Reply("DSPALL"), "FLP0");
    EXPECT_EQ(Reply("DSPALL"), "");
}

// Proc_FP_CMD empties its text; null records are ignored; close_FP_CMD releases the link.
TEST_F(TarvikModule, ProcEmptiesItsTextAndCloseReleasesTheLink) {
    EXPECT_EQ(Reply("DSPALL"), "");
    StartSimulator();
    ASSERT_TRUE(Init());
    char text[16] = "GEAUP";
    module_.proc(text);
    EXPECT_EQ(text[0], '\0');
    module_.fpCmd(nullptr);
    module_.proc(nullptr);

    ASSERT_TRUE(FsuipcClient::IsOpen());
    module_.close();
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
}

} // namespace
