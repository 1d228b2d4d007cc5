// Test side of the key-mapper core: runs a mapper program on its own thread against the
// headless dialogs, the in-memory desktop and the input-hook stand-in, with the core's
// dialogs declared the way the resource scripts make them. Shared by the core's tests and
// the unit programs' tests.
#pragma once

#include "desktop_fake.h"
#include "keytrap_fake.h"
#include "mapper_state.h"
#include "ui_fake.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

// Declares the main window (part buttons, caption edits and "Find" buttons disabled, the
// rows' number and style edits read-only, "Use Default Panel" boxes disabled, slot buttons
// enabled), the part dialogs' slot buttons, Key Input with the unit's ids and About.
void DeclareMapperTemplates(const MapperUnit& unit);

// One run of MapperRun(unit) on a thread of its own. The constructor resets the fakes,
// declares the templates and waits for the main window; the destructor ends a program
// still running ("Cancel") and joins.
class MapperSession {
  public:
    explicit MapperSession(const MapperUnit& unit, int showCommand = 1);
    // The same with the templates declared by declare (for example from a program's
    // resource script) instead of DeclareMapperTemplates.
    MapperSession(const MapperUnit& unit, const std::function<void(const MapperUnit&)>& declare,
                  int showCommand = 1);
    ~MapperSession();
    MapperSession(const MapperSession&) = delete;
    MapperSession& operator=(const MapperSession&) = delete;

    CUiDialog* Main() const { return main_; }
    // Waits until the program ended; its exit code (-1 when it did not end).
    int WaitForEnd();

    // Opens the open dialog ("Create/Load Key File") answered with path (empty: cancelled).
    void Load(const std::string& path);
    // Clicks a part button and waits for the part dialog of templateId; null when none came.
    CUiDialog* OpenPart(int partButton, int templateId);
    // Clicks a slot button of dialog (a part dialog or the main window) and waits for Key
    // Input, then paints it (which gives the step edit the focus); null when none came.
    CUiDialog* OpenKeyInput(CUiDialog* dialog, int slotButton);

    // The message boxes shown so far, as "caption|text".
    std::vector<std::string> Boxes() const;

  private:
    const MapperUnit& unit_;
    std::thread thread_;
    CUiDialog* main_ = nullptr;
    int exitCode_ = -1;
    bool ended_ = false;
};

// A file in the test's own scratch folder: its path; reading and writing a file's bytes.
// The folder is a new one in the temporary folder, made when the test first asks and
// removed when the test ends; a failed test keeps it (its path is printed), and so does
// every test with KSV2_KEEP_SCRATCH=1. Paths from outside a test name a folder removed
// when the program ends.
std::string ScratchPath(const std::string& name);
std::vector<unsigned char> FileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const void* bytes, std::size_t size);
