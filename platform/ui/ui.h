// The small dialog framework: what stands where a dialog class library would.
//
// CUiApp runs the program's one modal dialog; CUiDialog is a dialog made from a resource
// template, with overridable handlers for the messages the system's dialogs map, control
// access by id, the window title, timers, a posted close and the system menu. Message
// boxes and the open/save file dialogs are free functions.
//
// Threads: every member runs on the user-interface thread, except the Post* members,
// which any thread may call; they hand their work to the dialog's message loop and return
// at once without allocating.
//
// Ending: a modal dialog ends by EndDialog. The default handlers end it the way a system
// dialog ends: OK or Cancel clicked (also Enter and Esc, which the dialog turns into those
// commands) call EndDialog with that id, and the system close command (close box, system
// menu, Alt+F4, PostClose) becomes the Cancel command, OnCommand(kIdCancel, kNotifyClicked).
// So a dialog that overrides OnCommand passes the ids it does not handle to
// CUiDialog::OnCommand, or its close box does nothing. A quit message (PostQuit) ends every
// modal loop running on the thread.
//
// Backends: win32 makes real dialogs from the resource script of the module that owns the
// template; host keeps a headless dialog (control texts, checks, list items, enabled
// states in memory) that tests drive through ui_fake.h.
#pragma once

#include <cstdint>

// Opaque handle of the module (program or library) whose resources hold a template.
// Null means the program itself.
using UiModule = void*;

// Notification codes passed to CUiDialog::OnCommand, as the system numbers them.
constexpr int kNotifyClicked = 0;      // button clicked (BN_CLICKED)
constexpr int kNotifySelChange = 1;    // combo box selection changed (CBN_SELCHANGE)
constexpr int kNotifyDropDown = 7;     // combo box list about to drop down (CBN_DROPDOWN)
constexpr int kNotifyEditChange = 768; // edit text changed (EN_CHANGE)

// System commands passed to CUiDialog::OnSysCommand (low four bits masked off).
constexpr unsigned kSysClose = 0xF060;    // SC_CLOSE
constexpr unsigned kSysMinimize = 0xF020; // SC_MINIMIZE
constexpr unsigned kSysRestore = 0xF120;  // SC_RESTORE

// Virtual-key codes the dialogs look at.
constexpr int kKeyReturn = 0x0D;
constexpr int kKeyEscape = 0x1B;

// Results of DoModal and message boxes, as the system numbers them.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

class CUiDialog {
  public:
    // templateId: the dialog resource; module: whose resources hold it (null: the program).
    explicit CUiDialog(int templateId, UiModule module = nullptr);
    virtual ~CUiDialog(); // destroys the window if it still exists
    CUiDialog(const CUiDialog&) = delete;
    CUiDialog& operator=(const CUiDialog&) = delete;

    // Creates the dialog, disables parent (may be null) while it runs, shows the dialog
    // unless OnInitDialog already showed or minimised it, and runs its modal loop until
    // EndDialog or a quit message. Returns the EndDialog result, kIdCancel for a quit, -1
    // when the template cannot be made into a window.
    int DoModal(CUiDialog* parent = nullptr);

    // Creates the dialog modeless (its messages go through the caller's message loop) and
    // shows it; false when the template cannot be made into a window.
    bool CreateModeless(CUiDialog* parent = nullptr);
    // Destroys a modeless dialog's window; nothing when there is none.
    void DestroyWindow();
    bool HasWindow() const;

    // Ends the modal loop with result once the current handler returns. A modeless dialog
    // is hidden instead, as the system's dialog ending does: its window and state stay.
    void EndDialog(int result);

  protected:
    // ---- handlers (the message map); the defaults do what the system does by default ----
    // Before the dialog is first shown; return true to give the default focus.
    virtual bool OnInitDialog() { return true; }
    // A control's command: controlId with its notification code. The default ends the
    // dialog with kIdOk or kIdCancel when that button is clicked, and ignores the rest.
    virtual void OnCommand(int controlId, int notification);
    // A timer set with SetTimer fired.
    virtual void OnTimer(unsigned timerId) { (void)timerId; }
    // A system-menu command (low four bits masked off). The default is DefaultSysCommand.
    virtual void OnSysCommand(unsigned command);
    // The window needs painting. The default paints the dialog as the system does. An
    // override paints with DefaultPaint or DrawIconCentred; when it calls neither, the
    // window is only marked as painted.
    virtual void OnPaint() { DefaultPaint(); }
    // A key-down (not a system key such as Alt+F4) addressed to the dialog or one of its
    // controls, before the dialog sees it; return true to swallow it.
    virtual bool PreTranslateKeyDown(int virtualKey) {
        (void)virtualKey;
        return false;
    }

    // ---- services ----
    // The system's handling of a system command: kSysClose becomes
    // OnCommand(kIdCancel, kNotifyClicked); minimise, restore, move and the rest act on the
    // window as usual.
    void DefaultSysCommand(unsigned command);
    // Inside OnPaint: paints the dialog as the system does.
    void DefaultPaint();
    // Inside OnPaint, for a minimised window: erases the icon background and draws icon
    // iconId (of the dialog's module) centred in the client area, at ((client width - icon
    // width + 1) / 2, (client height - icon height + 1) / 2) with the system's icon size.
    void DrawIconCentred(int iconId);

