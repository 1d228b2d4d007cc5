// The Windows FsuipcClient against a real simulator window: our stand-in under Wine.
//
// The host-side wine test (fsuipc_wine_test.cpp) starts sim-standin and runs this program
// with KSV2_E2E_STANDIN naming what the stand-in is set up for:
//   serve   it answers exchanges; KSV2_E2E_FSUIPC_VERSION and KSV2_E2E_SIM_VERSION hold the
//           version words it was given; the host checks afterwards what was written;
//   refuse  it refuses every exchange;
//   input   it shows the floating panel "Overhead" in front; this program sends it a key
//           and a click through the desktop facility, and the host checks the stand-in's
//           log.
// Run alone (as in the Windows build's own tests), no simulator runs and only the
// no-simulator case applies.
#include "desktop.h"
#include "fsuipc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::uint32_t EnvNumber(const char* name) {
    return static_cast<std::uint32_t>(std::strtoul(Env(name).c_str(), nullptr, 0));
}

bool StandinIs(const char* setup) {
    return Env("KSV2_E2E_STANDIN") == setup;
}

TEST(FsuipcWin32Test, OpenFailsCleanlyWithoutSimulator) {
    if (!Env("KSV2_E2E_STANDIN").empty())
        GTEST_SKIP() << "a simulator stand-in runs";
    FsuipcError error = FsuipcOk;
    EXPECT_FALSE(FsuipcClient::Open(&error));
    EXPECT_EQ(error, FsuipcNoServer);
    EXPECT_FALSE(FsuipcClient::IsOpen());
    std::uint32_t v = 7;
    EXPECT_FALSE(FsuipcClient::Read(0x3304, 4, &v, &error));
    EXPECT_EQ(error, FsuipcNotOpen);
    EXPECT_FALSE(FsuipcClient::Process(&error));
    EXPECT_EQ(error, FsuipcNotOpen);
    EXPECT_EQ(v, 7u);
    EXPECT_TRUE(FsuipcClient::Close(&error));
}

class FsuipcWin32StandinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!StandinIs("serve"))
            GTEST_SKIP() << "no serving stand-in (KSV2_E2E_STANDIN=serve)";
        FsuipcError error = FsuipcNotOpen;
        ASSERT_TRUE(FsuipcClient::Open(&error)) << "error " << error;
    }
    void TearDown() override { FsuipcClient::Close(nullptr); }
};

TEST_F(FsuipcWin32StandinTest, ReadsTheVersionWordsItWasGiven) {
    std::uint32_t version = 0;
    std::uint16_t sim = 0;
    FsuipcError error = FsuipcNotOpen;
    ASSERT_TRUE(FsuipcClient::Read(0x3304, 4, &version, &error));
    ASSERT_TRUE(FsuipcClient::Read(0x3308, 2, &sim, &error));
    ASSERT_TRUE(FsuipcClient::Process(&error)) << "error " << error;
    EXPECT_EQ(version, EnvNumber("KSV2_E2E_FSUIPC_VERSION"));
    EXPECT_EQ(sim, EnvNumber("KSV2_E2E_SIM_VERSION"));
}

// The host reads 0x0BE8 back with "get" afterwards.
TEST_F(FsuipcWin32StandinTest, WritesAreStoredAndReadBack) {
    FsuipcError error = FsuipcNotOpen;
    const std::uint32_t gear = 16383;
    ASSERT_TRUE(FsuipcClient::Write(0x0BE8, 4, &gear, &error));
    ASSERT_TRUE(FsuipcClient::Process(&error)) << "error " << error;

    // A large block written and read back in one exchange, and again in another.
    std::vector<unsigned char> pattern(1000), same(1000, 0), again(1000, 0);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<unsigned char>(i * 13 + 5);
    ASSERT_TRUE(FsuipcClient::Write(0x5000, 1000, pattern.data(), &error));
    ASSERT_TRUE(FsuipcClient::Read(0x5000, 1000, same.data(), &error));
    ASSERT_TRUE(FsuipcClient::Process(&error)) << "error " << error;
    EXPECT_EQ(same, pattern);
    ASSERT_TRUE(FsuipcClient::Read(0x5000, 1000, again.data(), &error));
    ASSERT_TRUE(FsuipcClient::Process(&error)) << "error " << error;
    EXPECT_EQ(again, pattern);
}

