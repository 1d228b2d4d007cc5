// KSV2_COM_DEFAULT_FSUIPC through the exports of the built module library, loaded afresh for
// every test as a hub loads it, with ".\COM.ini" in a scratch working directory, the
// in-memory desktop and simulator and the headless ui's message-box log.
#include "fsuipc_module_library_test.h"

#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "module_abi.h"
#include "profile.h"
#include "sim_requests.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\COM.ini";

class ComModule : public FsuipcModuleLibraryTest {
  protected:
    void SetUp() override {
        FsuipcModuleLibraryTest::SetUp();
        FsuipcFakeSetValue(0x3304, 4, 0x37100000);
        FsuipcFakeSetValue(0x034E, 2, 0x1800);
        FsuipcFakeSetValue(0x3118, 2, 0x1800);
        for (std::uint32_t offset : {0x0350u, 0x0352u, 0x311Eu, 0x3120u})
            FsuipcFakeSetValue(offset, 2, 0x0800);
        FsuipcFakeSetValue(0x0354, 2, 0x1200);
        ASSERT_TRUE(ProfileWriteText("COM", "LastSelection", "1", kIni));
        Load(KSV2_COM_DEFAULT_MODULE);
    }

    bool Init() { return module_.init("ignored.dat", nullptr, 50, true); }

    // The reads of the FSUIPC version so far.
    static int VersionReads() {
        int reads = 0;
        for (const FsuipcFakeAccess& access : FsuipcFakeLog())
            reads += !access.write && access.offset == 0x3304;
        return reads;
    }
};

TEST_F(ComModule, StartsWithTheSimulatorAndReportsWhatDiffersFromTheStartValues) {
    StartSimulator();
    FsuipcFakeSetValue(0x3118, 2, 0x2150);
    EXPECT_TRUE(Init());
    // The main window is looked up without a wait; one pause follows the version read.
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("find FS98MAIN * -> \"Flight Simulator\"", "pause 100"));
    EXPECT_TRUE(FsuipcClient::IsOpen());
    EXPECT_EQ(VersionReads(), 1);
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    EXPECT_EQ(Reply("DSPALL"), "COMx2150"); // COM1 equals its start value
    EXPECT_EQ(Reply("DSPALL"), "");

    FsuipcFakeClearLog();
    EXPECT_EQ(Reply("COMX1895"), "");
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x034E, 2, 0x1895}));
    EXPECT_EQ(Reply("DSPALL"), ""); // not sent back

    // A later start-up resets the caches but does not check the version again.
    FsuipcFakeClearLog();
    FakeDesktopClearLog();
    EXPECT_TRUE(Init());
    EXPECT_EQ(VersionReads(), 0);
    EXPECT_THAT(FakeDesktopLog(), ElementsAre("find FS98MAIN * -> \"Flight Simulator\""));
    EXPECT_EQ(Reply("DSPALL"), "COMX1895");
    EXPECT_EQ(Reply("DSPALL"), "COMx2150");
}

TEST_F(ComModule, ReadsTheProfileFlags) {
    ASSERT_TRUE(ProfileWriteText("Aircraft1", "VOR_Beeper", "yes", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft1", "THR_as_VS_hold", "Y", kIni));
    StartSimulator();
    ASSERT_TRUE(Init());
    FsuipcFakeClearLog();
    Reply("APLTHR");
    Reply("NAV1ON");
    Reply("NAV1ON");
    const auto writes = SimWrites();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0], (SimWriteSeen{0x07EC, 4, 1}));
    EXPECT_EQ(writes[1], (SimWriteSeen{0x3122, 1, 0x10})); // toggled on, then off
    EXPECT_EQ(writes[2], (SimWriteSeen{0x3122, 1, 0x00}));

    // "no" clears a flag; an empty value keeps it.
    ASSERT_TRUE(ProfileWriteText("Aircraft1", "VOR_Beeper", "", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft1", "THR_as_VS_hold", "no", kIni));
    ASSERT_TRUE(Init());
    FsuipcFakeClearLog();
    Reply("APLTHR");
    Reply("NAV1ON");
    EXPECT_THAT(SimWrites(),
                ElementsAre(SimWriteSeen{0x0810, 4, 1}, SimWriteSeen{0x3122, 1, 0x10}));
}

TEST_F(ComModule, FailsWithoutAProfileSelection) {
    StartSimulator();
    ASSERT_TRUE(ProfileWriteText("COM", "LastSelection", "", kIni));
    EXPECT_FALSE(Init());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Selected Aircraft is missing.\nCheck INI file: .\\COM.ini");
    EXPECT_EQ(boxes[0].caption, "Kestov/Corvane");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_EQ(Reply("DSPALL"), "");
}

TEST_F(ComModule, FailsSilentlyWithoutASimulator) {
    EXPECT_FALSE(Init()); // no main window: FSUIPC is not even tried
    EXPECT_FALSE(FsuipcClient::IsOpen());
    StartSimulator();
    FsuipcFakeSetServerPresent(false);
    EXPECT_FALSE(Init());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    EXPECT_EQ(Reply("DSPALL"), "");
    EXPECT_EQ(Reply("COMX1895"), "");
    EXPECT_THAT(SimWrites(), IsEmpty());
}

TEST_F(ComModule, RefusesAnFsuipcOlderThan37) {
    StartSimulator();
    FsuipcFakeSetValue(0x3304, 4, 0x36FFFFFF);
    EXPECT_FALSE(Init());
    EXPECT_FALSE(FsuipcClient::IsOpen());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Use FSUIPC version 3.7 or later");
    EXPECT_EQ(boxes[0].caption, "Kestov/Corvane");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(Reply("DSPALL"), "");
}

TEST_F(ComModule, CloseEndsTheLinkAndProcDoesNothing) {
    StartSimulator();
    ASSERT_TRUE(Init());
    char text[16] = "COMX1895";
    module_.proc(text);
    EXPECT_STREQ(text, "COMX1895");
    module_.close();
    EXPECT_FALSE(FsuipcClient::IsOpen());
}

} // namespace
