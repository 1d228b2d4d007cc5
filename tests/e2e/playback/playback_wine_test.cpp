// Key-map playback on the real Windows desktop under Wine: keymap-play.exe plays a slot of
// key and mouse steps through the modules' player against sim-standin's docked and
// floating panel windows, and the stand-in's input log shows what arrived: the keys
// pressed in step order and released in reverse, the extended key released as extended,
// and the click at the recorded point scaled to the window's current client size, in that
// window's client coordinates.
//
// The panel window is recorded at 800 x 600 and now 1000 x 600, so the point (400, 300)
// arrives at (500, 300). Keys are sent only once the simulator's main window holds the
// focus: Wine loses keys that arrive while the focus is still moving to another program.
#include "standin_session.h"

#include "keymap_image.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace e2e;

namespace {

constexpr char kPlayer[] = "keymap-play.exe";
constexpr char kKeyMapFile[] = "KSV2_Tarvk_Play.dat";

std::vector<std::string> LinesSince(const std::string& text, std::size_t mark) {
    std::vector<std::string> lines;
    std::size_t at = mark;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class PlaybackWineTest : public StandinWineTest {
  protected:
    // A Tarvik key map whose block names caption, recorded at 800 x 600, and whose slot
    // holds Ctrl, Insert (an extended key), a click of clickCode at (400, 300), and F.
    void WriteKeyMap(int block, const char* caption, int slot, std::uint32_t clickCode) {
        KeyMapImage image(KeyMapUnit::Tarvik);
        PanelWindowBlock b{};
        std::snprintf(b.caption, sizeof b.caption, "%s", caption);
        b.width = 800;
        b.height = 600;
        b.style = block == 0 ? kPanelStyleDocked : kPanelStyleFloating;
        image.SetBlock(block, b);
        image.SetStep(slot, 0, KeyMapKeyStep(0x11, 0x1D, false));
        image.SetStep(slot, 1, KeyMapKeyStep(0x2D, 0x52, true));
        image.SetStep(slot, 2, KeyMapMouseStep(clickCode, 400, 300));
        image.SetStep(slot, 3, KeyMapKeyStep(0x46, 0x21, false));
        const std::string path = Scratch().Path(kKeyMapFile);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << path;
        EXPECT_EQ(std::fwrite(image.Bytes(), 1, image.Size(), file), image.Size());
        std::fclose(file);
    }

    // Plays slot with keymap-play.exe; expects it to play it.
    void Play(int slot) {
        WindowsRun run;
        run.args = {kKeyMapFile, "Tarvik", std::to_string(slot), "50"};
        Process& player = StartWindows(kPlayer, run);
        EXPECT_EQ(WaitForExitCode(player), 0) << Describe(player);
        EXPECT_NE(FindLine(player.Output(), "played 1"), "") << Describe(player);
    }

    // The key and button lines the stand-in logged since mark, once the last release came;
    // key lines without the window that received them.
    std::vector<std::string> InputSince(std::size_t mark) {
        EXPECT_NE(WaitForLine("key up vk=0x11", mark), "") << Output();
        std::vector<std::string> input;
        for (std::string line : LinesSince(Output(), mark)) {
            if (line.rfind("key ", 0) == 0)
                input.push_back(line.substr(0, line.find(" window=")));
            else if (line.rfind("mouse ", 0) == 0 && line.rfind("mouse move", 0) != 0)
                input.push_back(line);
        }
        return input;
    }

    static std::vector<std::string> Expected(const std::string& button, const char* window) {
        const std::string at = " x=500 y=300 window=\"" + std::string(window) + "\"";
        return {"key down vk=0x11 scan=0x1D ext=0", "key down vk=0x2D scan=0x52 ext=1",
                "mouse " + button + "down" + at,    "mouse " + button + "up" + at,
                "key down vk=0x46 scan=0x21 ext=0", "key up vk=0x46 scan=0x21 ext=0",
                "key up vk=0x2D scan=0x52 ext=1",   "key up vk=0x11 scan=0x1D ext=0"};
    }
};

// A panel docked in the main window (slot 5, the AP/C window); the panel holds the focus.
TEST_F(PlaybackWineTest, SlotReachesADockedPanel) {
    StartStandin();
    ASSERT_EQ(Command("child \"Autopilot\" 1000 600 10 20", "window").rfind("window", 0), 0u);
    WriteKeyMap(0, "Autopilot", 5, MouseLeftClick);
    ASSERT_EQ(Command("front \"Autopilot\"", "front"), "front \"Autopilot\"");

    const std::size_t mark = Output().size();
    Play(5);
    EXPECT_EQ(InputSince(mark), Expected("lbutton", "Autopilot")) << Output();
    EXPECT_TRUE(Quit());
}

// A floating panel (slot 35, the AP/M window); the main window holds the focus for the
// keys, and the click on the panel (which the stand-in does not bring in front) leaves it
// there.
TEST_F(PlaybackWineTest, SlotReachesAFloatingPanel) {
    StartStandin();
    ASSERT_EQ(Command("float \"Overhead\" 1000 600 150 100", "window").rfind("window", 0), 0u);
    WriteKeyMap(1, "Overhead", 35, MouseRightClick);
    ASSERT_EQ(Command("front \"Sim Stand-in\"", "front"), "front \"Sim Stand-in\"");

    const std::size_t mark = Output().size();
    Play(35);
    EXPECT_EQ(InputSince(mark), Expected("rbutton", "Overhead")) << Output();
    EXPECT_TRUE(Quit());
}

} // namespace
