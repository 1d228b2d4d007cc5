// KSV2_MCP_KeyCmd through the exports of the built module library, loaded afresh for every
// test as a hub loads it, with ".\Ombr.ini" and a key map in a scratch working directory,
// the in-memory desktop and ui, and the in-memory simulator, which the module must never
// reach.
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

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\Ombr.ini";
constexpr char kKeyMap[] = "KSV2_MCP_Test.dat";
constexpr int kSpeedUpSlot = 22;

// A key map whose speed-up slot presses the key 0x22.
bool WriteKeyMap(const char* path) {
    KeyMapImage image(KeyMapUnit::Ombrel);
    image.SetStep(kSpeedUpSlot, 0, KeyMapKeyStep(kSpeedUpSlot, 0x1E, false));
    return WriteKeyMapFile(path, image);
}

class OmbrelKeyCmdModule : public FsuipcModuleLibraryTest {
  protected:
    void SetUp() override {
        FsuipcModuleLibraryTest::SetUp();
        FakeDesktopSetScreenSize(65536, 65536);
        ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", "1", kIni));
        ASSERT_TRUE(WriteKeyMap(kKeyMap));
        Load(KSV2_OMBREL_KEYCMD_MODULE);
    }
    void TearDown() override {
        module_.Free();
        // Nothing ever reached the simulator.
        EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
        EXPECT_EQ(FsuipcFakeTryCount(), 0);
        FsuipcModuleLibraryTest::TearDown();
    }

    bool Init(const char* keyMap1 = kKeyMap) { return module_.init(keyMap1, "", 0, true); }

    // The reply to "SPD250+" and whether it played the speed-up slot.
    bool PlaysSpeedUp() {
        FakeDesktopClearLog();
        EXPECT_EQ(module_.Reply("SPD250+"), "");
        for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput))
            if (event.input.virtualKey == kSpeedUpSlot)
                return true;
        return false;
    }
};

// Ready whether or not the simulator runs: the simulator's window looked up after the key
// map, one pause of 100 ms, no message, FSUIPC never opened; the key map then plays, the
// poll and the radio section are not answered.
TEST_F(OmbrelKeyCmdModule, StartsWithOrWithoutTheSimulator) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "simulator running" : "no simulator");
        if (running)
            StartSimulator();
        FakeDesktopClearLog();
        EXPECT_TRUE(Init());
        EXPECT_THAT(FakeDesktopLog(),
                    ElementsAre(running ? "find FS98MAIN * -> \"Flight Simulator\""
                                        : "find FS98MAIN * -> none",
                                "pause 100"));
        EXPECT_FALSE(FsuipcClient::IsOpen());
        EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

        EXPECT_TRUE(PlaysSpeedUp());
        EXPECT_EQ(module_.Reply("DSPALL"), "");
        EXPECT_EQ(module_.Reply("COMs2345"), "");
        EXPECT_EQ(module_.Reply("NAVSEL1"), "");
    }
}

struct FailedStart {
    const char* name;
    const char* keyMap1;
    const char* lastSelection;
    const char* message;
};

void PrintTo(const FailedStart& c, std::ostream* os) {
    *os << c.name;
}

const std::string kLongPath = std::string(255, 'k') + ".dat";
const std::string kLongPathMessage = "Key-Map file for Ombrel loading failed:\n" + kLongPath;

class OmbrelKeyCmdFailedStart : public OmbrelKeyCmdModule,
                                public ::testing::WithParamInterface<FailedStart> {};

// A missing profile or key map: one owner-less stop message with the module's caption,
// false, and a module that plays nothing until a start-up succeeds.
TEST_P(OmbrelKeyCmdFailedStart, ShowsItsStopMessage) {
    const FailedStart& c = GetParam();
    ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", c.lastSelection, kIni));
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
    EXPECT_FALSE(PlaysSpeedUp());

    ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", "1", kIni));
    EXPECT_TRUE(Init());
    EXPECT_TRUE(PlaysSpeedUp());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OmbrelKeyCmdFailedStart,
    ::testing::Values(
        FailedStart{"NoProfile", kKeyMap, "",
                    "Selected Aircraft is missing.\nCheck INI file: .\\Ombr.ini"},
        FailedStart{"DialogCancelled", "", "1", "Key-Map File for Ombrel NOT specified"},
        FailedStart{"KeyMapMissingLongPath", kLongPath.c_str(), "1", kLongPathMessage.c_str()}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return info.param.name; });

// close_FP_CMD does nothing: a link the hub's process holds open stays open.
TEST_F(OmbrelKeyCmdModule, CloseLeavesTheLinkAlone) {
    ASSERT_TRUE(Init());
    ASSERT_TRUE(FsuipcClient::Open(nullptr));
    module_.close();
    EXPECT_TRUE(FsuipcClient::IsOpen());
    FsuipcClient::Close(nullptr);
}

} // namespace
