// The fixture of the tests that load a built module library as a hub loads it: a scratch
// working directory for the module's INI file and key maps, the library itself, the
// in-memory desktop and the headless ui reset around every test, and the simulator's
// window on demand.
#pragma once

#include "loaded_module.h"
#include "scratch_dir.h"

#include "desktop_fake.h"
#include "keymap_image.h"
#include "ui_fake.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Writes image to path as a key-map file; true when all of it was written.
inline bool WriteKeyMapFile(const char* path, const KeyMapImage& image) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(image.Bytes(), 1, image.Size(), file) == image.Size();
    return std::fclose(file) == 0 && ok;
}

// Writes an empty key map of unit to path, with caption on its first slot when given.
inline bool WriteKeyMapFile(const char* path, KeyMapUnit unit, const char* caption = nullptr) {
    KeyMapImage image(unit);
    if (caption != nullptr)
        image.SetCaption(0, caption);
    return WriteKeyMapFile(path, image);
}

class ModuleLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        UiFakeReset();
    }
    void TearDown() override {
        module_.Free();
        FakeDesktopStopRecordingPauses();
    }

    // A fresh load: the module's state is what a hub finds after loading it.
    void Load(const char* path) { ASSERT_TRUE(module_.Load(path)) << path; }

    // The simulator's main window appears on the desktop.
    void StartSimulator() {
        FakeWindowSetup setup;
        setup.className = "FS98MAIN";
        setup.caption = "Flight Simulator";
        sim_ = FakeDesktopCreateWindow(setup);
    }

    std::string Reply(const char* text) { return module_.Reply(text); }

    ScratchDir dir_;
    LoadedModule module_;
    DesktopWindow sim_ = nullptr;
};
