// Host backend: the module-wide state of the headless dialogs and the test side of
// ui_fake.h (finding dialogs, running actions on their threads, reading them).
#include "ui_host_impl.h"

#include <algorithm>

namespace {
// gLock guards these globals and the Impl fields that other threads read (hasWindow, thread,
// loopRunning, the pending flags, timers). gWake is notified on each change a waiter may look for.
std::mutex gLock;
std::condition_variable gWake;
std::vector<CUiDialog::Impl*> gDialogs;
// Actions queued but not yet taken. Each loop takes the oldest one whose target lives on its own
// thread.
std::deque<std::shared_ptr<UiHostAction>> gActions;
// A template is copied when a window is created, so a change affects only dialogs created
// afterwards.
std::map<int, UiFakeTemplate> gTemplates;
bool gRealTimeTimers = false;

// A negative timeout counts as 0, so the predicate is checked once without waiting.
UiClock::time_point Deadline(int timeoutMs) {
    return UiClock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
}

// Under gLock: the registered Impl of dialog, or null.
CUiDialog::Impl* Registered(CUiDialog* dialog) {
    for (CUiDialog::Impl* d : gDialogs)
        if (d->self == dialog)
            return d;
    return nullptr;
}

enum class RunResult { NotRun, Done, Yielded };

// Runs fn on the dialog's thread (see UiRunOnDialogThread) and tells how it went.
RunResult RunOnThread(CUiDialog* dialog, const std::function<void()>& fn, int timeoutMs) {
    using State = UiHostAction::State;
    std::unique_lock<std::mutex> lock(gLock);
    CUiDialog::Impl* impl = Registered(dialog);
    if (!impl)
        return RunResult::NotRun;
    // Runs inline on the dialog's own thread, where queuing would wait on the very loop that is
    // blocked, and for a window-less dialog, which has no loop to take the action.
    if (!impl->hasWindow || impl->thread == std::this_thread::get_id()) {
        lock.unlock();
        fn();
        return RunResult::Done;
    }
    auto action = std::make_shared<UiHostAction>();
    action->target = impl;
    action->fn = fn;
    gActions.push_back(action);
    gWake.notify_all();
    auto finished = [&] {
        return action->state != State::Queued && action->state != State::Running;
    };
    // On timeout, an action still queued was never taken and is withdrawn, so it never runs. One
    // already running cannot be withdrawn, so its end is awaited.
    if (!gWake.wait_until(lock, Deadline(timeoutMs), finished)) {
        if (action->state == State::Queued) {
            gActions.erase(std::find(gActions.begin(), gActions.end(), action));
            return RunResult::NotRun;
        }
        gWake.wait(lock, finished); // it runs: wait for its end, however long
    }
    // Dropped, meaning DestroyWindow removed it before it was taken, gives NotRun. Yielded means
    // the action opened a nested loop, which released this caller.
    if (action->state == State::Done)
        return RunResult::Done;
    return action->state == State::Yielded ? RunResult::Yielded : RunResult::NotRun;
}

// Runs fn(impl) on the dialog's thread; fn tells whether the action could be done. The
// result lives on the heap, because a caller whose action opened a nested dialog goes on
// while the action still runs; such an action was done (its handler runs).
template <typename Fn> bool RunAction(CUiDialog* dialog, bool needWindow, Fn fn) {
    // The result is on the heap because, after a yield, this function returns while the lambda
    // still runs and writes *ok later.
    auto ok = std::make_shared<bool>(false);
    RunResult r = RunOnThread(
        dialog,
        [dialog, ok, needWindow, fn] {
            // The window is rechecked on the dialog's thread, since it may have gone between
            // queuing and running.
            CUiDialog::Impl* impl = dialog->impl();
            if (!needWindow || impl->state.hasWindow)
                *ok = fn(impl);
        },
        kUiFakeWaitMs);
    // A yielded action counts as done whatever *ok becomes.
    return r == RunResult::Yielded || (r == RunResult::Done && *ok);
}
} // namespace

std::mutex& HostLock() {
    return gLock;
}
std::condition_variable& HostWake() {
    return gWake;
}
std::vector<CUiDialog::Impl*>& HostDialogs() {
    return gDialogs;
}
std::deque<std::shared_ptr<UiHostAction>>& HostActions() {
    return gActions;
}

const UiFakeTemplate* HostTemplate(int templateId) {
    auto it = gTemplates.find(templateId);
    return it == gTemplates.end() ? nullptr : &it->second;
}

bool HostRealTimeTimers() {
    return gRealTimeTimers;
}

const UiFakeControl& UiFakeSnapshot::Control(int id) const {
    // A shared default, so the returned reference stays valid. A missing id is not inserted.
    static const UiFakeControl kUntouched;
    auto it = controls.find(id);
    return it == controls.end() ? kUntouched : it->second;
}

void UiFakeSetTemplate(int templateId, const UiFakeTemplate& declaration) {
    std::lock_guard<std::mutex> guard(gLock);
    gTemplates[templateId] = declaration;
}

void UiFakeReset() {
    HostResetSystem();
    std::lock_guard<std::mutex> guard(gLock);
    gTemplates.clear();
    gRealTimeTimers = false;
}

