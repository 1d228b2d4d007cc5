// XplaneStandinWineTest: end-to-end tests that run a plug-in in xplane-standin, our X-Plane
// stand-in, under Wine: put the plug-in where the simulator looks for it, start the
// stand-in, send it commands and read its answers and event lines (tools/xplane-standin).
//
//   InstallPlugin("Kestov2_XPLM.xpl");                // to Resources/plugins/ of the scratch
//   StartXplane({"--no-timer"});                      // loads it, waits for "ready"
//   ASSERT_NE(WaitForLine("enabled result=1"), "");
//   EXPECT_EQ(Command("choose \"Kestov2\" \"Connect\"", "chosen"), "chosen \"Kestov2\"
//   \"Connect\""); EXPECT_EQ(IntValue("sim/cockpit/radios/com1_freq_hz"), 11895);
//   EXPECT_TRUE(QuitCleanly());                        // exit 0, no SDK call off the main thread
#pragma once

#include "standin_session.h"

#include <string>
#include <vector>

class XplaneStandinWineTest : public StandinWineTest {
  protected:
    // Copies a plug-in of the Windows build (a name in its bin folder, or a path) into the
    // scratch folder as `as` (by default where the stand-in loads from). False when it
    // could not (and the test failed).
    bool InstallPlugin(const std::string& plugin,
                       const std::string& as = "Resources/plugins/Kestov2_XPLM.xpl");

    // Starts xplane-standin.exe in the scratch folder and waits for its "ready" line.
    e2e::Process& StartXplane(const std::vector<std::string>& args = {});

    // The value of an integer or float dataref by the "get" command; the test fails (and
    // gets -1 / NaN) when it is not there.
    int IntValue(const std::string& path);
    float FloatValue(const std::string& path);

    // The "stats" count of SDK calls made from another thread than the main one (-1 when
    // it could not be read).
    int OtherThreadCalls();

    // Sends "quit" with a plug-in loaded and waits for the end: true when the plug-in was
    // stopped and unloaded with no flight loop left registered, no SDK call came from
    // another thread and the program ended with code 0.
    bool QuitCleanly();

  private:
    e2e::Process* xplane_ = nullptr;
};
