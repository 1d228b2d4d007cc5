// KSV2_MCP_DEFAULT_FSUIPC through the exports of the built module library, loaded afresh
// for every test as a hub loads it, with ".\Ombr.ini" and the key map in a scratch working
// directory, the in-memory desktop (windows, pauses), the in-memory simulator and the
// headless ui's message boxes and file dialogs.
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

constexpr char kIni[] = ".\\Ombr.ini";
constexpr char kKeyMap[] = "KSV2_MCP_Test.dat";

class OmbrelModule : public FsuipcModuleLibraryTest {
  protected:
    void SetUp() override {
        FsuipcModuleLibraryTest::SetUp();
        FsuipcFakeSetValue(0x3304, 4, 0x37100000);
        ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", "1", kIni));
        ASSERT_TRUE(WriteKeyMapFile(kKeyMap, KeyMapUnit::Ombrel, "MCP"));
        Load();
    }

    void Load() { FsuipcModuleLibraryTest::Load(KSV2_OMBREL_MODULE); }

    bool Init(const char* keyMap1 = kKeyMap) { return module_.init(keyMap1, "", 25, true); }
};

// The whole start-up: the simulator's window at once after the key map, the FSUIPC version
// read with its two 100 ms pauses, no message; then the first polls bring the panel up to
// date with the simulator, and the panel's COM1 select shows COM1.
TEST_F(OmbrelModule, StartsAndAnswersThePoll) {
    StartSimulator();
    EXPECT_TRUE(Init());
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("find FS98MAIN * -> \"Flight Simulator\"", "pause 100", "pause 100"));
    const auto fsuipc = FsuipcFakeLog();
    ASSERT_EQ(fsuipc.size(), 1u);
    EXPECT_EQ(fsuipc[0].offset, 0x3304u);
    EXPECT_TRUE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    FsuipcFakeSetValue(0x07E2, 2, 210);
    FsuipcFakeSetValue(0x07CC, 2, 0x4000);
    std::vector<std::string> replies;
    for (int poll = 0; poll < 6; ++poll)
        replies.push_back(Reply("DSPALL"));
    EXPECT_THAT(replies, ElementsAre("SPD210", "HDG090", "ALT00000", "DSP1*00*", "DSP0<00>", ""));

    EXPECT_EQ(Reply("COMSEL1"), "");
    FsuipcFakeSetValue(0x034E, 2, 0x2250);
    EXPECT_EQ(Reply("DSPALL"), "COMx2250");
    EXPECT_EQ(Reply("COMs2345"), "");
    EXPECT_EQ(FsuipcFakeGetValue(0x311A, 2), 0x2345u);
    EXPECT_EQ(Reply("DSPALL"), "");

    FakeDesktopCloseWindow(sim_);
    EXPECT_EQ(Reply("DSPALL"), "CMDEXIT");
}

// The FSUIPC version word at 0x3304: 0x36FF.... is refused, 0x3700.... accepted.
TEST_F(OmbrelModule, FsuipcVersionWord) {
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
    const char* lastSelection;
    std::uint32_t fsuipcVersion;
    const char* message;
};

void PrintTo(const FailedStart& c, std::ostream* os) {
    *os << c.name;
}

// A key-map path of the longest length the buffer holds (259 characters).
const std::string kLongPath = std::string(255, 'k') + ".dat";
const std::string kLongPathMessage = "Key-Map file for Ombrel loading failed:\n" + kLongPath;

class OmbrelFailedStart : public OmbrelModule, public ::testing::WithParamInterface<FailedStart> {};

// Each failure the user must act on: one owner-less stop message with the module's caption,
// false, and a module that answers nothing.
TEST_P(OmbrelFailedStart, ShowsItsStopMessage) {
    const FailedStart& c = GetParam();
    ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", c.lastSelection, kIni));
    FsuipcFakeSetValue(0x3304, 4, c.fsuipcVersion);
    StartSimulator();
    UiFakeQueueFileDialogAnswer(false, nullptr);

    EXPECT_FALSE(Init(c.keyMap1));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, "Kestov/Ombrel");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].buttons, UiButtons::Ok);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
    EXPECT_FALSE(FsuipcClient::IsOpen());
    FsuipcFakeSetValue(0x07E2, 2, 250);
    EXPECT_EQ(Reply("DSPALL"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OmbrelFailedStart,
    ::testing::Values(FailedStart{"NoProfile", kKeyMap, "", 0x37100000,
                                  "Selected Aircraft is missing.\nCheck INI file: .\\Ombr.ini"},
                      FailedStart{"DialogCancelled", "", "1", 0x37100000,
                                  "Key-Map File for Ombrel NOT specified"},
                      FailedStart{"KeyMapMissing", "KSV2_MCP_Gone.dat", "1", 0x37100000,
                                  "Key-Map file for Ombrel loading failed:\nKSV2_MCP_Gone.dat"},
                      FailedStart{"KeyMapMissingLongPath", kLongPath.c_str(), "1", 0x37100000,
                                  kLongPathMessage.c_str()},
                      FailedStart{"OldFsuipc", kKeyMap, "1", 0x36FFFFFF,
                                  "Use FSUIPC version 3.7 or later"}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return info.param.name; });

// An empty profile key map opens the dialog at every start-up, with the last choice as the
// initial name.
TEST_F(OmbrelModule, DialogOffersTheOmbrelKeyMaps) {
    StartSimulator();
    UiFakeQueueFileDialogAnswer(true, kKeyMap);
    EXPECT_TRUE(Init(""));
    UiFakeQueueFileDialogAnswer(false, nullptr);
    EXPECT_TRUE(Init(""));

    const auto dialogs = UiFakeFileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].initialPath, "");
    EXPECT_EQ(dialogs[1].initialPath, kKeyMap);
    for (const UiFakeFileDialog& d : dialogs) {
        EXPECT_FALSE(d.save);
        EXPECT_EQ(d.filter, "KSV2 Key Map File (*.dat)|KSV2_MCP_*.dat|All Files (*.*)|*.*");
        EXPECT_EQ(d.title, "Open File");
        EXPECT_EQ(d.defaultExt, "dat");
        EXPECT_EQ(d.options, kUiFileHideReadOnly);
    }
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
}

// Without the simulator the start fails silently; the hub's retry succeeds once it runs.
TEST_F(OmbrelModule, FailsSilentlyUntilTheSimulatorRuns) {
    EXPECT_FALSE(Init());
    EXPECT_EQ(FsuipcFakeTryCount(), 0);
    StartSimulator();
    FsuipcFakeSetServerPresent(false);
    EXPECT_FALSE(Init());
    EXPECT_FALSE(FsuipcClient::IsOpen());
    FsuipcFakeSetServerPresent(true);
    EXPECT_TRUE(Init());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
}

// Proc_FP_CMD has an empty body; null records are ignored; close_FP_CMD releases the link.
TEST_F(OmbrelModule, ProcDoesNothingAndCloseReleasesTheLink) {
    StartSimulator();
    ASSERT_TRUE(Init());
    char text[16] = "SPD250+";
    module_.proc(text);
    EXPECT_STREQ(text, "SPD250+");
    module_.fpCmd(nullptr);
    module_.proc(nullptr);

    ASSERT_TRUE(FsuipcClient::IsOpen());
    module_.close();
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
}

} // namespace