void UiFakeSetRealTimeTimers(bool on) {
    std::lock_guard<std::mutex> guard(gLock);
    // Wakes the loops so they take due timers and recompute their wait deadline.
    gRealTimeTimers = on;
    gWake.notify_all();
}

CUiDialog* UiFakeWaitForDialog(int templateId, int timeoutMs) {
    std::unique_lock<std::mutex> lock(gLock);
    CUiDialog* found = nullptr;
    // Among the dialogs with a window and a running loop, the one with the highest serial wins.
    // Serial grows with each CreateWindow, so a reopened dialog counts as newer. A modal dialog
    // qualifies only after OnInitDialog returned, while a modeless one qualifies before it runs.
    gWake.wait_until(lock, Deadline(timeoutMs), [&] {
        long newest = 0;
        for (CUiDialog::Impl* d : gDialogs) {
            if (d->templateId == templateId && d->hasWindow && d->loopRunning &&
                d->serial > newest) {
                newest = d->serial;
                found = d->self;
            }
        }
        return found != nullptr;
    });
    return found;
}

bool UiFakeWaitForNoDialog(int templateId, int timeoutMs) {
    std::unique_lock<std::mutex> lock(gLock);
    // Returns true at once when none exists. Otherwise it relies on DestroyWindow's notify.
    return gWake.wait_until(lock, Deadline(timeoutMs), [&] {
        return std::none_of(gDialogs.begin(), gDialogs.end(), [&](CUiDialog::Impl* d) {
            return d->templateId == templateId && d->hasWindow;
        });
    });
}

bool UiRunOnDialogThread(CUiDialog* dialog, const std::function<void()>& fn, int timeoutMs) {
    // A yielded action counts as run.
    return RunOnThread(dialog, fn, timeoutMs) != RunResult::NotRun;
}

bool UiFakeClick(CUiDialog* dialog, int controlId) {
    return RunAction(dialog, true, [controlId](CUiDialog::Impl* d) { return d->Click(controlId); });
}

bool UiFakePickListItem(CUiDialog* dialog, int controlId, int index) {
    return RunAction(dialog, true, [controlId, index](CUiDialog::Impl* d) {
        return d->PickListItem(controlId, index);
    });
}

bool UiFakeTypeText(CUiDialog* dialog, int controlId, const char* text) {
    // The text is copied with null made empty, so it stays valid in the queued action even after a
    // yield lets this caller return.
    std::string copy = text ? text : "";
    return RunAction(dialog, true, [controlId, copy](CUiDialog::Impl* d) {
        return d->TypeText(controlId, copy.c_str());
    });
}

bool UiFakeSetFocus(CUiDialog* dialog, int controlId) {
    return RunAction(dialog, true,
                     [controlId](CUiDialog::Impl* d) { return d->SetFocus(controlId); });
}

bool UiFakeSendRegisteredMessage(void* window, unsigned message, std::uintptr_t wParam,
                                 std::intptr_t lParam, const std::function<void()>& before) {
    CUiDialog* dialog = nullptr;
    {
        std::lock_guard<std::mutex> guard(gLock);
        // window matches only the Impl pointer of a registered dialog that has a window.
        for (CUiDialog::Impl* d : gDialogs)
            if (d == window && d->hasWindow)
                dialog = d->self;
    }
    if (!dialog)
        return false;
    return RunAction(dialog, true, [=](CUiDialog::Impl* d) {
        // before runs on the dialog's thread, just ahead of the message.
        if (before)
            before();
        return d->RegisteredMessage(message, wParam, lParam);
    });
}

bool UiFakeSysCommand(CUiDialog* dialog, unsigned command) {
    return RunAction(dialog, true, [command](CUiDialog::Impl* d) {
        d->SysCommand(command);
        return true;
    });
}

bool UiFakeFireTimer(CUiDialog* dialog, unsigned timerId) {
    return RunAction(dialog, true, [timerId](CUiDialog::Impl* d) { return d->FireTimer(timerId); });
}

bool UiFakePressKey(CUiDialog* dialog, int virtualKey, bool* swallowed) {
    auto result = std::make_shared<bool>(false);
    bool delivered = RunAction(dialog, true, [virtualKey, result](CUiDialog::Impl* d) {
        *result = d->PressKey(virtualKey);
        return true;
    });
    // After a yield the handler is still running and *result is still false, so swallowed reads
    // false.
    if (swallowed)
        *swallowed = delivered && *result;
    return delivered;
}

bool UiFakePaint(CUiDialog* dialog) {
    return RunAction(dialog, true, [](CUiDialog::Impl* d) {
        d->Paint();
        return true;
    });
}

UiFakeSnapshot UiFakeRead(CUiDialog* dialog) {
    auto copy = std::make_shared<UiFakeSnapshot>();
    // needWindow is false, so a window-less registered dialog is copied too. The copy is taken on
    // the dialog's thread, between handlers. An unregistered dialog gives the default snapshot.
    if (!RunAction(dialog, false, [copy](CUiDialog::Impl* d) {
            *copy = d->state;
            return true;
        }))
        return UiFakeSnapshot{};
    return *copy;
}