    void SetTitle(const char* text);
    // Copies at most size - 1 characters of the title; returns their count.
    int GetTitle(char* buffer, int size) const;

    void SetItemText(int controlId, const char* text);
    // Copies at most size - 1 characters of the control's text; returns their count.
    int GetItemText(int controlId, char* buffer, int size) const;
    void CheckItem(int controlId, bool checked);
    bool IsItemChecked(int controlId) const;
    void EnableItem(int controlId, bool enabled);
    bool IsItemEnabled(int controlId) const;
    void SetFocusItem(int controlId);

    // Combo and list boxes.
    void ListReset(int controlId);
    // Appends an item; returns its index, or -1.
    int ListAdd(int controlId, const char* text);
    // Selects index (-1: none).
    void ListSelect(int controlId, int index);
    // The selected index, or -1.
    int ListSelection(int controlId) const;
    int ListCount(int controlId) const;
    // Copies at most size - 1 characters of item index; returns their count, -1 for none.
    int ListItemText(int controlId, int index, char* buffer, int size) const;

    void SetTimer(unsigned timerId, unsigned periodMs);
    void KillTimer(unsigned timerId);

    void Minimize();
    bool IsMinimized() const;
    // Moves the window's top-left corner to screen position x, y (size kept) and shows it.
    void MoveWindowTo(int x, int y);
    // Whether the window exists and is shown.
    bool IsShown() const;

    // Appends a separator and an entry to the window's system menu.
    void AppendSystemMenuEntry(unsigned command, const char* text);
    // Sets the dialog's big and small icon from an icon resource of the dialog's module;
    // the big one is also what the window hands out as its drag icon.
    void SetIconResource(int iconId);

  public:
    // ---- from any thread; never waits for the user-interface thread ----
    // Sets a control's text later, on the user-interface thread. Texts longer than 31
    // characters are cut. When many arrive before the loop runs, the latest per control
    // wins. Up to 16 controls can have a text pending; a text for a further one is dropped.
    void PostItemText(int controlId, const char* text);
    // Posts the system close command, as the close box would: it reaches OnSysCommand.
    void PostClose();
    // Posts the quit message to the dialog's thread: the modal loop running there ends
    // (DoModal returns kIdCancel) and hands the quit on to the loops around it, so that
    // the program ends. Nothing when the dialog has no window.
    void PostQuit();

    // The backend's window data; not for product code.
    struct Impl;
    Impl* impl() const { return impl_; }

  private:
    Impl* impl_;
};

// The application object: Run calls InitInstance once; its result is ignored, the
// program ends when it returns (the dialog application's pattern).
class CUiApp {
  public:
    virtual ~CUiApp() = default;
    virtual bool InitInstance() = 0;
    int Run();
};

// Initialises the system's common controls (the whole standard set of window classes).
void UiInitCommonControls();

// Copies string resource id of module (null: the program) into buffer, at most size - 1
// characters; returns their count, 0 when there is no such string.
int UiLoadString(int id, char* buffer, int size, UiModule module = nullptr);

// Message boxes. owner may be null (modules show owner-less boxes).
enum class UiIcon { None, Stop, Exclamation, Question, Information };
enum class UiButtons { Ok, YesNo, OkCancel };
int UiMessageBox(CUiDialog* owner, const char* text, const char* caption, UiIcon icon,
                 UiButtons buttons = UiButtons::Ok);

// Options of the file dialogs (combine with |), as the system numbers them.
constexpr unsigned kUiFileOverwritePrompt = 0x00000002; // OFN_OVERWRITEPROMPT
constexpr unsigned kUiFileHideReadOnly = 0x00000004;    // OFN_HIDEREADONLY
constexpr unsigned kUiFilePathMustExist = 0x00000800;   // OFN_PATHMUSTEXIST
constexpr unsigned kUiFileMustExist = 0x00001000;       // OFN_FILEMUSTEXIST
constexpr unsigned kUiFileOpenDefault = kUiFileMustExist | kUiFilePathMustExist;
constexpr unsigned kUiFileSaveDefault = kUiFileOverwritePrompt;

// The common open and save file dialogs. filter is in the system's form
// ("Key Map (*.dat)\0*.dat\0\0", its first entry selected); path holds the initial name
// and receives the chosen one (pathSize bytes, at most pathSize - 1 characters). owner may
// be null (owner-less). True when the user chose a file; on cancel path is left unchanged.
bool UiOpenFileDialog(const char* filter, const char* title, const char* defaultExt, char* path,
                      int pathSize, unsigned options = kUiFileOpenDefault,
                      CUiDialog* owner = nullptr);
bool UiSaveFileDialog(const char* filter, const char* title, const char* defaultExt, char* path,
                      int pathSize, unsigned options = kUiFileSaveDefault,
                      CUiDialog* owner = nullptr);
