// Host only: the test side of the headless dialog.
//
// A headless dialog keeps per control id its kind, text, check, enabled state, list items
// and selection, plus the title, minimised state, timers, system-menu entries, icon, focus
// and a log of paints. Its modal loop runs on the thread that called DoModal and handles,
// in this order: quit, posted texts, posted closes, then the test's actions. Tests run the
// dialog on a thread of their own, find it by template id and act on it through the
// functions below, which run on the dialog's thread and return when the action has run
// (or when the action opened a nested modal dialog, whose loop then runs).
//
// Nothing is read from resource templates: a dialog's controls are what its handlers
// touch, plus what a test declares for the template with UiFakeSetTemplate (kinds, the
// template's texts and disabled controls), which applies at creation. Timers fire only
// when a test fires them, unless real-time timers are switched on. Message boxes do not
// wait: they are logged and answered from a queue (default: the first button, OK or Yes).
// The file dialogs are answered from a queue too (default: cancelled).
#pragma once

#include "ui.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A generous deadline for the waits below: a slow machine makes tests slower, not red.
constexpr int kUiFakeWaitMs = 60000;

enum class UiFakeControlKind {
    Unknown,
    PushButton,
    DefPushButton, // the default button: Enter clicks it (kIdOk when there is none)
    CheckBox,      // a click toggles its check
    Edit,          // a text change notifies kNotifyEditChange, as the system's edit does
    ComboBox,      // a selection shows the item as the text
    ListBox,
    Static,
};

struct UiFakeControlDecl {
    int id;
    UiFakeControlKind kind;
    const char* text; // the template's text; null for none
    bool enabled;
};

struct UiFakeTemplate {
    std::vector<UiFakeControlDecl> controls;
    int clientWidth = 372; // the client area, for DrawIconCentred
    int clientHeight = 246;
};

// Declares the controls of templateId for dialogs created from now on.
void UiFakeSetTemplate(int templateId, const UiFakeTemplate& declaration);
// Forgets templates, strings, logs and queued answers, and switches real-time timers off.
// Call it while no headless dialog exists.
void UiFakeReset();

// ---- finding a dialog and running code on its thread ----
// The newest dialog of templateId whose window exists and whose modal loop runs (or which
// was created modeless); waits for one up to timeoutMs. Null when none came.
CUiDialog* UiFakeWaitForDialog(int templateId, int timeoutMs = kUiFakeWaitMs);
// Waits until no dialog of templateId has a window; false on timeout.
bool UiFakeWaitForNoDialog(int templateId, int timeoutMs = kUiFakeWaitMs);
// Runs fn on the dialog's thread (at once when called there, or when the dialog has no
// window) and waits until it ran, or until it opened a nested modal dialog. False when it
// could not run: the dialog is gone, or its thread did not take it within timeoutMs.
bool UiRunOnDialogThread(CUiDialog* dialog, const std::function<void()>& fn,
                         int timeoutMs = kUiFakeWaitMs);

// ---- the user's actions (each false when it could not be done, as a user could not) ----
// Clicks a button: refused when it or the window is disabled; toggles a check box's check;
// then OnCommand(id, kNotifyClicked).
bool UiFakeClick(CUiDialog* dialog, int controlId);
// Picks entry index of a combo or list box: selects it, then OnCommand(id, kNotifySelChange).
bool UiFakePickListItem(CUiDialog* dialog, int controlId, int index);
// Types text into an edit: sets it, then OnCommand(id, kNotifyEditChange).
bool UiFakeTypeText(CUiDialog* dialog, int controlId, const char* text);
// A system command (close box, system menu): OnSysCommand(command).
bool UiFakeSysCommand(CUiDialog* dialog, unsigned command);
// Fires a timer that is set: OnTimer(timerId). False when it is not set.
bool UiFakeFireTimer(CUiDialog* dialog, unsigned timerId);
// A key-down: PreTranslateKeyDown first; when not swallowed, Esc is the Cancel command and
// Enter the default button's. swallowed (may be null) tells which.
bool UiFakePressKey(CUiDialog* dialog, int virtualKey, bool* swallowed = nullptr);
// The window needs painting: OnPaint.
bool UiFakePaint(CUiDialog* dialog);
// On: the modal loops fire set timers by the clock, each after its period.
void UiFakeSetRealTimeTimers(bool on);

// ---- reading a dialog ----
struct UiFakeControl {
    UiFakeControlKind kind = UiFakeControlKind::Unknown;
    std::string text;
    bool checked = false;
    bool enabled = true;
    std::vector<std::string> items;
    int selection = -1;
};

struct UiFakeMenuEntry {
    unsigned command;
    std::string text;
};

struct UiFakePaintRecord {
    bool icon; // false: DefaultPaint
    int iconId;
    int x, y;
};

struct UiFakeSnapshot {
    bool hasWindow = false;
    bool windowEnabled = true; // false while a modal child runs
    std::string title;
    bool minimized = false;
    bool shown = true;     // false once a modeless dialog was hidden by EndDialog
    int left = 0, top = 0; // where MoveWindowTo put the window
    int iconId = 0;
    int focusId = 0;
    std::map<int, UiFakeControl> controls;
    std::map<unsigned, unsigned> timers; // id -> period in ms
    std::vector<UiFakeMenuEntry> systemMenu;
    std::vector<UiFakePaintRecord> paints;

    // A control's state; the defaults for a control nobody touched.
    const UiFakeControl& Control(int id) const;
    const std::string& Text(int id) const { return Control(id).text; }
    bool Checked(int id) const { return Control(id).checked; }
    bool Enabled(int id) const { return Control(id).enabled; }
};

// A copy of the dialog's state, taken on its thread; hasWindow false for an unknown dialog.
UiFakeSnapshot UiFakeRead(CUiDialog* dialog);

// ---- message boxes ----
struct UiFakeMessageBox {
    std::string text;
    std::string caption;
    UiIcon icon;
    UiButtons buttons;
    int ownerTemplateId; // 0 for an owner-less box
    int answer;
};
std::vector<UiFakeMessageBox> UiFakeMessageBoxes();
// Waits until at least count boxes were shown; false on timeout.
bool UiFakeWaitForMessageBoxes(std::size_t count, int timeoutMs = kUiFakeWaitMs);
// The answer of the next box that is shown (kIdOk, kIdCancel, kIdYes, kIdNo).
void UiFakeQueueMessageBoxAnswer(int answer);

// ---- file dialogs ----
struct UiFakeFileDialog {
    bool save;
    std::string filter; // the entries joined with '|'
    std::string title;
    std::string defaultExt;
    std::string initialPath;
    unsigned options;
};
std::vector<UiFakeFileDialog> UiFakeFileDialogs();
// The answer of the next file dialog: a chosen path, or cancel (chosen false).
void UiFakeQueueFileDialogAnswer(bool chosen, const char* path);

// ---- the rest of the system ----
// The string resource id of module (null: the program) for UiLoadString.
void UiFakeSetString(int id, const char* text, UiModule module = nullptr);
// How often UiInitCommonControls ran.
int UiFakeCommonControlsInitCount();
