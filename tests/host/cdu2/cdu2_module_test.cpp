// KSV2_CDU2_KeyCmd through the exports of the built module library, loaded afresh for every
// test as a hub loads it, with ".\CDU2.ini" and the key map in a scratch working directory,
// the in-memory desktop and the headless ui.
#include "module_library_test.h"

#include "desktop.h"
#include "desktop_fake.h"
#include "keymap_image.h"
#include "module_abi.h"
#include "profile.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\CDU2.ini";
constexpr char kKeyMapFile[] = "KSV2_CDU2_Test.dat";
constexpr char kCaption[] = "Kestov/CDU-II";
constexpr char kPanelCaption[] = "CDU Panel";
constexpr int kPanelConfigDialog = 101;

class Cdu2Module : public ModuleLibraryTest {
  protected:
    void SetUp() override {
        ModuleLibraryTest::SetUp();
        FakeDesktopSetScreenSize(1280, 1024);
        ASSERT_TRUE(ProfileWriteText("CDU2", "LastSelection", "1", kIni));
        WriteWindowKeys(kPanelCaption, "40", "-20", "300", "400");
        KeyMapImage image(KeyMapUnit::Cdu2);
        image.SetCaption(0, kPanelCaption);
        image.SetStep(68, 0, KeyMapKeyStep(0x43, 0x2E, false)); // KEY_CLR
        image.SetStep(5, 0, KeyMapKeyStep(0x4C, 0x26, false));  // LSK_L6
        ASSERT_TRUE(WriteKeyMapFile(kKeyMapFile, image));
        Load(KSV2_CDU2_MODULE);
    }

    static void WriteWindowKeys(const char* name, const char* x, const char* y, const char* w,
                                const char* h) {
        ProfileWriteText("Aircraft1", "Win_Name", name, kIni);
        ProfileWriteText("Aircraft1", "Win_X", x, kIni);
        ProfileWriteText("Aircraft1", "Win_Y", y, kIni);
        ProfileWriteText("Aircraft1", "Win_W", w, kIni);
        ProfileWriteText("Aircraft1", "Win_H", h, kIni);
    }

    // The simulator with its CDU panel already floating.
    DesktopWindow StartSimulatorWithPanel() {
        StartSimulator();
        FakeWindowSetup panel;
        panel.className = "FS98FLOAT";
        panel.caption = kPanelCaption;
        panel.clientWidth = 200;
        panel.clientHeight = 300;
        return FakeDesktopCreateWindow(panel);
    }

    bool Init(const char* keyMap = kKeyMapFile) { return module_.init(keyMap, "", 0, false); }

    // The keys pressed (down events), as "key 0x43/0x2e down".
    static std::vector<std::string> KeysDown() {
        std::vector<std::string> down;
        for (const std::string& line : FakeDesktopLog(kFakeInput)) {
            if (line.size() > 5 && line.compare(line.size() - 5, 5, " down") == 0)
                down.push_back(line);
        }
        return down;
    }

    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const UiFakeMessageBox& box : UiFakeMessageBoxes()) {
            EXPECT_EQ(box.caption, kCaption);
            EXPECT_EQ(box.ownerTemplateId, 0);
            texts.push_back(box.text);
        }
        return texts;
    }
};

// The start-up places the floating panel window at the profile's rectangle behind the
// simulator and opens "Panel Config"; keys play from the key map; the poll answers only
// "CMDEXIT" once the simulator has gone; the close takes the dialog down.
TEST_F(Cdu2Module, StartsPlaysAndCloses) {
    const DesktopWindow panel = StartSimulatorWithPanel();
    ASSERT_TRUE(Init());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    const FakeWindowState placed = FakeDesktopWindowState(panel);
    EXPECT_EQ(placed.outer.left, 40);
    EXPECT_EQ(placed.outer.top, -20);
    EXPECT_EQ(placed.outer.right, 340);
    EXPECT_EQ(placed.outer.bottom, 380);
    EXPECT_NE(UiFakeWaitForDialog(kPanelConfigDialog), nullptr);

    FakeDesktopClearLog();
    EXPECT_EQ(Reply("KEYCLR"), "");
    EXPECT_EQ(Reply("LSKL6"), "");
    EXPECT_EQ(Reply("LSKL5"), ""); // an empty slot
    EXPECT_THAT(KeysDown(), ElementsAre("key 0x43/0x2e down", "key 0x4c/0x26 down"));
    EXPECT_EQ(Reply("DSPALL"), "");

    char text[] = "KEYCLR";
    module_.proc(text);
    EXPECT_EQ(std::string(text), "KEYCLR"); // Proc_FP_CMD does nothing

    FakeDesktopCloseWindow(sim_);
    EXPECT_EQ(Reply("DSPALL"), "CMDEXIT");
    module_.close();
    EXPECT_TRUE(UiFakeWaitForNoDialog(kPanelConfigDialog));
}

