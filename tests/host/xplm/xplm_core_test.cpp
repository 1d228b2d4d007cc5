// The in-memory simulator core: datarefs by path and type, menus and their handlers,
// flight-loop scheduling, the call log and the record of calls from other threads.
#include "xplm.h"
#include "xplm_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using ::testing::ElementsAre;

namespace {

// Resets the fake before each test, so datarefs, menus, flight loops and the log left by an
// earlier test cannot reach this one.
class XplmCoreTest : public ::testing::Test {
  protected:
    void SetUp() override { XplmFakeReset(); }
};

TEST_F(XplmCoreTest, DatarefsReadAndWriteByTypeAndLogEveryCall) {
    XplmFakeDefineInt("sim/cockpit/radios/com1_freq_hz", 12250);
    XplmFakeDefineFloat("sim/cockpit/autopilot/heading_mag", 90.5f);

    XPLMDataRef com1 = XPLMFindDataRef("sim/cockpit/radios/com1_freq_hz");
    XPLMDataRef heading = XPLMFindDataRef("sim/cockpit/autopilot/heading_mag");
    ASSERT_NE(com1, nullptr);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(XPLMFindDataRef("sim/no/such"), nullptr);
    // A null path is treated as a missing one and appears in the log as find "".
    EXPECT_EQ(XPLMFindDataRef(nullptr), nullptr);

    EXPECT_EQ(XPLMGetDatai(com1), 12250);
    XPLMSetDatai(com1, 11895);
    EXPECT_FLOAT_EQ(XPLMGetDataf(heading), 90.5f);
    XPLMSetDataf(heading, 270.0f);

    int i = 0;
    float f = 0.0f;
    ASSERT_TRUE(XplmFakeGetInt("sim/cockpit/radios/com1_freq_hz", &i));
    EXPECT_EQ(i, 11895);
    ASSERT_TRUE(XplmFakeGetFloat("sim/cockpit/autopilot/heading_mag", &f));
    EXPECT_FLOAT_EQ(f, 270.0f);
    // Only the SDK calls are logged, not the XplmFake definitions or reads; each line holds the
    // verb, the quoted path and the outcome or value, with floats written short, as 270 rather
    // than 270.0.
    EXPECT_THAT(XplmFakeCalls(), ElementsAre("find \"sim/cockpit/radios/com1_freq_hz\" found",
                                             "find \"sim/cockpit/autopilot/heading_mag\" found",
                                             "find \"sim/no/such\" missing", "find \"\" missing",
                                             "geti \"sim/cockpit/radios/com1_freq_hz\" 12250",
                                             "seti \"sim/cockpit/radios/com1_freq_hz\" 11895",
                                             "getf \"sim/cockpit/autopilot/heading_mag\" 90.5",
                                             "setf \"sim/cockpit/autopilot/heading_mag\" 270"));
    // The writes list keeps just the set calls of the log, in the same text.
    EXPECT_THAT(XplmFakeWrites(), ElementsAre("seti \"sim/cockpit/radios/com1_freq_hz\" 11895",
                                              "setf \"sim/cockpit/autopilot/heading_mag\" 270"));
    // Every call came from the test's own thread, so none counts as off the main thread.
    EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
}

// Handles the simulator would not honour read 0 and change nothing, and say why in the log.
TEST_F(XplmCoreTest, NullWrongTypeAndRemovedHandlesReadZeroAndWriteNothing) {
    XplmFakeDefineInt("sim/a", 7);
    XplmFakeDefineFloat("sim/f", 1.5f);
    XPLMDataRef a = XPLMFindDataRef("sim/a");
    XPLMDataRef f = XPLMFindDataRef("sim/f");
    // Clears the log so that it starts at the first bad call below.
    XplmFakeClearCalls();

    EXPECT_EQ(XPLMGetDatai(nullptr), 0);
    XPLMSetDatai(nullptr, 5);
    // Reading an int dataref as a float returns 0, and both this read and the float write after it
    // are logged as wrong-type.
    EXPECT_EQ(XPLMGetDataf(a), 0.0f);
    XPLMSetDataf(a, 3.0f);
    EXPECT_EQ(XPLMGetDatai(f), 0);
    // After removal, find misses and the old handle is logged as undefined, reading 0.
    XplmFakeRemove("sim/a");
    EXPECT_EQ(XPLMFindDataRef("sim/a"), nullptr);
    EXPECT_EQ(XPLMGetDatai(a), 0);
    XPLMSetDatai(a, 9);

    EXPECT_THAT(XplmFakeCalls(),
                ElementsAre("geti null 0", "seti null 5", "getf \"sim/a\" wrong-type 0",
                            "setf \"sim/a\" wrong-type 3", "geti \"sim/f\" wrong-type 0",
                            "find \"sim/a\" missing", "geti \"sim/a\" undefined 0",
                            "seti \"sim/a\" undefined 9"));
    EXPECT_EQ(XplmFakeTypeOf("sim/a"), "");
    EXPECT_EQ(XplmFakeTypeOf("sim/f"), "float");

    // Defined again, the old handle names the path again.
    XplmFakeDefineInt("sim/a", 4);
    // The handle is tied to the path, so redefining sim/a revives the old handle and find hands
    // back that same handle.
    EXPECT_EQ(XPLMGetDatai(a), 4);
    EXPECT_EQ(XPLMFindDataRef("sim/a"), a);
}

TEST_F(XplmCoreTest, HandlesFromBeforeAResetStaySafe) {
    XplmFakeDefineInt("sim/a", 7);
    XPLMDataRef a = XPLMFindDataRef("sim/a");
    // The reset drops every dataref; the handle taken before it then reads 0, and the fake's own
    // setters report false for the path.
    XplmFakeReset();
    EXPECT_EQ(XPLMGetDatai(a), 0);
    EXPECT_FALSE(XplmFakeSetInt("sim/a", 1));
    EXPECT_FALSE(XplmFakeSetFloat("sim/a", 1.0f));
}

// Filled by RecordChoice; count shows how many times any handler ran.
struct Chosen {
    void* menuRef = nullptr;
    void* itemRef = nullptr;
    int count = 0;
};
Chosen chosen;

void RecordChoice(void* menuRef, void* itemRef) {
    chosen.menuRef = menuRef;
    chosen.itemRef = itemRef;
    ++chosen.count;
}

TEST_F(XplmCoreTest, MenusHangOnPluginsItemsAndChoicesReachTheHandler) {
    // chosen is a global that outlives each test, so it is cleared first.
    chosen = Chosen();
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    ASSERT_NE(plugins, nullptr);
    int item = XPLMAppendMenuItem(plugins, "Parvane", nullptr, 1);
    EXPECT_EQ(item, 0);
    int menuTag = 0;
    // Hangs the Kestov2 menu on item 0 of Plugins; the address of menuTag is the menu ref its
    // handler gets back.
    XPLMMenuID sub = XPLMCreateMenu("Kestov2", XPLMFindPluginsMenu(), item, RecordChoice, &menuTag);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(XPLMAppendMenuItem(sub, "Connect", reinterpret_cast<void*>(1), 1), 0);
    EXPECT_EQ(XPLMAppendMenuItem(sub, "Reset", reinterpret_cast<void*>(2), 1), 1);

    EXPECT_THAT(XplmFakeMenus(), ElementsAre("Plugins", "Kestov2"));
    EXPECT_THAT(XplmFakeMenuItems("Plugins"), ElementsAre("Parvane"));
    EXPECT_THAT(XplmFakeMenuItems("Kestov2"), ElementsAre("Connect", "Reset"));

    // Choosing by caption calls the menu's handler with its menu ref and the item's own ref, here
    // 2 for Reset.
    EXPECT_TRUE(XplmFakeChooseMenuItem("Kestov2", "Reset"));
    EXPECT_EQ(chosen.menuRef, &menuTag);
    EXPECT_EQ(chosen.itemRef, reinterpret_cast<void*>(2));
    EXPECT_FALSE(XplmFakeChooseMenuItem("Kestov2", "Load KeyMap"));
    EXPECT_FALSE(XplmFakeChooseMenuItem("Plugins", "Parvane")); // no handler
    EXPECT_FALSE(XplmFakeChooseMenuItem("Nothing", "Connect"));
    // Only the first choice reached a handler: an unknown caption, the Plugins menu without a
    // handler and an unknown menu all returned false.
    EXPECT_EQ(chosen.count, 1);

    // Each XPLMFindPluginsMenu call is logged, hence plugins-menu twice; item refs appear as
    // numbers.
    EXPECT_THAT(XplmFakeCalls(),
                ElementsAre("plugins-menu", "append \"Plugins\" \"Parvane\" ref=0 index=0",
                            "plugins-menu", "create \"Kestov2\" parent=\"Plugins\" item=0",
                            "append \"Kestov2\" \"Connect\" ref=1 index=0",
                            "append \"Kestov2\" \"Reset\" ref=2 index=1"));
}

TEST_F(XplmCoreTest, BadMenuCallsFailWithoutEffect) {
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    // Plugins has no item 3, so no menu is made.
    EXPECT_EQ(XPLMCreateMenu("Orphan", plugins, 3, RecordChoice, nullptr), nullptr);
    EXPECT_EQ(XPLMAppendMenuItem(nullptr, "Lost", nullptr, 1), -1);
    // The reset invalidates the plugins handle taken above, so appending to it afterwards fails
    // with -1 and adds nothing.
    XplmFakeReset();
    // A menu from before the reset is gone.
    EXPECT_EQ(XPLMAppendMenuItem(plugins, "Stale", nullptr, 1), -1);
    EXPECT_THAT(XplmFakeMenus(), ElementsAre("Plugins"));
    EXPECT_TRUE(XplmFakeMenuItems("Plugins").empty());
}

// result is what ProbeLoop returns as its next interval; the last fields hold the arguments of the
// latest call.
struct LoopProbe {
    int calls = 0;
    float result = -1.0f;
    float lastSinceLast = 0.0f;
    int lastCounter = 0;
};

float ProbeLoop(float sinceLast, float, int counter, void* refcon) {
    auto* probe = static_cast<LoopProbe*>(refcon);
    ++probe->calls;
    probe->lastSinceLast = sinceLast;
    probe->lastCounter = counter;
    return probe->result;
}

// Interval 0 never runs, -N runs every N loops, a positive value is seconds, and once returns 0
// after its first run, which stops it.
TEST_F(XplmCoreTest, FlightLoopsRunAsTheirIntervalsSay) {
    LoopProbe idle, everyLoop, everyThird, halfSecond, once;
    everyThird.result = -3.0f;
    halfSecond.result = 0.5f;
    once.result = 0.0f;
    XPLMRegisterFlightLoopCallback(ProbeLoop, 0.0f, &idle);
    XPLMRegisterFlightLoopCallback(ProbeLoop, -1.0f, &everyLoop);
    XPLMRegisterFlightLoopCallback(ProbeLoop, -3.0f, &everyThird);
    XPLMRegisterFlightLoopCallback(ProbeLoop, 0.5f, &halfSecond);
    XPLMRegisterFlightLoopCallback(ProbeLoop, -1.0f, &once);
    EXPECT_EQ(XplmFakeFlightLoopCount(), 5);

    for (int loop = 0; loop < 9; ++loop)
        XplmFakeRunFlightLoop(0.1f);

    EXPECT_EQ(idle.calls, 0);
    EXPECT_EQ(everyLoop.calls, 9);
    // The counter passed is the loop number, so the ninth loop hands 9.
    EXPECT_EQ(everyLoop.lastCounter, 9);
    // Every third loop: loops 3, 6 and 9.
    EXPECT_EQ(everyThird.calls, 3);
    EXPECT_EQ(halfSecond.calls, 1); // at 0.5 s; the next is due at 1.0 s
    // sinceLast is the 0.5 s since registration, within float error after five 0.1 s steps.
    EXPECT_NEAR(halfSecond.lastSinceLast, 0.5f, 0.01f);
    EXPECT_EQ(once.calls, 1);

    // Scheduled from outside, an idle callback runs.
    XPLMSetFlightLoopCallbackInterval(ProbeLoop, -1.0f, 1, &idle);
    // The tenth loop, at 1.0 s, runs idle (now due after one loop), everyLoop and halfSecond;
    // everyThird waits for loop 12 and once has stopped. The run returns how many callbacks it
    // called.
    EXPECT_EQ(XplmFakeRunFlightLoop(0.1f), 3); // idle, everyLoop, halfSecond at 1.0 s
    EXPECT_EQ(idle.calls, 1);

    XPLMUnregisterFlightLoopCallback(ProbeLoop, &everyLoop);
    // A second unregister of the same pair changes nothing but is logged as not-registered.
    XPLMUnregisterFlightLoopCallback(ProbeLoop, &everyLoop);
    EXPECT_EQ(XplmFakeFlightLoopCount(), 4);
    XplmFakeRunFlightLoop(0.1f);
    // Nine calls plus the tenth loop; the eleventh loop no longer calls it.
    EXPECT_EQ(everyLoop.calls, 10);
    auto calls = XplmFakeCalls();
    EXPECT_EQ(calls[calls.size() - 2], "unregister-loop");
    EXPECT_EQ(calls.back(), "unregister-loop not-registered");
}

// RemovingLoop ignores its refcon, so this global names the probe it removes.
LoopProbe* victim = nullptr;

// A callback that removes another one during the same flight loop.
float RemovingLoop(float, float, int, void*) {
    XPLMUnregisterFlightLoopCallback(ProbeLoop, victim);
    return 0.0f;
}

TEST_F(XplmCoreTest, ACallbackRemovedDuringAFlightLoopIsNotCalled) {
    LoopProbe removed;
    victim = &removed;
    XPLMRegisterFlightLoopCallback(RemovingLoop, -1.0f, nullptr);
    // Registered after RemovingLoop, so it comes later in the same loop, after its removal; the
    // run counts only RemovingLoop.
    XPLMRegisterFlightLoopCallback(ProbeLoop, -1.0f, &removed);
    EXPECT_EQ(XplmFakeRunFlightLoop(0.05f), 1);
    EXPECT_EQ(removed.calls, 0);
}

// The find made on the test's thread stays unmarked; the two calls from the other thread are
// counted and their log and write lines begin with @.
TEST_F(XplmCoreTest, CallsFromAnotherThreadAreCountedAndMarked) {
    XplmFakeDefineInt("sim/a", 3);
    XPLMDataRef a = XPLMFindDataRef("sim/a");
    std::thread other([&] {
        XPLMGetDatai(a);
        XPLMSetDatai(a, 4);
    });
    other.join();
    EXPECT_EQ(XplmFakeOtherThreadCalls(), 2);
    EXPECT_THAT(XplmFakeCalls(),
                ElementsAre("find \"sim/a\" found", "@geti \"sim/a\" 3", "@seti \"sim/a\" 4"));
    EXPECT_THAT(XplmFakeWrites(), ElementsAre("@seti \"sim/a\" 4"));
    // The thread that resets is the main thread from then on.
    XplmFakeReset();
    // The reset makes the calling thread the main thread and clears the count.
    EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
}

std::vector<std::string> observed;
void Observe(const std::string& line) {
    observed.push_back(line);
}

TEST_F(XplmCoreTest, TheObserverSeesEachLineAsItIsLogged) {
    observed.clear();
    XplmFakeObserve(Observe);
    XplmFakeDefineInt("sim/a", 3);
    XPLMSetDatai(XPLMFindDataRef("sim/a"), 8);
    // From here lines still reach the observer and the calls still take effect, but the log stops
    // keeping them.
    XplmFakeKeepLog(false); // observed and carried out, not kept
    XPLMSetDatai(XPLMFindDataRef("sim/a"), 9);
    // With the observer gone and the log not kept, this find is recorded nowhere.
    XplmFakeObserve(nullptr);
    XPLMFindDataRef("sim/a");
    EXPECT_THAT(observed, ElementsAre("find \"sim/a\" found", "seti \"sim/a\" 8",
                                      "find \"sim/a\" found", "seti \"sim/a\" 9"));
    EXPECT_THAT(XplmFakeCalls(), ElementsAre("find \"sim/a\" found", "seti \"sim/a\" 8"));
    int value = 0;
    // The write of 9 happened, though its line was never kept.
    EXPECT_TRUE(XplmFakeGetInt("sim/a", &value));
    EXPECT_EQ(value, 9);
}

} // namespace
