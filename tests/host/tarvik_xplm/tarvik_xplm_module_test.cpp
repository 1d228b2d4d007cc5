// KSV2_Tarvk_XPLM loaded as the plug-in hub loads it, the test program providing its
// platform: the in-memory desktop, profile store, headless ui and the simulator core with
// the main-thread gate. The start-up reads the profile and key map as the FS modules do,
// then starts the gate and looks the eight datarefs up; FP_CMD on a dispatcher thread
// reaches the simulator only through the gate; close_FP_CMD stops the gate.
#include "module_library_test.h"

#include "profile.h"
#include "xplm_fake.h"
#include "xplm_gate.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using ::testing::ElementsAre;

namespace {

constexpr char kIni[] = ".\\Tarvk.ini";
constexpr char kKeyMap[] = "KSV2_Tarvk_XPLM.dat";

class TarvikXplmModule : public ModuleLibraryTest {
  protected:
    void SetUp() override {
        ModuleLibraryTest::SetUp();
        XplmFakeReset();
        XplmFakeDefineInt("sim/cockpit/autopilot/autopilot_mode", 2);
        XplmFakeDefineInt("sim/cockpit/radios/com1_freq_hz", 12250);
        XplmFakeDefineInt("sim/cockpit/radios/com1_stdby_freq_hz", 0);
        ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "1", kIni));
        // "Use Default Panel" on the autopilot-mode page: it shows the lamps.
        KeyMapImage image(KeyMapUnit::Tarvik);
        PanelWindowBlock apm = image.Block(1);
        apm.useDefaultPanel = 1;
        image.SetBlock(1, apm);
        ASSERT_TRUE(WriteKeyMapFile(kKeyMap, image));
        ASSERT_TRUE(module_.Load(KSV2_TARVIK_XPLM_MODULE));
    }

    void TearDown() override {
        EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
        ModuleLibraryTest::TearDown();
        XplmGateStop();
    }

    // The reply to text, FP_CMD called on a dispatcher thread while this thread runs the
    // simulator's flight loops.
    std::string ReplyFromDispatcher(const char* text) {
        std::string reply;
        std::atomic<bool> done{false};
        std::thread dispatcher([&] {
            reply = module_.Reply(text);
            done = true;
        });
        while (!done) {
            XplmFakeRunFlightLoop(0.01f);
            std::this_thread::yield();
        }
        dispatcher.join();
        return reply;
    }
};

TEST_F(TarvikXplmModule, StartsLooksUpTheDatarefsAndWorksThroughTheGate) {
    ASSERT_TRUE(module_.init(kKeyMap, "", 25, true));
    EXPECT_THAT(XplmFakeCalls(),
                ElementsAre("register-loop interval=-1",
                            "find \"sim/cockpit/autopilot/autopilot_mode\" found",
                            "find \"sim/cockpit/autopilot/autopilot_state\" missing",
                            "find \"sim/cockpit/autopilot/backcourse_on\" missing",
                            "find \"sim/cockpit/gyros/phi_vac_ind_deg\" missing",
                            "find \"sim/cockpit/gyros/the_vac_ind_deg\" missing",
                            "find \"sim/cockpit/gyros/psi_vac_ind_degm\" missing",
                            "find \"sim/flightmodel/misc/h_ind\" missing",
                            "find \"sim/flightmodel/position/indicated_airspeed\" missing"));
    // The key map's pause, the simulator's window looked for (none under X-Plane), the
    // lookups' pause; no message.
    EXPECT_THAT(FakeDesktopLog(), ElementsAre("pause 100", "find FS98MAIN * -> none", "pause 100"));
    EXPECT_TRUE(UiFakeMessageBoxes().empty());
    EXPECT_TRUE(XplmGateRunning());

    XplmFakeClearCalls();
    EXPECT_EQ(ReplyFromDispatcher("COMx1895"), "");
    EXPECT_THAT(XplmFakeWrites(),
                ElementsAre("seti \"sim/cockpit/radios/com1_stdby_freq_hz\" 12250",
                            "seti \"sim/cockpit/radios/com1_freq_hz\" 11895"));
    // The 36 set-up records, then the lamps of the autopilot-mode page.
    EXPECT_EQ(ReplyFromDispatcher("FUNAPM11"), "FUNAPM11");
    EXPECT_EQ(ReplyFromDispatcher("DSPALL"), "FUNAPC00");
    for (int i = 1; i < 36; ++i)
        ReplyFromDispatcher("DSPALL");
    EXPECT_EQ(ReplyFromDispatcher("DSPALL"), "APMAPMON");
    EXPECT_EQ(ReplyFromDispatcher("DSPALL"), "");

    module_.close();
    EXPECT_FALSE(XplmGateRunning());
    EXPECT_EQ(XplmFakeFlightLoopCount(), 0);
}

TEST_F(TarvikXplmModule, StartUpFailsOnlyForTheProfileAndKeyMapMessages) {
    ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "", kIni));
    EXPECT_FALSE(module_.init(kKeyMap, "", 25, true));
    ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "1", kIni));
    EXPECT_FALSE(module_.init("KSV2_Tarvk_Gone.dat", "", 25, true));
    ASSERT_EQ(UiFakeMessageBoxes().size(), 2u);
    EXPECT_EQ(UiFakeMessageBoxes()[0].caption, "Kestov/Tarvik");
    EXPECT_EQ(UiFakeMessageBoxes()[1].text,
              "Key-Map file for Tarvik loading failed:\nKSV2_Tarvk_Gone.dat");
    // Without datarefs at all the start-up still succeeds: nothing is reported.
    XplmFakeReset();
    EXPECT_TRUE(module_.init(kKeyMap, "", 25, true));
    module_.close();
}

} // namespace
