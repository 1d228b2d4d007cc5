// WineTest: the fixture of the end-to-end tests that run the Windows build under Wine.
//
// A test program shares one Wine session: a virtual display (Xvfb, only when the test
// runs without DISPLAY) and one prefix with its wineserver and desktop, brought fully up at
// the first test that needs them and ended when the program ends (a GoogleTest
// environment). A failed test keeps the session's logs and prints their folder. On top of
// ProcessTest (scratch folder, started programs) each test gets COM ports mapped to panel
// emulators, removed after it.
//
// Without a Windows build (KSV2_WIN32_BIN_DIR empty at configure time) every test skips.
//
//   TEST_F(MyWineTest, Something) {
//       PanelEmulator panel;
//       ASSERT_TRUE(panel.Start());
//       int com = MapPanelPort(panel);
//       Scratch().WriteFile("Kestov2.ini", "[Port]\nCOM" + std::to_string(com) + "=Tarvk\n");
//       Process& hub = StartWindows("Kestov2.exe", {});   // runs in the scratch folder
//       ASSERT_GE(WaitForFrame(panel, "CMDVER"), 0) << FrameTexts(panel);
//       ASSERT_TRUE(hub.WaitForOutput("some line", kEventTimeoutMs)) << Describe(hub);
//   }
#pragma once

#include "process_test.h"
#include "scratch_dir.h"
#include "panel_waits.h"
#include "wine_prefix.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PanelEmulator;

namespace e2e {

// The Windows build's bin folder as configured (KSV2_WIN32_BIN_DIR); empty without one.
std::string Win32BinDir();
// The path of a program or library of the Windows build, e.g. "link-echo.exe".
std::string Win32Binary(const std::string& name);

// How a Windows program is started, beyond its name.
struct WindowsRun {
    std::vector<std::string> args;
    std::string workDir;                    // empty: the test's scratch folder
    std::map<std::string, std::string> env; // on top of the session's Wine variables
    bool stdinPipe = false;                 // keep standard input open until CloseStdin
    std::string logName;                    // output files <logName>.out/.err in the scratch
                                            // folder; empty: the program's name and a count
};

// The display and prefix shared by the tests of one program.
class WineSession {
  public:
    static WineSession& Get();

    // Brings up the display (when DISPLAY is unset) and the prefix, once; later calls
    // give the first result. False with the reason in *error.
    bool Ensure(std::string* error);
    WinePrefix& Prefix() { return prefix_; }
    // The variables every Windows program gets: the prefix's, and DISPLAY.
    std::map<std::string, std::string> Environment() const;
    // Ends the prefix's server and the display; called when the test program ends.
    void End();
    // Leaves the session's log folder (the prefix's start, its server, the display) in
    // place at the end; its path, empty before the session was tried.
    std::string KeepLogs();

  private:
    WineSession();
    bool tried_ = false;
    bool ready_ = false;
    std::string error_;
    std::unique_ptr<ScratchDir> logs_;
    WinePrefix prefix_;
    std::unique_ptr<class VirtualDisplay> display_;
    std::string displayName_;
};

class WineTest : public ProcessTest {
  protected:
    // Skips without a Windows build; fails when Wine cannot be brought up.
    void SetUp() override;
    // Removes the COM links, then what ProcessTest cleans up.
    void TearDown() override;

    // Maps a free COM port of the prefix to the panel's device; its number (0 and a
    // failure when none could be mapped).
    int MapPanelPort(PanelEmulator& panel);
    // Maps COMn to a device path, for tests that need a given number.
    bool MapComPort(int n, const std::string& devicePath);

    // Starts a program of the Windows build (a name in its bin folder, or a path) under
    // Wine. A start that fails is a test failure, and the process is not running.
    Process& StartWindows(const std::string& exe, WindowsRun run);

  private:
    std::vector<int> ports_;
};

} // namespace e2e
