// keymap-gen: the command line read into a key-map image, its mistakes refused, and the
// program's file read back as a module reads it.
#include "keymap_gen.h"
#include "scratch_dir.h"
#include "shell_word.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// EXPECT_TRUE rather than ASSERT, so a refused command line is reported with its message while the
// test goes on checking the partly built job.
KeyMapGenJob Parse(const Args& args) {
    KeyMapGenJob job;
    std::string error;
    EXPECT_TRUE(ParseKeyMapGenArgs(args, &job, &error)) << error;
    return job;
}

TEST(KeyMapGenArgs, WindowsDefaultPanelsAndSlotsLandAtTheirFields) {
    // "0x100" as a height checks hex input (256 below), "ap/m" that block names ignore case, and
    // slot 1 mixes a mouse step with a negative X and an extended key step.
    const KeyMapGenJob job = Parse({"out.dat",
                                    "window",
                                    "AP/C",
                                    "Autopilot",
                                    "800",
                                    "600",
                                    "docked",
                                    "window",
                                    "2",
                                    "Radio Stack",
                                    "320",
                                    "0x100",
                                    "floating",
                                    "default-panel",
                                    "ap/m",
                                    "slot",
                                    "1",
                                    "click:-5:300",
                                    "key:0x2D:0x52:ext",
                                    "slot",
                                    "49",
                                    "key:90:44"});
    EXPECT_EQ(job.path, "out.dat");
    const KeyMapImage& image = job.image;
    ASSERT_EQ(image.Unit(), KeyMapUnit::Tarvik);
    const PanelWindowBlock apc = image.Block(0);
    EXPECT_STREQ(apc.caption, "Autopilot");
    EXPECT_EQ(apc.width, 800);
    EXPECT_EQ(apc.height, 600);
    EXPECT_EQ(apc.style, kPanelStyleDocked);
    EXPECT_EQ(apc.useDefaultPanel, 0);
    // Block 1 got only default-panel, so its caption stays empty while useDefaultPanel is set;
    // block 0 shows the reverse.
    EXPECT_EQ(image.Block(1).caption[0], '\0');
    EXPECT_EQ(image.Block(1).useDefaultPanel, 1);
    const PanelWindowBlock user = image.Block(2);
    EXPECT_STREQ(user.caption, "Radio Stack");
    EXPECT_EQ(user.height, 256);
    EXPECT_EQ(user.style, kPanelStyleFloating);
    // The Tarvik's odd caption offset of the last block, straight from the bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.Bytes()) + 4831), "Radio Stack");

    EXPECT_EQ(image.Step(1, 0).code, MouseLeftClick);
    EXPECT_EQ(KeyMapStepX(image.Step(1, 0)), -5);
    EXPECT_EQ(KeyMapStepY(image.Step(1, 0)), 300);
    // In a key step, code holds the virtual-key code, a the scan code and b is 1 for "ext", 0
    // without it, as slot 49 shows.
    EXPECT_EQ(image.Step(1, 1).code, 0x2Du);
    EXPECT_EQ(image.Step(1, 1).a, 0x52u);
    EXPECT_EQ(image.Step(1, 1).b, 1u);
    // Two steps were given, so the zero-filled third marks the end.
    EXPECT_TRUE(KeyMapStepIsEnd(image.Step(1, 2)));
    EXPECT_EQ(image.Step(49, 0).code, 90u);
    EXPECT_EQ(image.Step(49, 0).b, 0u);
    // Slots not named stay empty; 64 is the highest slot number, since 65 is refused below.
    for (int slot : {0, 2, 48, 64})
        EXPECT_TRUE(KeyMapSlotIsEmpty(image.Slot(slot))) << "slot " << slot;
}

TEST(KeyMapGenArgs, EveryMouseWordAndOtherUnits) {
    // --unit comes before the path here, its name with a space and lower case, and the slot takes
    // the six-step maximum, one per mouse word.
    const KeyMapGenJob job =
        Parse({"--unit", "small Brisko", "b.dat", "slot", "22", "click:1:2", "dblclick:1:2",
               "rclick:1:2", "wheelup:1:2", "wheeldown:1:2", "move:1:2"});
    EXPECT_EQ(job.image.Unit(), KeyMapUnit::SmallBrisko);
    const std::uint32_t codes[] = {MouseLeftClick, MouseLeftDoubleClick, MouseRightClick,
                                   MouseWheelUp,   MouseWheelDown,       MouseMoveOnly};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(job.image.Step(22, j).code, codes[j]) << "step " << j;
    // --unit after the path with no items still gives an image of the unit's full size.
    EXPECT_EQ(Parse({"c.dat", "--unit", "CDU"}).image.Size(), KeyMapLayoutOf(KeyMapUnit::Cdu).size);
}

