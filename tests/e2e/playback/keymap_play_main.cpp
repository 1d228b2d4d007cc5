// keymap-play: plays one slot of a key-map file into the running simulator (in the tests,
// its stand-in) through the module code every module family plays slots with, on the real
// Windows desktop. A program of the end-to-end tests.
//
//   keymap-play FILE UNIT SLOT SLEEP_MS
//
// UNIT names a key-map layout ("Tarvik", "Ombrel", "Brisko", "small Brisko", "CDU2",
// "CDU"). The simulator's main window is looked up as a module's start-up does. It prints
// the screen size, "played 1" or "played 0" and each panel window's search result; the exit
// code is 0 when the slot was played, 1 when it was empty, 2 for bad arguments or a file
// that cannot be read.
#include "keymap_file.h"
#include "keymap_player.h"
#include "sim_window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

bool FindUnit(const char* name, KeyMapUnit* unit) {
    for (const KeyMapLayout& layout : kKeyMapLayouts)
        if (std::strcmp(layout.unitName, name) == 0) {
            *unit = layout.unit;
            return true;
        }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    KeyMapUnit unit = KeyMapUnit::Tarvik;
    if (argc != 5 || !FindUnit(argv[2], &unit)) {
        std::fprintf(stderr, "usage: keymap-play FILE UNIT SLOT SLEEP_MS\n");
        return 2;
    }
    auto image = std::make_unique<KeyMapImage>(unit);
    if (!KeyMapLoad(*image, argv[1])) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    DesktopWindow simMainWindow = FindSimMainWindow();
    DesktopWindow handles[kKeyMapMaxBlocks] = {};
    std::int32_t sleepTimeMs = std::atoi(argv[4]);
    const KeyMapPlayer player{image.get(), handles, &simMainWindow, &sleepTimeMs};

    int width = 0, height = 0;
    DesktopGetScreenSize(&width, &height);
    std::printf("screen %dx%d\n", width, height);
    const bool played = PlayKeyMapSlot(player, std::atoi(argv[3]));
    std::printf("played %d\n", played ? 1 : 0);
    for (int block = 0; block < image->BlockCount(); ++block) {
        char caption[kPanelCaptionSize];
        image->Caption(block, caption, sizeof caption);
        std::printf("window %d \"%s\" %s\n", block, caption, handles[block] ? "found" : "none");
    }
    std::fflush(stdout);
    return played ? 0 : 1;
}
