// Host backend of the dialog framework: the headless dialog's state and the module-wide
// state shared by ui_host.cpp (the dialog) and ui_host_fake.cpp (the test side).
//
// Internal to platform/ui's host files. One mutex (HostLock) guards the registry, the
// cross-thread flags and the action queue; a dialog's own state (controls, title, ...)
// belongs to its thread, and other threads reach it only through actions run there.
#pragma once

#include "ui.h"
#include "ui_fake.h"
#include "ui_posted_texts.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Copies text into buffer as the system copies a window text: at most size - 1 characters
// and a zero; returns the count copied, 0 (writing nothing) for no buffer or size <= 0.
inline int CopyOut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    int n = static_cast<int>(text.size());
    if (n > size - 1)
        n = size - 1;
    text.copy(buffer, static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

using UiClock = std::chrono::steady_clock;

struct UiHostTimer {
    unsigned periodMs;
    UiClock::time_point due;
};

struct CUiDialog::Impl {
    Impl(CUiDialog* owner, int id, UiModule mod) : self(owner), templateId(id), module(mod) {}

    CUiDialog* self;
    int templateId;
    UiModule module;

    // ---- guarded by HostLock ----
    bool hasWindow = false;
    bool loopRunning = false; // DoModal's loop, or a modeless window
    std::thread::id thread;   // the dialog's (user-interface) thread, while it has a window
    long serial = 0;          // creation order, for "the newest"
    bool textsPending = false;
    int closesPending = 0;
    bool quitPending = false;

    // ---- the dialog's thread only ----
    bool modal = false;
    bool ended = false;
    int result = kIdCancel;
    UiFakeSnapshot state; // hasWindow mirrored there for snapshots
    std::map<unsigned, UiHostTimer> timers;
    bool inPaint = false;
    int clientWidth = 0, clientHeight = 0;

    UiPostedTexts postedTexts;

    UiFakeControl& Control(int id) { return state.controls[id]; }
    void CreateWindow(); // the "window": state from the template
    void DestroyWindow();
    int RunModalLoop();
    // The user's actions and the system's, on the dialog's thread (see ui_fake.h).
    bool Click(int controlId);
    bool PickListItem(int controlId, int index);
    bool TypeText(int controlId, const char* text);
    void SysCommand(unsigned command) { self->OnSysCommand(command); }
    bool FireTimer(unsigned timerId);
    bool PressKey(int virtualKey);
    void Paint();
    // A registered message delivered to the dialog; false when it has no window.
    bool RegisteredMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    // The user moves the keyboard focus to controlId (0: away from the dialog).
    bool SetFocus(int controlId);
    void ApplyPostedTexts();
};

// One queued test action.
struct UiHostAction {
    enum class State { Queued, Running, Done, Dropped, Yielded };
    CUiDialog::Impl* target;
    std::function<void()> fn;
    State state = State::Queued;
    std::thread::id thread; // the thread and loop depth that run it
    int depth = 0;
};

std::mutex& HostLock();
std::condition_variable& HostWake(); // notified on every change anyone may wait for
std::vector<CUiDialog::Impl*>& HostDialogs();
std::deque<std::shared_ptr<UiHostAction>>& HostActions();
// Template declarations, under HostLock.
const UiFakeTemplate* HostTemplate(int templateId);
bool HostRealTimeTimers();
// Forgets the logs, queued answers, strings and counts of ui_host_system.cpp.
void HostResetSystem();
