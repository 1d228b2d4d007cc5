// One run of a mapper program in a test: MapperRun on a thread of its own against the
// headless dialogs, the in-memory desktop and the input-hook stand-in, with the user's
// actions the unit tests repeat (load a file, find a panel window, record through Key
// Input, save).
//
// Message boxes are answered from the fake's queue (default: OK / Yes) and logged; a test
// reads them with UiFakeMessageBoxes().
#pragma once

#include "desktop.h"
#include "keymap_image.h"
#include "mapper_unit.h"
#include "ui_fake.h"

#include <string>
#include <thread>
#include <vector>

class MapperSession {
  public:
    // Resets the fakes, declares the program's dialogs from its resource script and starts
    // the program; Main() is its main window.
    MapperSession(const MapperUnit& unit, const std::string& script,
                  const std::vector<std::string>& headers);
    // Ends the program (the quit message) if it still runs.
    ~MapperSession();

    CUiDialog* Main() const { return main_; }
    const MapperUnit& Unit() const { return unit_; }

    // "Create/Load Key File" confirmed with path; the file is not touched first.
    void Load(const std::string& path);
    // The same after writing bytes to path.
    void LoadFile(const std::string& path, const std::vector<unsigned char>& bytes);

    // A floating simulator panel window of caption with its client area at (x, y).
    DesktopWindow CreatePanelWindow(const char* caption, int x, int y, int width, int height);
    // Types caption into row block's caption edit and presses its "Find"; every question
    // is answered with the queued answers (default Yes).
    void Find(int block, const char* caption);

    // Clicks button (a slot button of the main window or of dialog from) and waits for Key
    // Input; null when none opened.
    CUiDialog* OpenKeyInput(CUiDialog* from, int buttonId);
    // Opens the part dialog of part button p and waits for it.
    CUiDialog* OpenPart(int p);
    // In Key Input: a key press with the focus on the steps edit.
    void RecordKey(CUiDialog* keyInput, unsigned virtualKey, unsigned scanCode, bool extended);
    // In Key Input: "Enable", "Set" and a left click at the screen point.
    void RecordClick(CUiDialog* keyInput, int x, int y);
    // Clicks a Key Input button (DONE, ERASE, CANCEL) and, for DONE and CANCEL, waits until
    // the dialog is gone.
    void KeyInputButton(CUiDialog* keyInput, int controlId);

    // A copy of the image, taken on the program's thread.
    std::vector<unsigned char> Image() const;
    // The main window's title.
    std::string Title() const;

    // Clicks "OK (Save)" with the save dialog answered with path; true when the program
    // ended.
    bool Save(const std::string& path);
    // Waits until the program ended; true when it did.
    bool WaitForEnd();

  private:
    const MapperUnit& unit_;
    std::thread thread_;
    CUiDialog* main_ = nullptr;
    bool ended_ = false;
};

// The file's bytes; empty when it cannot be read.
std::vector<unsigned char> ReadFileBytes(const std::string& path);
// A fresh path in the test's scratch folder.
std::string ScratchPath(const std::string& name);
