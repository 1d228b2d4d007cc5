// Host only: the scripted stand-in for the input hook.
//
// A test plays the user at the keyboard and the mouse: each key press or mouse event is
// delivered, as the library would post it, to the dialog whose window holds the hook, on
// that dialog's thread and in the order played (the mouse events first move the in-memory
// desktop's cursor to their point, as a real mouse would have). With no hook set, an event
// is dropped. Every call of the contract and every event goes to one ordered log.
#pragma once

#include "keytrap.h"

#include <string>
#include <vector>

// The registered numbers the stand-in hands out.
constexpr unsigned kKeytrapFakeKeyMessage = 0xC101;
constexpr unsigned kKeytrapFakeMouseMessage = 0xC102;

// Forgets the hook, the log and the window names.
void KeytrapFakeReset();

// The window that holds the hook, or null.
void* KeytrapFakeHookedWindow();

// A key press of virtualKey with scanCode (the extended flag as given). Waits until the
// hooked dialog handled it (or until it opened a nested dialog); false when dropped.
bool KeytrapFakeKey(unsigned virtualKey, unsigned scanCode, bool extended);

// A mouse event mouseMessage (kKeytrapMouseMove, kKeytrapLeftButtonUp, ...) at the screen
// point (x, y): the cursor moves there, then the message is delivered; false when dropped.
bool KeytrapFakeMouse(unsigned mouseMessage, int x, int y);

// A left click at (x, y): a move, a left-button press and a release there.
bool KeytrapFakeClick(int x, int y);

// The log, oldest first, one line each:
//   hook <w>              KeytrapSetHook (the window as w1, w2, ... in order of appearance)
//   clear <w>             KeytrapClear of the hooked window
//   clear <w> (not hooked)  KeytrapClear of another window: nothing removed
//   key 0x41/0x1e [ext]   a key press delivered
//   mouse 0x202 at 10,20  a mouse event delivered
//   dropped key ...       an event with no hook set (likewise "dropped mouse ...")
std::vector<std::string> KeytrapFakeLog();
