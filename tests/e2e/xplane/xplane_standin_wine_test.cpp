// The X-Plane stand-in under Wine with the test plug-in (xplm_test_plugin_win32.cpp), which
// imports the SDK from the stand-in's XPLM_64.dll through the product's import library:
// the plug-in's life from start to unload, menus, flight loops, datarefs both ways, a call
// from the plug-in's own thread through the main-thread gate, the count of calls made off
// the main thread, and the windows that log input.
#include "xplane_standin_session.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

constexpr char kTestPlugin[] = "XplmTestPlugin.xpl";

// The simulator's datarefs for the test plug-in; nav1 lets it start.
constexpr char kDatarefs[] = "int sim/cockpit/radios/nav1_freq_hz 11050\n"
                             "int test/in 0\n"
                             "int test/out 0\n"
                             "int test/thread 0\n"
                             "float test/float 0\n"
                             "int test/loops 0\n"
                             "int test/enabled 0\n"
                             "int test/message 0\n";

class XplaneStandinTest : public XplaneStandinWineTest {
  protected:
    // The test plug-in where the simulator looks for the hub, its datarefs, and the
    // stand-in started with the flight-loop timer off and the plug-in enabled.
    void StartWithTestPlugin(const std::string& datarefs = kDatarefs) {
        ASSERT_TRUE(InstallPlugin(kTestPlugin));
        ASSERT_TRUE(Scratch().WriteFile("datarefs.txt", datarefs));
        StartXplane({"--datarefs", "datarefs.txt", "--no-timer"});
    }
};

TEST_F(XplaneStandinTest, RunsThePluginFromStartToUnloadOnTheMainThread) {
    StartWithTestPlugin();
    EXPECT_EQ(WaitForLine("loaded "), "loaded \"Resources\\\\plugins\\\\Kestov2_XPLM.xpl\"");
    EXPECT_EQ(WaitForLine("started "), "started result=1 name=\"XPLM Test\" "
                                       "signature=\"kestov.xplmtest\" "
                                       "description=\"Tests the X-Plane stand-in\"");
    ASSERT_EQ(WaitForLine("enabled "), "enabled result=1") << Output();
    EXPECT_EQ(IntValue("test/enabled"), 1);

    // The menu as the plug-in built it; a choice reaches its handler.
    std::size_t mark = Output().size();
    EXPECT_EQ(Command("menus", "listed"), "listed 2");
    EXPECT_EQ(WaitForLine("menu \"Plugins\"", mark), "menu \"Plugins\" \"XPLM Test\"");
    EXPECT_EQ(WaitForLine("menu \"XPLM Test\"", mark),
              "menu \"XPLM Test\" \"Write\" \"Gate\" \"Direct\" \"Key\"");
    EXPECT_EQ(Command("set test/in 20", "ok"), "ok set test/in");
    mark = Output().size();
    EXPECT_EQ(Command("choose \"XPLM Test\" \"Write\"", "chosen"),
              "chosen \"XPLM Test\" \"Write\"");
    EXPECT_EQ(WaitForLine("write ", mark), "write seti \"test/out\" 21");
    EXPECT_EQ(IntValue("test/out"), 21);
    EXPECT_EQ(Command("choose \"XPLM Test\" \"Nothing\"", "chosen").rfind("error choose", 0), 0u);

    // Flight loops on command: the plug-in's callback and the gate's run each loop.
    EXPECT_EQ(Command("loop 3", "looped"), "looped 3 called=6");
    EXPECT_EQ(IntValue("test/loops"), 3);

    EXPECT_EQ(Command("message 0 102 0", "ok"), "ok message 0 102");
    EXPECT_EQ(IntValue("test/message"), 102);

    mark = Output().size();
    EXPECT_TRUE(QuitCleanly());
    EXPECT_NE(WaitForLine("disabled", mark), "");
    EXPECT_NE(WaitForLine("stopped", mark), "");
    EXPECT_NE(WaitForLine("bye", mark), "");
}

// The plug-in's own thread reads and writes datarefs through the gate while the timer runs
// flight loops: the values arrive, and not one call is made off the main thread.
TEST_F(XplaneStandinTest, AThreadOfThePluginReachesDatarefsThroughTheGate) {
    StartWithTestPlugin();
    ASSERT_EQ(WaitForLine("enabled "), "enabled result=1") << Output();
    EXPECT_EQ(Command("log writes off", "ok"), "ok log writes off"); // the loop writes
    EXPECT_EQ(Command("timer on", "ok"), "ok timer on");
    EXPECT_EQ(Command("set test/in 21", "ok"), "ok set test/in");
    EXPECT_EQ(Command("choose \"XPLM Test\" \"Gate\"", "chosen"), "chosen \"XPLM Test\" \"Gate\"");
    EXPECT_TRUE(WaitUntil([&] { return IntValue("test/thread") != 0; })) << Output();
    EXPECT_EQ(IntValue("test/thread"), 42);
    EXPECT_TRUE(WaitUntil([&] { return FloatValue("test/float") != 0.0f; })) << Output();
    EXPECT_EQ(FloatValue("test/float"), 10.5f);
    EXPECT_GT(IntValue("test/loops"), 0); // the timer ran flight loops
    EXPECT_EQ(OtherThreadCalls(), 0);
    EXPECT_TRUE(QuitCleanly());
}

