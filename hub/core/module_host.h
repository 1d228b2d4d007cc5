// The module host without a window: loading a profile's module libraries, binding the
// module's entry points, starting, closing and freeing it, the presets and the start's
// follow-up records, and the link steps around them (reset, stop, test record).
//
// The hubs differ in what they do around these steps: Kestov2 publishes FP_CMD to the link
// before init_FP_CMD and ends on a load failure; the X-Plane hub publishes it only after a
// successful start and frees what it loaded. The texts of the failures are shared.
#pragma once

#include "panel_session.h"

enum class ModuleLoad {
    Loaded,        // both libraries loaded (ModuleEx when named), the three entries bound
    VendorMissing, // ModuleEx named but not loadable
    ModuleMissing, // Module not loadable (ModuleEx stays loaded)
    EntryMissing,  // an entry point is missing (the libraries stay loaded, nothing bound)
};

constexpr const char kLoadCaption[] = "Load FS Module";
constexpr const char kSimulatorNotRunning[] =
    "You're trying to load Flight Simulator module.\nRun Flight Simulator first.";

// The message shown for a failed load (null for Loaded).
const char* ModuleLoadErrorText(ModuleLoad result);

// Loads ModuleEx (when the profile names one) and Module, and binds init_FP_CMD,
// close_FP_CMD and FP_CMD into session.module; the link sees nothing yet.
ModuleLoad LoadModuleLibraries(PanelSession& session);

// Calls init_FP_CMD with the profile's key maps, SleepTime and FastRotate; true when the
// module is ready.
bool InitModule(PanelSession& session);

// Lets the link threads call the bound FP_CMD (PublishFpCmd), and marks it started
// (SetModuleLoaded): DispatcherThread and PollThread use a module only when both hold.
void PublishFpCmd(PanelSession& session);
void SetModuleLoaded(PanelSession& session, bool loaded);

// Withdraws the module from the link, clears the bindings and frees both libraries.
void ReleaseModuleLibraries(PanelSession& session);

// Only while the link threads do not run: close_FP_CMD when bound, then
// ReleaseModuleLibraries; the module is no longer ready.
void UnloadModule(PanelSession& session);

// Queues the profile's SPD, HDG and ALT presets that are set, pausing 100 ms after each.
void SendPresets(PanelSession& session);

// After a successful start: the module is ready, "CMDFR" is queued when FastRotate is on,
// then a pause of 100 ms.
void CompleteModuleStart(PanelSession& session);

// Queues at most 3 characters of head and 5 of tail joined as one record for the panel,
// only while the test display is on; dropped when the queue is full.
void SendTestRecord(PanelSession& session, const char* head, const char* tail);

// Queues "CMDRST" for a found panel and pauses 1000 ms so that the writer sends it.
void SendResetToPanel(PanelSession& session);

// Stops the link threads (StopLinkThreads) and closes the panel's port.
void StopLinkAndClosePort(PanelSession& session);

// Forgets an answer the panel gave after the last handshake (the answer to a "CMDRST" sent
// before a stop), which the next handshake on this context would otherwise take for its
// own.
void ClearCmdReply(PanelSession& session);

// Empties CmdReply and both queues, so that nothing an earlier link or handshake left
// behind (a command the writer never sent, an answer nobody took) reaches the next one.
// Only while no link thread of the session's channel runs.
void DiscardLinkLeftovers(PanelSession& session);

// The state after a link stop: no panel, no module ready or loaded, test flags off,
// StopLinks clear, RepeatCount 0, no panel type or version.
void ResetLinkState(PanelSession& session);
