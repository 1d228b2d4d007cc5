// The in-memory simulator behind xplm.h: the host build's SDK, and the core of our stand-in
// XPLM_64.dll (tools/xplane-standin).
//
// Tests define datarefs by path with their type and value, look at the menus a plug-in
// built and choose their items, run flight loops, and read back every SDK call in one
// ordered log, with the thread that made it. The simulator's main thread is the thread
// that last called XplmFakeReset or XplmFakeSetMainThread; a call from any other thread is
// still carried out, but counted and marked in the log (the plug-in broke the SDK's rule).
// Every function here and every SDK function is safe to call from any thread.
//
// Log lines, oldest first (text arguments in double quotes; "@" marks a call from
// another thread, e.g. "@geti \"sim/x\" 0"):
//   find "sim/cockpit/radios/nav1_freq_hz" found       also "... missing"
//   geti "PATH" 11050         getf "PATH" 90.5         a read and the value returned
//   seti "PATH" 11895         setf "PATH" 90           a write and the value given
//   geti null 0               seti null 5              a null handle
//   geti "PATH" wrong-type 0  setf "PATH" wrong-type 1 the dataref has the other type
//   geti "PATH" undefined 0                            a handle whose path was removed
//   plugins-menu
//   append "Plugins" "Parvane" ref=0 index=0           also index=-1 for a bad menu
//   create "Kestov2" parent="Plugins" item=0           also parent=none / item out of range
//   register-loop interval=0                            also "unregister-loop" and
//   set-loop-interval 0.5 relative=1                    "... not-registered" when unknown
#pragma once

#include "xplm.h"

#include <cstdint>
#include <string>
#include <vector>

// Back to the start: no datarefs, the Plugins menu alone, no flight-loop callbacks, an
// empty log, no other-thread calls, simulated time 0; the calling thread becomes the
// main thread. Handles from before stay safe to use: they read 0 and write nothing until
// their path is defined again (then they name it again).
void XplmFakeReset();
// The calling thread becomes the simulator's main thread.
void XplmFakeSetMainThread();
// Drops what a plug-in registered, as the simulator does when it unloads one: every menu
// but Plugins, the items of Plugins, every flight-loop callback. Datarefs and the log stay.
void XplmFakeDropPlugin();

// Defines (or redefines) a dataref with its type and value; XPLMFindDataRef finds it.
void XplmFakeDefineInt(const std::string& path, int value);
void XplmFakeDefineFloat(const std::string& path, float value);
// Removes a dataref: XPLMFindDataRef no longer finds it, its handles read 0.
void XplmFakeRemove(const std::string& path);
// Sets a dataref's value as the simulator does (not logged); false when the path is not
// defined with that type.
bool XplmFakeSetInt(const std::string& path, int value);
bool XplmFakeSetFloat(const std::string& path, float value);
// Reads a dataref's value (not logged); false when the path is not defined with that type.
bool XplmFakeGetInt(const std::string& path, int* value);
bool XplmFakeGetFloat(const std::string& path, float* value);
// Whether the path is defined, and whether as an integer ("int") or a float ("float");
// empty when not defined.
std::string XplmFakeTypeOf(const std::string& path);

// The log of SDK calls (see above), and only its write lines ("seti"/"setf", also "@...").
std::vector<std::string> XplmFakeCalls();
std::vector<std::string> XplmFakeWrites();
void XplmFakeClearCalls();
// Called with every log line as it is added, after the call (null: none); for a program
// that reports the calls as they happen. It must not call back into the fake.
typedef void (*XplmFakeObserver)(const std::string& line);
void XplmFakeObserve(XplmFakeObserver observer);
// Whether calls are kept in the log (on after a reset). Off, for long runs such as
// benchmarks, calls are still carried out, observed and counted by thread.
void XplmFakeKeepLog(bool keep);
// The number of SDK calls made from a thread other than the main thread since the reset.
int XplmFakeOtherThreadCalls();

// The menus: "Plugins" always, then every menu created, by name, in creation order.
std::vector<std::string> XplmFakeMenus();
// The item names of the first menu with that name, in order; empty when there is none.
std::vector<std::string> XplmFakeMenuItems(const std::string& menu);
// Chooses an item as the user does, on the calling thread: calls the menu's handler with
// the menu's and the item's references. False when the menu, the item or a handler is
// missing (a menu without handler, such as "Plugins", does nothing).
bool XplmFakeChooseMenuItem(const std::string& menu, const std::string& item);

// The number of registered flight-loop callbacks.
int XplmFakeFlightLoopCount();
// One flight loop on the calling thread: advances simulated time by elapsedSeconds and
// calls each scheduled callback that is due, reschedules it by its result (0 stops it;
// registered but unscheduled callbacks are not called). The number of callbacks called.
int XplmFakeRunFlightLoop(float elapsedSeconds);