// A call made from another thread without the gate is carried out but reported and counted.
TEST_F(XplaneStandinTest, CountsACallFromAnotherThread) {
    StartWithTestPlugin();
    ASSERT_EQ(WaitForLine("enabled "), "enabled result=1") << Output();
    std::size_t mark = Output().size();
    EXPECT_EQ(Command("choose \"XPLM Test\" \"Direct\"", "chosen"),
              "chosen \"XPLM Test\" \"Direct\"");
    EXPECT_EQ(WaitForLine("other-thread ", mark), "other-thread find \"test/in\" found");
    EXPECT_EQ(WaitForLine("other-thread geti", mark), "other-thread geti \"test/in\" 0");
    EXPECT_EQ(OtherThreadCalls(), 2);
    mark = Output().size();
    Send("quit");
    EXPECT_NE(WaitForLine("unloaded ", mark).find("other-thread-calls=2"), std::string::npos);
}

// A plug-in that does not start is unloaded at once, and the report shows what it left.
TEST_F(XplaneStandinTest, APluginThatDoesNotStartIsUnloadedAtOnce) {
    StartWithTestPlugin("int test/in 0\n"); // no nav1: the test plug-in refuses
    EXPECT_NE(WaitForLine("started result=0"), "") << Output();
    EXPECT_EQ(WaitForLine("unloaded "),
              "unloaded flightloops=0 menus=0 plugins-items=0 other-thread-calls=0");
    EXPECT_EQ(CountLines("enabled"), 0);
    EXPECT_EQ(Command("choose \"XPLM Test\" \"Write\"", "chosen").rfind("error", 0), 0u);
    EXPECT_TRUE(Quit());
}

// Unloaded, the plug-in's menus and flight loops go with it; loaded again, it starts afresh.
TEST_F(XplaneStandinTest, UnloadsAndLoadsAgain) {
    StartWithTestPlugin();
    ASSERT_EQ(WaitForLine("enabled "), "enabled result=1") << Output();
    EXPECT_EQ(Command("unload", "unloaded"),
              "unloaded flightloops=0 menus=1 plugins-items=1 other-thread-calls=0");
    EXPECT_EQ(IntValue("test/enabled"), 0);
    EXPECT_EQ(Command("stats", "stats"),
              "stats enabled=0 flightloops=0 menus=0 plugins-items=0 other-thread-calls=0");
    EXPECT_EQ(Command("load", "enabled"), "enabled result=1");
    EXPECT_EQ(Command("stats", "stats"),
              "stats enabled=1 flightloops=2 menus=1 plugins-items=1 other-thread-calls=0");
    EXPECT_EQ(Command("load", "error"), "error load: a plug-in is loaded");
    EXPECT_TRUE(QuitCleanly());
}

// A captioned window of the stand-in reports the keys the plug-in types into it, as a
// module plays a key-map slot.
TEST_F(XplaneStandinTest, AWindowReportsTheKeysItGets) {
    StartWithTestPlugin();
    ASSERT_EQ(WaitForLine("enabled "), "enabled result=1") << Output();
    std::string window = Command("window \"Overhead\" 320 200 40 30", "window");
    ASSERT_EQ(window.rfind("window \"Overhead\" hwnd=0x", 0), 0u) << window;
    EXPECT_NE(window.find("width=320 height=200"), std::string::npos) << window;
    EXPECT_EQ(Command("front \"Overhead\"", "front"), "front \"Overhead\"");
    std::size_t mark = Output().size();
    EXPECT_EQ(Command("choose \"XPLM Test\" \"Key\"", "chosen"), "chosen \"XPLM Test\" \"Key\"");
    std::string down = WaitForLine("key down", mark);
    EXPECT_EQ(down.rfind("key down vk=0x41 scan=0x1E ext=0 window=\"Overhead\"", 0), 0u)
        << Output();
    EXPECT_NE(WaitForLine("key up vk=0x41", mark), "") << Output();
    EXPECT_EQ(Command("close \"Overhead\"", "closed"), "closed \"Overhead\"");
    EXPECT_EQ(Command("front \"Overhead\"", "front").rfind("error front", 0), 0u);
    EXPECT_TRUE(QuitCleanly());
}

} // namespace
