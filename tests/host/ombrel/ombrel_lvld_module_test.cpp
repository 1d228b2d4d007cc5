// KSV2_MCP_LVLD_763_FSUIPC through the exports of the built module library, loaded afresh
// for every test as a hub loads it, with ".\Ombr.ini" and the key map in a scratch working
// directory, the in-memory desktop, simulator, ui and Level-D add-on (the test program
// provides them all, as the add-on's DLL and the hub's Windows would).
#include "fsuipc_module_library_test.h"

#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "keymap_image.h"
#include "lvld_fake.h"
#include "module_abi.h"
#include "profile.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\Ombr.ini";
constexpr char kKeyMap[] = "KSV2_MCP_LVLD.dat";
constexpr char kAddOnMissing[] =
    "Fail to load aircraft dependent module.\nCheck Level-D 767-300ER installation";
constexpr char kFindSimulator[] = "find FS98MAIN * -> \"Flight Simulator\"";

class OmbrelLvldModule : public FsuipcModuleLibraryTest {
  protected:
    void SetUp() override {
        FsuipcModuleLibraryTest::SetUp();
        LvldFakeReset();
        FsuipcFakeSetValue(0x3304, 4, 0x37100000);
        ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", "1", kIni));
        ASSERT_TRUE(WriteKeyMapFile(kKeyMap, KeyMapUnit::Ombrel));
        StartSimulator();
        Load(KSV2_OMBREL_LVLD_MODULE);
    }
    void TearDown() override {
        FsuipcModuleLibraryTest::TearDown();
        LvldFakeReset();
    }

    bool Init() { return module_.init(kKeyMap, "", 25, false); }
};

// The start-up reads the FSUIPC version (with its pause), opens the add-on's session and
// only then makes its closing pause; the module then works through the add-on, and the
// close ends the session after FSUIPC.
TEST_F(OmbrelLvldModule, StartsWorksAndClosesWithTheAddOn) {
    EXPECT_TRUE(Init());
    EXPECT_THAT(FakeDesktopLog(), ElementsAre(kFindSimulator, "pause 100", "pause 100"));
    EXPECT_THAT(LvldFakeCalls(), ElementsAre("session 1 202"));
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    LvldFakeClearCalls();
    EXPECT_EQ(module_.Reply("APLAT+"), "");
    EXPECT_EQ(module_.Reply("DSPALL"), "SPD---"); // a zero record: the speed window blank
    EXPECT_THAT(LvldFakeCalls(), ElementsAre("command 6 1", "read"));

    module_.close();
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_THAT(LvldFakeCalls(), ElementsAre("command 6 1", "read", "session 0 202"));
}

// An add-on that does not answer ready fails the start-up with its message and without the
// closing pause, every time the hub retries; the FSUIPC link stays open, so a retry goes
// straight to the session. The close ends the session all the same.
TEST_F(OmbrelLvldModule, FailedSessionShowsItsMessageAndEndsAtOnce) {
    LvldFakeSetSessionResult(0);
    EXPECT_FALSE(Init());
    EXPECT_THAT(FakeDesktopLog(), ElementsAre(kFindSimulator, "pause 100"));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kAddOnMissing);
    EXPECT_EQ(boxes[0].caption, "Kestov/Ombrel");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
    EXPECT_TRUE(FsuipcClient::IsOpen());
    EXPECT_EQ(module_.Reply("DSPALL"), "");
    EXPECT_EQ(module_.Reply("APLAT+"), "");

    FakeDesktopClearLog();
    FsuipcFakeClearLog();
    EXPECT_FALSE(Init());
    EXPECT_THAT(FakeDesktopLog(), ElementsAre(kFindSimulator));
    EXPECT_EQ(UiFakeMessageBoxes().size(), 2u);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());

    // The add-on ready at last: the kept link, the session, then the closing pause.
    LvldFakeSetSessionResult(1);
    FakeDesktopClearLog();
    EXPECT_TRUE(Init());
    EXPECT_THAT(FakeDesktopLog(), ElementsAre(kFindSimulator, "pause 100"));

    module_.close();
    EXPECT_THAT(LvldFakeCalls(),
                ElementsAre("session 1 202", "session 1 202", "session 1 202", "session 0 202"));
    EXPECT_FALSE(FsuipcClient::IsOpen());
}

} // namespace