// A second Open is refused; after Close a new link (a new block name) works.
TEST_F(FsuipcWin32StandinTest, SecondOpenIsRefusedAndANewLinkWorks) {
    FsuipcError error = FsuipcOk;
    EXPECT_FALSE(FsuipcClient::Open(&error));
    EXPECT_EQ(error, FsuipcAlreadyOpen);
    const std::uint16_t mark = 0x5A5A;
    ASSERT_TRUE(FsuipcClient::Write(0x6000, 2, &mark, &error));
    ASSERT_TRUE(FsuipcClient::Process(&error));
    ASSERT_TRUE(FsuipcClient::Close(&error));

    ASSERT_TRUE(FsuipcClient::Open(&error)) << "error " << error;
    std::uint16_t got = 0;
    ASSERT_TRUE(FsuipcClient::Read(0x6000, 2, &got, &error));
    ASSERT_TRUE(FsuipcClient::Process(&error)) << "error " << error;
    EXPECT_EQ(got, mark);
}

TEST(FsuipcWin32RefusedTest, ExchangeFailsAfterAllTries) {
    if (!StandinIs("refuse"))
        GTEST_SKIP() << "no refusing stand-in (KSV2_E2E_STANDIN=refuse)";
    FsuipcError error = FsuipcNotOpen;
    ASSERT_TRUE(FsuipcClient::Open(&error)) << "the window is there";
    std::uint32_t version = 7;
    ASSERT_TRUE(FsuipcClient::Read(0x3304, 4, &version, &error));
    EXPECT_FALSE(FsuipcClient::Process(&error));
    EXPECT_EQ(error, FsuipcBadAnswer);
    EXPECT_EQ(version, 7u);
    FsuipcClient::Close(nullptr);
}

// One key stroke and one left click at client point (200, 150) of the floating panel.
TEST(StandinInputTest, KeyAndClickReachThePanelInFront) {
    if (!StandinIs("input"))
        GTEST_SKIP() << "no stand-in with a panel in front (KSV2_E2E_STANDIN=input)";
    DesktopWindow panel = DesktopFindWindow("FS98FLOAT", "Overhead");
    ASSERT_NE(panel, nullptr);
    int width = 0, height = 0;
    ASSERT_TRUE(DesktopGetClientSize(panel, &width, &height));
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(DesktopGetForegroundWindow(), panel);

    EXPECT_EQ(DesktopSendInput(DesktopKeyInput(0x41, 0x1E, 0)), 1u);
    EXPECT_EQ(DesktopSendInput(DesktopKeyInput(0x41, 0x1E, kDesktopKeyUp)), 1u);

    int x = 200, y = 150;
    ASSERT_TRUE(DesktopClientToScreen(panel, &x, &y));
    int screenWidth = 0, screenHeight = 0;
    DesktopGetScreenSize(&screenWidth, &screenHeight);
    ASSERT_GT(screenWidth, 0);
    // Absolute coordinates are 0..65535 over the screen. Wine scales them back with
    // truncation, so a truncated quotient here lands one pixel short (199, 149); rounding
    // up hits the point.
    const std::int32_t dx = (x * 65535 + screenWidth - 1) / screenWidth;
    const std::int32_t dy = (y * 65535 + screenHeight - 1) / screenHeight;
    const std::uint32_t at = kDesktopMouseMove | kDesktopMouseAbsolute;
    EXPECT_EQ(DesktopSendInput(DesktopMouseInput(dx, dy, at | kDesktopMouseLeftDown)), 1u);
    EXPECT_EQ(DesktopSendInput(DesktopMouseInput(dx, dy, at | kDesktopMouseLeftUp)), 1u);
}

} // namespace
