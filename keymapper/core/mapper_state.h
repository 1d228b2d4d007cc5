// The program-wide state of a key mapper: the one key-map image and what the main window,
// the part dialogs, Key Input and Find share about it. One main window per process, one
// user-interface thread: every member is read and written on that thread only.
#pragma once

#include "desktop.h"
#include "keymap_file.h"
#include "keymap_image.h"
#include "mapper_unit.h"

class CUiDialog;

constexpr int kKeyInputTitleSize = 128;

struct MapperState {
    const MapperUnit* unit = nullptr;
    UiModule instance = nullptr;     // the program's module
    CUiDialog* mainWindow = nullptr; // while it exists

    KeyMapImage image{KeyMapUnit::Tarvik}; // the only copy of the map, of unit->unit
    char keyMapPath[kKeyMapPathSize] = {}; // set by the open dialog, offered by the save dialog

    bool KeyFileValid = false; // the last open or save dialog returned a file name
    bool MapModified = false;  // the image may differ from the file
    int KeyNum = 0;            // the slot Key Input edits
    char KeyInputTitle[kKeyInputTitleSize] = {}; // the title of the next Key Input (ButtonText)
    DesktopWindow CurrentPanelWindow = nullptr;  // Key Input's points are in its client area
    DesktopWindow SimMainWindow = nullptr;       // the simulator's main window, as Find saw it
    DesktopWindow PanelWindowHandles[kKeyMapMaxBlocks] = {}; // per block, set by its Find
    std::uint16_t findStyle[kKeyMapMaxBlocks] = {}; // rememberFindStyle: the style Find kept
};

// The state of this process.
MapperState& Mapper();

// Puts the state into its start form for unit: a zero image of unit->unit, no file, not
// modified, KeyNum idle, no windows known. Tests call it before every run.
void MapperResetState(const MapperUnit& unit, UiModule instance);

// Opens Key Input (modally, owned by owner) for button's slot: KeyNum := the slot,
// KeyInputTitle := the button's title, CurrentPanelWindow := the handle of the slot's
// window (the layout's window table; none when it has no window or was never found).
// Returns how Key Input ended (IDC_KEY_DONE, IDC_KEY_CANCEL, or -1 when it could not open).
int MapperOpenKeyInput(CUiDialog* owner, const MapperSlotButton& button);