TEST(KeyMapGenArgs, MistakesAreRefusedWithAMessage) {
    // Each case breaks one rule: no path, an unknown unit, slot 65, a slot with no step or an item
    // in its place, VK 0 or 255, scan 256, "extended", too few or too many coordinates, a bare
    // "0x", an X beyond 32 bits, an unknown step word, seven steps, block 3 or an unknown block
    // name, a 64-character caption, a negative width, an unknown or missing style, default-panel
    // on a unit without it and an unknown item.
    const Args kWrong[] = {
        {},
        {"--unit", "Tarvik"},
        {"x.dat", "--unit", "Nothing"},
        {"x.dat", "slot", "65", "key:65:30"},
        {"x.dat", "slot", "1"},
        {"x.dat", "slot", "1", "window"},
        {"x.dat", "slot", "1", "key:0:30"},
        {"x.dat", "slot", "1", "key:255:30"},
        {"x.dat", "slot", "1", "key:65:256"},
        {"x.dat", "slot", "1", "key:65:30:extended"},
        {"x.dat", "slot", "1", "click:1"},
        {"x.dat", "slot", "1", "click:1:2:3"},
        {"x.dat", "slot", "1", "click:0x:2"},
        {"x.dat", "slot", "1", "click:3000000000:2"},
        {"x.dat", "slot", "1", "drag:1:2"},
        {"x.dat", "slot", "1", "move:1:1", "move:1:1", "move:1:1", "move:1:1", "move:1:1",
         "move:1:1", "move:1:1"},
        {"x.dat", "window", "3", "X", "1", "1", "docked"},
        {"x.dat", "window", "MCP", "X", "1", "1", "docked"},
        {"x.dat", "window", "0", std::string(64, 'c'), "1", "1", "docked"},
        {"x.dat", "window", "0", "X", "-1", "1", "docked"},
        {"x.dat", "window", "0", "X", "1", "1", "sideways"},
        {"x.dat", "window", "0", "X", "1", "1"},
        {"x.dat", "--unit", "Ombrel", "default-panel", "0"},
        {"x.dat", "frobnicate"},
    };
    for (const Args& args : kWrong) {
        KeyMapGenJob job;
        std::string error;
        std::string line;
        // The arguments joined with spaces name the failing case in the test's output.
        for (const std::string& a : args)
            line += a + " ";
        EXPECT_FALSE(ParseKeyMapGenArgs(args, &job, &error)) << line;
        // Every refusal must leave a message for the user, not only return false.
        EXPECT_FALSE(error.empty()) << line;
    }
    // A caption of exactly 63 characters still fits.
    EXPECT_EQ(std::string(Parse({"x.dat", "window", "0", std::string(63, 'c'), "1", "1", "docked"})
                              .image.Block(0)
                              .caption),
              std::string(63, 'c'));
}

// The tests run the program through the shell, their paths quoted with ShellWord: the
// shell hands each text on as one argument, unchanged.
TEST(ShellWord, TheShellReadsBackEachTextAsOneArgument) {
    // Each text holds something the shell would otherwise split, expand or end a quote on.
    const std::string kTexts[] = {
        "plain",
        "/home/me/My Projects/k/bin/keymap-gen", // a space in a folder's name
        "it's",                                  // quotes, alone and as the quoting's own end
        "''",
        "'\\''",
        "\"double\"",
        "$HOME `id` $(id) ${PATH}", // what the shell would expand
        "back\\slash",
        "star * and ? [ab]",
        "semi; | & < > #",
        "two\nlines",
        "", // an empty argument still counts
    };
    for (const std::string& text : kTexts) {
        // printf wraps its argument in brackets, so the output equals "[text]" only when the shell
        // passed the text unchanged.
        const std::string command = "printf '[%s]' " + ShellWord(text);
        FILE* shell = popen(command.c_str(), "r");
        ASSERT_NE(shell, nullptr) << command;
        std::string out;
        char buffer[256];
        // The output is read to its end before pclose, which waits for the command and returns its
        // exit status.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, shell)) > 0;)
            out.append(buffer, n);
        EXPECT_EQ(pclose(shell), 0) << command;
        EXPECT_EQ(out, "[" + text + "]") << command;
    }
}

// The program writes exactly the unit's size, and a module's read of the file gives back
// what the command line described.
TEST(KeyMapGenProgram, WritesTheUnitsSizeAndReportsMistakes) {
    ScratchDir folder("keymap-gen-test", ScratchDir::kStay);
    ASSERT_FALSE(folder.Path().empty()) << "cannot make a scratch folder";
    const std::string path = folder.Path("KSV2_Tarvk_Test.dat");
    // The caption is single-quoted so the shell passes "Sim Panel" as one argument; the program's
    // report on stdout is thrown away.
    const std::string run = ShellWord(KEYMAP_GEN) + " " + ShellWord(path) +
                            " window AP/C 'Sim Panel' 640 480 docked default-panel AP/C"
                            " slot 7 key:0x41:0x1E >/dev/null";
    ASSERT_EQ(std::system(run.c_str()), 0) << run;

    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    KeyMapImage image(KeyMapUnit::Tarvik);
    // The file must be exactly the unit's size before its bytes are copied into a fresh image of
    // the same unit, as a module would read them.
    ASSERT_EQ(bytes.size(), image.Size());
    std::copy(bytes.begin(), bytes.end(), image.Bytes());
    EXPECT_STREQ(image.Block(0).caption, "Sim Panel");
    EXPECT_EQ(image.Block(0).useDefaultPanel, 1);
    EXPECT_EQ(image.Step(7, 0).code, 0x41u);

    // Slot 99 is outside the default unit's slots, so the program must exit non-zero; its message
    // on stderr is thrown away.
    const std::string wrong =
        ShellWord(KEYMAP_GEN) + " " + ShellWord(path) + " slot 99 key:1:1 2>/dev/null";
    EXPECT_NE(std::system(wrong.c_str()), 0);
}

} // namespace
