// The placement and the "Panel Config" dialog with the system's real windows under Wine: the
// dialog is made from the resource script a module links, shown at the screen's corner, and
// the floating panel is placed behind the simulator's main window.
#include "panel_placement.h"

#include "cdu2_placement.h"
#include "desktop_testwin.h"
#include "profile.h"
#include "sim_state.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr char kIniPath[] = ".\\PanelConfigWin32.ini";
constexpr char kSection[] = "Aircraft1";

TEST(PanelConfigWin32, PlacesTheFloatingPanelAndOpensTheDialogFromTheResource) {
    SimMainWindow = TestWindowCreate("FS98MAIN", "Flight Simulator", nullptr, 0, 0, 640, 480);
    ASSERT_NE(SimMainWindow, nullptr) << "no window: is there a display?";
    DesktopWindow floating = TestWindowCreate("FS98FLOAT", "Overhead", nullptr, 400, 300, 90, 60);
    ASSERT_NE(floating, nullptr);

    ProfileWriteText(kSection, "Win_Name", "Overhead", kIniPath);
    ProfileWriteText(kSection, "Win_X", "120", kIniPath);
    ProfileWriteText(kSection, "Win_Y", "80", kIniPath);
    ProfileWriteText(kSection, "Win_W", "200", kIniPath);
    ProfileWriteText(kSection, "Win_H", "150", kIniPath);
    ModuleIni ini = {};
    std::snprintf(ini.path, sizeof ini.path, "%s", kIniPath);
    std::snprintf(ini.profileSection, sizeof ini.profileSection, "%s", kSection);
    PanelPlacementStart(kCdu2PanelPlacement, nullptr, ini);

    EXPECT_TRUE(PlacePanelWindow());
    EXPECT_TRUE(PanelConfigDialogExists());
    EXPECT_EQ(PlacedPanelWindow, floating);
    DesktopRect placed = {};
    ASSERT_TRUE(DesktopGetWindowRect(floating, &placed));
    EXPECT_EQ(placed.left, 120);
    EXPECT_EQ(placed.top, 80);
    EXPECT_EQ(placed.right - placed.left, 200);
    EXPECT_EQ(placed.bottom - placed.top, 150);

    DesktopWindow dialog = DesktopFindWindow("#32770", "Panel Config");
    ASSERT_NE(dialog, nullptr);
    DesktopRect corner = {};
    ASSERT_TRUE(DesktopGetWindowRect(dialog, &corner));
    EXPECT_EQ(corner.left, 0);
    EXPECT_EQ(corner.top, 0);

    ClosePanelConfigDialog();
    TestWindowPumpMessages();
    EXPECT_EQ(DesktopFindWindow("#32770", "Panel Config"), nullptr);
    TestWindowDestroy(floating);
    TestWindowDestroy(SimMainWindow);
    SimMainWindow = nullptr;
    std::remove("PanelConfigWin32.ini");
}

} // namespace
