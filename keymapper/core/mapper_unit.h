// What one key-mapper program gives the shared core: its unit's values, its part dialogs,
// its panel-window rows and its slot buttons. The core (frame, Key Input, Find) does the
// rest, the same way for every unit.
//
// A mapper program defines one MapperUnit (constant tables only) and MapperProgramUnit(),
// which returns it; the shared WinMain runs MapperRun with it. The resource script of the
// program holds the dialogs with the ids given here and in mapper_resources.h.
//
// Where the units differ in behaviour, the difference is a value of this description:
// the Key Input title and control ids, the refusal texts, whether a load names the file in
// the title, whether every Key Input marks the map modified, whether Find remembers the
// style it found. Texts are the system's own and are shown exactly as given.
#pragma once

#include "keymap_layout.h"
#include "mapper_resources.h"
#include "ui.h"

// The control ids of one Key Input dialog (dialog IDD_KEY_INPUT); 0: not set.
struct KeyInputControls {
    int steps = 0;       // read-only edit with the macro as text
    int done = 0;        // "DONE"
    int erase = 0;       // "ERASE"
    int cancel = 0;      // "CANCEL"
    int enable = 0;      // check box "Enable"
    int x = 0;           // read-only number edit "X-Pos:"
    int y = 0;           // read-only number edit "Y-Pos:"
    int set = 0;         // "Set"
    int leftButton = 0;  // check box "L-Button"
    int leftDouble = 0;  // check box "L-DBLCLK"
    int rightButton = 0; // check box "R-Button"
    int wheelUp = 0;     // check box "Wheel+"
    int wheelDown = 0;   // check box "Wheel-"
};

// Key Input as the Brisko, Ombrel, Tarvik and small Brisko mappers have it.
inline constexpr KeyInputControls kKeyInputControls = [] {
    KeyInputControls c;
    c.steps = IDC_KEY_STEPS;
    c.done = IDC_KEY_DONE;
    c.erase = IDC_KEY_ERASE;
    c.cancel = IDC_KEY_CANCEL;
    c.enable = IDC_KEY_ENABLE;
    c.x = IDC_KEY_X;
    c.y = IDC_KEY_Y;
    c.set = IDC_KEY_SET;
    c.leftButton = IDC_KEY_LBUTTON;
    c.leftDouble = IDC_KEY_LDBLCLK;
    c.rightButton = IDC_KEY_RBUTTON;
    c.wheelUp = IDC_KEY_WHEEL_UP;
    c.wheelDown = IDC_KEY_WHEEL_DOWN;
    return c;
}();

// Key Input as the CDU2 mapper has it: five controls with ids of their own.
inline constexpr KeyInputControls kKeyInputControlsCdu2 = [] {
    KeyInputControls c = kKeyInputControls;
    c.enable = IDC_KEY2_ENABLE;
    c.x = IDC_KEY2_X;
    c.y = IDC_KEY2_Y;
    c.set = IDC_KEY2_SET;
    c.leftButton = IDC_KEY2_LBUTTON;
    return c;
}();

// How Key Input titles itself.
enum class KeyInputTitleKind {
    SlotNumber, // "Key Input [KeyNum=%d]" with the slot (Brisko, Ombrel, small Brisko)
    ButtonText, // the button's title text as it stands (Tarvik: "Key for Gear-Up")
    SlotName,   // "Key Input [%s]" with the button's slot name (CDU2: "LSK_L1")
};

// A button that records one slot, in a part dialog or on the main window.
struct MapperSlotButton {
    int controlId = 0;
    int slot = 0;
    const char* title =
        nullptr; // ButtonText: the whole title; SlotName: the slot's name; else null
};

// A part dialog: each slot button opens Key Input for its slot, in the client coordinates
// of the slot's panel window (the layout's window table); the dialog stays open for the
// next button. "OK" ends it with 1; Cancel (Esc, close box) ends it with 2 only where
// endsOnCancel is set, and does nothing otherwise. Other commands do nothing.
struct MapperPartDialog {
    int templateId = 0;
    bool endsOnCancel = false;
    const MapperSlotButton* buttons = nullptr;
    int buttonCount = 0;
};

// A part button of the main window ("CDU Part"): disabled until a load; with a key file it
// marks the map modified and runs its dialog modally, without one it refuses with "No valid
// key file specified!", the stop icon and refusalCaption.
struct MapperPartButton {
    int commandId = 0;
    const char* refusalCaption = nullptr; // "CDU Key Mapper"
    const MapperPartDialog* dialog = nullptr;
};

// One panel-window row of the main window; rows[i] of a unit belongs to window block i.
// An id of 0 means the row has no such control.
struct MapperWindowRow {
    int captionEdit = 0;
    int findButton = 0;
    int widthEdit = 0;
    int heightEdit = 0;
    int styleEdit = 0;
    int defaultPanelBox = 0;    // "Use Default Panel" (Tarvik); writes the block's useDefaultPanel
    const char* name = nullptr; // in Find's texts: "CDU" ("CDU Panel Window Info.", ...)
    const char* questionName = nullptr; // in "Accept current %s panel window setting?"; null: name
};

// A message box: text, caption and icon.
struct MapperMessage {
    const char* text = nullptr;
    const char* caption = nullptr;
    UiIcon icon = UiIcon::None;
};

// Each mapper fills its unit field by field; a field it leaves out keeps its default
// (none, null, 0, false).
struct MapperUnit {
    KeyMapUnit unit{}; // the image: N, W, size, the slots of each window, file pattern
    const char* filterText =
        nullptr; // first entry of the file dialogs' filter: "Key Map File (*.dat)"
    // The title after a file was read: titleBase, " : " and the file name. Null: a load
    // neither changes the title nor clears MapModified (CDU2).
    const char* titleBase = nullptr;
    const char* saveCaption = nullptr; // caption of "Do you want to save Key-Map ?"
    MapperMessage loadMessage;         // shown after every confirmed open dialog

    const MapperPartButton* partButtons = nullptr; // none for the units with slot buttons only
    int partButtonCount = 0;
    const MapperWindowRow* rows =
        nullptr; // one per window block, in block order (layout blockCount)

    // Slot buttons on the main window itself (Tarvik, small Brisko, CDU2).
    const MapperSlotButton* slotButtons = nullptr;
    int slotButtonCount = 0;
    MapperMessage slotRefusal; // a slot button pressed without a key file
    int idleKeyNum = 0;        // KeyNum between commands: Tarvik 0, small Brisko 23, CDU2 -1
    // False: a slot button marks the map modified before Key Input opens (Tarvik, small
    // Brisko). True: Key Input's end does, appending "(Modified)" to the title (CDU2).
    bool modifiedAfterKeyInput = false;
    // Find keeps the style of the last searching Find and uses it for a kept window when
    // the simulator's main window is gone (CDU2); otherwise the block's stored style.
    bool rememberFindStyle = false;

    KeyInputTitleKind keyInputTitle = KeyInputTitleKind::SlotNumber;
    KeyInputControls keyInputControls; // every unit sets its own
};

// Runs the mapper program of unit (the body of every mapper's WinMain): registers the main
// window class, creates the main window from IDD_MAPPER, shows it with showCommand and
// runs the message loop until the program ends. Returns the exit code; 0 when the main
// window cannot be created. instance: the program's module (null: the program itself).
int MapperRun(const MapperUnit& unit, UiModule instance, int showCommand);

// Defined by each mapper program: its unit, which the shared WinMain runs.
const MapperUnit& MapperProgramUnit();