// The key map's window and the placed window are one: a mouse step of a key lands in the
// placed window, scaled from the recorded client size to the size the placement gave it.
TEST_F(Cdu2Module, MouseStepsLandInThePlacedWindow) {
    KeyMapImage image(KeyMapUnit::Cdu2);
    PanelWindowBlock block{};
    std::snprintf(block.caption, sizeof block.caption, "%s", kPanelCaption);
    block.width = 200;
    block.height = 300;
    block.style = kPanelStyleFloating;
    image.SetBlock(0, block);
    image.SetStep(0, 0, KeyMapMouseStep(MouseLeftClick, 100, 150)); // LSK_L1
    ASSERT_TRUE(WriteKeyMapFile(kKeyMapFile, image));
    FakeDesktopSetScreenSize(65536, 65536); // absolute input coordinates are screen points
    StartSimulatorWithPanel();
    ASSERT_TRUE(Init());

    FakeDesktopClearLog();
    EXPECT_EQ(Reply("LSKL1"), "");
    std::vector<std::pair<int, int>> clicks;
    for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput))
        if (event.input.kind == DesktopInputKind::Mouse)
            clicks.emplace_back(event.input.dx, event.input.dy);
    ASSERT_FALSE(clicks.empty());
    // Placed at (40, -20), 300 x 400: the recorded (100, 150) becomes (150, 200) inside it.
    for (const auto& click : clicks)
        EXPECT_EQ(click, std::make_pair(190, 180));
}

// Each start-up failure: its message (caption "Kestov/CDU-II", no owner), a false result
// and a module that answers nothing, the poll included.
TEST_F(Cdu2Module, StartUpFailures) {
    const std::string longPath = "missing_" + std::string(240, 'k') + ".dat"; // 252 characters
    const struct {
        const char* name;
        bool noSelection;
        bool simulator;
        bool noWinH;
        const char* keyMap;
        std::vector<std::string> boxes;
    } cases[] = {
        {"no LastSelection",
         true,
         true,
         false,
         kKeyMapFile,
         {"Selected Aircraft is missing.\nCheck INI file: .\\CDU2.ini"}},
        {"dialog cancelled", false, true, false, "", {"Key-Map File for CDU-II NOT specified"}},
        {"file missing",
         false,
         true,
         false,
         "nothere.dat",
         {"Key-Map file for CDU-II loading failed:\nnothere.dat"}},
        // The message carries the whole path, however long.
        {"long path missing",
         false,
         true,
         false,
         longPath.c_str(),
         {"Key-Map file for CDU-II loading failed:\n" + longPath}},
        {"no simulator", false, false, false, kKeyMapFile, {}},
        {"no Win_H",
         false,
         true,
         true,
         kKeyMapFile,
         {"INVALID Panwl Window Infos. Check params.:\nWin_Name, Win_X, WIn_Y, Win_W, Win_H"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDesktopReset();
        UiFakeReset();
        Load(KSV2_CDU2_MODULE);
        ProfileWriteText("CDU2", "LastSelection", c.noSelection ? "" : "1", kIni);
        WriteWindowKeys(kPanelCaption, "40", "-20", "300", "400");
        if (c.noWinH)
            ProfileWriteText("Aircraft1", "Win_H", "", kIni);
        if (c.simulator)
            StartSimulatorWithPanel();
        UiFakeQueueFileDialogAnswer(false, "");
        EXPECT_FALSE(Init(c.keyMap));
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(Reply("DSPALL"), "");
        EXPECT_EQ(Reply("KEYCLR"), "");
        EXPECT_THAT(KeysDown(), IsEmpty());
        module_.close();
    }
}

// An empty key-map argument offers the CDU2's own open-file dialog; the file chosen there is
// loaded.
TEST_F(Cdu2Module, KeyMapChosenInTheDialog) {
    StartSimulatorWithPanel();
    UiFakeQueueFileDialogAnswer(true, kKeyMapFile);
    ASSERT_TRUE(Init(""));
    const auto dialogs = UiFakeFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Open File (CDU-II Func)");
    EXPECT_EQ(dialogs[0].filter, "CDU2 Key Map File (*.dat)|KSV2_CDU2_*.dat|All Files (*.*)|*.*");
    EXPECT_EQ(dialogs[0].defaultExt, "dat");
    FakeDesktopClearLog();
    EXPECT_EQ(Reply("KEYCLR"), "");
    EXPECT_THAT(KeysDown(), ElementsAre("key 0x43/0x2e down"));
}

// The hub's retries: silent while the simulator is not running, then ready; a later
// start-up places the window again but keeps the one dialog.
TEST_F(Cdu2Module, RetriesUntilTheSimulatorRuns) {
    EXPECT_FALSE(Init());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    EXPECT_EQ(Reply("DSPALL"), "");
    const DesktopWindow panel = StartSimulatorWithPanel();
    ASSERT_TRUE(Init());
    CUiDialog* dialog = UiFakeWaitForDialog(kPanelConfigDialog);
    ASSERT_NE(dialog, nullptr);
    DesktopSetWindowPos(panel, nullptr, 0, 0, 10, 10, kDesktopPosNoZOrder);
    ASSERT_TRUE(Init());
    EXPECT_EQ(FakeDesktopWindowState(panel).outer.left, 40);
    EXPECT_EQ(UiFakeWaitForDialog(kPanelConfigDialog), dialog);
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    module_.close();
}

} // namespace
