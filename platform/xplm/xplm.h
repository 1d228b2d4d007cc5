// The simulator's plug-in SDK (XPLM) as the X-Plane plug-in hub and its modules call it:
// menus in the simulator's Plugins menu, flight-loop callbacks and datarefs, with the five
// entry points every plug-in exports.
//
// These are our own declarations of the SDK's published C signatures (plain C names, one
// calling convention on 64-bit Windows). Every function may be called only on the thread
// that called the plug-in, the simulator's main thread; a link thread reaches datarefs
// through the main-thread gate (xplm_gate.h).
//
// Backends: win32 imports the functions from XPLM_64.dll (an import library made from
// xplm.def); the tests put our stand-in XPLM_64.dll (tools/xplane-standin) beside the
// program that loads the plug-in. host is an in-memory simulator core that tests set and
// read (xplm_fake.h).
#pragma once

// A dataref handle; null means the path is not known.
typedef void* XPLMDataRef;
// A menu handle; null means failure.
typedef void* XPLMMenuID;
// A plug-in's id in the simulator; kXplmNoPluginId means none.
typedef int XPLMPluginID;

constexpr XPLMPluginID kXplmNoPluginId = -1;

// Size of each of the three text buffers XPluginStart fills, terminator included.
constexpr int kXplmPluginTextSize = 256;

// Called on the main thread when an item of the menu is chosen: the menu's reference as
// given to XPLMCreateMenu and the item's reference as given to XPLMAppendMenuItem.
typedef void (*XPLMMenuHandler_f)(void* inMenuRef, void* inItemRef);

// Called on the main thread from the flight loop. The result schedules the next call:
// 0 stops the calls, > 0 is seconds until the next call, < 0 is flight loops until it.
typedef float (*XPLMFlightLoop_f)(float inElapsedSinceLastCall,
                                  float inElapsedTimeSinceLastFlightLoop, int inCounter,
                                  void* inRefcon);

extern "C" {
// The simulator's Plugins menu.
XPLMMenuID XPLMFindPluginsMenu(void);
// Appends an item to a menu; its index in that menu, negative on failure. inForceEnglish
// is passed through and ignored by current simulators.
int XPLMAppendMenuItem(XPLMMenuID inMenu, const char* inItemName, void* inItemRef,
                       int inForceEnglish);
// Creates a submenu on item inParentItem of inParentMenu whose choices go to inHandler with
// inMenuRef; the new menu, null on failure.
XPLMMenuID XPLMCreateMenu(const char* inName, XPLMMenuID inParentMenu, int inParentItem,
                          XPLMMenuHandler_f inHandler, void* inMenuRef);

// Registers a flight-loop callback; interval as the callback's result (0: registered but
// not scheduled).
void XPLMRegisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, float inInterval,
                                    void* inRefcon);
// Removes a registered callback (the pair of function and reference); never from inside
// that callback itself.
void XPLMUnregisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, void* inRefcon);
// Reschedules a registered callback: interval as its result, counted from now when
// inRelativeToNow is non-zero, else from its last call.
void XPLMSetFlightLoopCallbackInterval(XPLMFlightLoop_f inFlightLoop, float inInterval,
                                       int inRelativeToNow, void* inRefcon);

// The handle of a dataref by its path; null when the simulator has no such dataref.
XPLMDataRef XPLMFindDataRef(const char* inDataRefName);
// Integer datarefs: a null handle reads 0 and writes nothing.
int XPLMGetDatai(XPLMDataRef inDataRef);
void XPLMSetDatai(XPLMDataRef inDataRef, int inValue);
// Float datarefs: a null handle reads 0 and writes nothing.
float XPLMGetDataf(XPLMDataRef inDataRef);
void XPLMSetDataf(XPLMDataRef inDataRef, float inValue);
}

// The five entry points a plug-in exports under these plain names, as the simulator calls
// them (all on its main thread): start fills the three kXplmPluginTextSize buffers (name,
// signature, description) and answers 1 when the plug-in started, 0 when it did not;
// enable answers 1, or 0 to refuse; before unloading the library the simulator calls
// disable, then stop.
typedef int (*XPluginStart_f)(char* outName, char* outSignature, char* outDescription);
typedef void (*XPluginStop_f)(void);
typedef int (*XPluginEnable_f)(void);
typedef void (*XPluginDisable_f)(void);
typedef void (*XPluginReceiveMessage_f)(XPLMPluginID inFrom, int inMessage, void* inParam);
