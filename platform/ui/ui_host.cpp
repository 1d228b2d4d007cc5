// Host backend of CUiDialog: the headless dialog and its modal loop.
//
// The "window" is the state in Impl::state; DoModal creates it from the declared template,
// runs OnInitDialog, and runs a loop on the calling thread that waits for work: a quit,
// posted texts, posted closes, test actions, and (when switched on) due timers. A quit ends
// the innermost loop and every loop around it on the thread, as the quit message does; a
// DoModal started after that runs normally.
#include "ui_host_impl.h"

#include <algorithm>

namespace {
thread_local int tlsLoopDepth = 0;
thread_local bool tlsQuitUnwinding = false;
long gSerial = 0;
std::vector<std::shared_ptr<UiHostAction>> gRunning; // actions being run, under HostLock

enum class WorkKind { None, Quit, Texts, Close, Action, Timer };

struct Work {
    WorkKind kind = WorkKind::None;
    CUiDialog::Impl* impl = nullptr;
    std::shared_ptr<UiHostAction> action;
    unsigned timerId = 0;
};

bool OnThread(const CUiDialog::Impl* d, std::thread::id me) {
    return d->hasWindow && d->thread == me;
}

Work TakeFlaggedWork(std::thread::id me) {
    Work w;
    for (CUiDialog::Impl* d : HostDialogs()) {
        if (OnThread(d, me) && d->quitPending) {
            d->quitPending = false;
            w.kind = WorkKind::Quit;
            return w;
        }
    }
    for (CUiDialog::Impl* d : HostDialogs()) {
        if (OnThread(d, me) && d->textsPending) {
            d->textsPending = false;
            w.kind = WorkKind::Texts;
            w.impl = d;
            return w;
        }
    }
    for (CUiDialog::Impl* d : HostDialogs()) {
        if (OnThread(d, me) && d->closesPending > 0) {
            --d->closesPending;
            w.kind = WorkKind::Close;
            w.impl = d;
            return w;
        }
    }
    return w;
}

Work TakeAction(std::thread::id me) {
    Work w;
    auto& actions = HostActions();
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        if (OnThread((*it)->target, me)) {
            w.kind = WorkKind::Action;
            w.action = *it;
            w.action->state = UiHostAction::State::Running;
            w.action->thread = me;
            w.action->depth = tlsLoopDepth;
            actions.erase(it);
            gRunning.push_back(w.action);
            return w;
        }
    }
    return w;
}

// A due timer when real-time timers run; otherwise None, with nextDue the earliest due.
Work TakeDueTimer(std::thread::id me, UiClock::time_point* nextDue) {
    Work w;
    *nextDue = UiClock::time_point::max();
    if (!HostRealTimeTimers())
        return w;
    UiClock::time_point now = UiClock::now();
    for (CUiDialog::Impl* d : HostDialogs()) {
        if (!OnThread(d, me))
            continue;
        for (auto& [id, timer] : d->timers) {
            if (timer.due <= now) {
                timer.due = now + std::chrono::milliseconds(timer.periodMs);
                w.kind = WorkKind::Timer;
                w.impl = d;
                w.timerId = id;
                return w;
            }
            *nextDue = std::min(*nextDue, timer.due);
        }
    }
    return w;
}

// Under HostLock: the next piece of work for thread me, in the order of ui_fake.h.
Work TakeWork(std::thread::id me, UiClock::time_point* nextDue) {
    Work w = TakeFlaggedWork(me);
    if (w.kind == WorkKind::None)
        w = TakeAction(me);
    if (w.kind == WorkKind::None)
        w = TakeDueTimer(me, nextDue);
    return w;
}

// Under HostLock, when a loop of thread me waits: actions that loops further out are
// running have led into this one (they opened this dialog), so their callers may go on.
void YieldOuterActions(std::thread::id me) {
    bool any = false;
    for (auto& a : gRunning) {
        if (a->thread == me && a->depth < tlsLoopDepth &&
            a->state == UiHostAction::State::Running) {
            a->state = UiHostAction::State::Yielded;
            any = true;
        }
    }
    if (any)
        HostWake().notify_all();
}

void RunAction(const std::shared_ptr<UiHostAction>& action) {
    auto finish = [&action] {
        std::lock_guard<std::mutex> guard(HostLock());
        gRunning.erase(std::find(gRunning.begin(), gRunning.end(), action));
        action->state = UiHostAction::State::Done;
        HostWake().notify_all();
    };
    try {
        action->fn();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void Handle(const Work& w) {
    switch (w.kind) {
    case WorkKind::Quit:
        tlsQuitUnwinding = true;
        break;
    case WorkKind::Texts:
        w.impl->ApplyPostedTexts();
        break;
    case WorkKind::Close:
        w.impl->SysCommand(kSysClose);
        break;
    case WorkKind::Action:
        RunAction(w.action);
        break;
    case WorkKind::Timer:
        w.impl->FireTimer(w.timerId);
        break;
    case WorkKind::None:
        break;
    }
}
} // namespace

void CUiDialog::Impl::CreateWindow() {
    UiFakeTemplate declared;
    {
        std::lock_guard<std::mutex> guard(HostLock());
        if (const UiFakeTemplate* t = HostTemplate(templateId))
            declared = *t;
        hasWindow = true;
        thread = std::this_thread::get_id();
        serial = ++gSerial;
        closesPending = 0;
        quitPending = false;
    }
    state = UiFakeSnapshot{};
    state.hasWindow = true;
    for (const UiFakeControlDecl& decl : declared.controls) {
        UiFakeControl& c = Control(decl.id);
        c.kind = decl.kind;
        c.text = decl.text ? decl.text : "";
        c.enabled = decl.enabled;
    }
    clientWidth = declared.clientWidth;
    clientHeight = declared.clientHeight;
    timers.clear();
}

void CUiDialog::Impl::DestroyWindow() {
    std::lock_guard<std::mutex> guard(HostLock());
    hasWindow = false;
    loopRunning = false;
    auto& actions = HostActions();
    for (auto it = actions.begin(); it != actions.end();) {
        if ((*it)->target == this) {
            (*it)->state = UiHostAction::State::Dropped;
            it = actions.erase(it);
        } else {
            ++it;
        }
    }
    state.hasWindow = false;
    timers.clear();
    state.timers.clear();
    HostWake().notify_all();
}

int CUiDialog::Impl::RunModalLoop() {
    std::thread::id me = std::this_thread::get_id();
    ++tlsLoopDepth;
    std::unique_lock<std::mutex> lock(HostLock());
    loopRunning = true;
    HostWake().notify_all();
    while (!ended && !tlsQuitUnwinding && hasWindow) {
        UiClock::time_point nextDue;
        Work w = TakeWork(me, &nextDue);
        if (w.kind == WorkKind::None) {
            YieldOuterActions(me);
            if (nextDue == UiClock::time_point::max())
                HostWake().wait(lock);
            else
                HostWake().wait_until(lock, nextDue);
            continue;
        }
        lock.unlock();
        Handle(w);
        lock.lock();
    }
    loopRunning = false;
    lock.unlock();
    bool quit = tlsQuitUnwinding;
    if (--tlsLoopDepth == 0)
        tlsQuitUnwinding = false;
    return quit;
}

CUiDialog::CUiDialog(int templateId, UiModule module) : impl_(new Impl(this, templateId, module)) {
    std::lock_guard<std::mutex> guard(HostLock());
    HostDialogs().push_back(impl_);
}

CUiDialog::~CUiDialog() {
    DestroyWindow();
    {
        std::lock_guard<std::mutex> guard(HostLock());
        auto& dialogs = HostDialogs();
        dialogs.erase(std::find(dialogs.begin(), dialogs.end(), impl_));
    }
    delete impl_;
}

int CUiDialog::DoModal(CUiDialog* parent) {
    if (HasWindow())
        return -1;
    impl_->modal = true;
    impl_->ended = false;
    impl_->result = kIdCancel;
    Impl* owner = parent && parent->HasWindow() ? parent->impl_ : nullptr;
    // The owner is disabled from before the dialog starts until it ends.
    bool ownerDisabled = owner && owner->state.windowEnabled;
    if (ownerDisabled)
        owner->state.windowEnabled = false;
    impl_->CreateWindow();
    OnInitDialog();
    bool quit = false;
    if (!impl_->ended && HasWindow())
        quit = impl_->RunModalLoop();
    if (ownerDisabled)
        owner->state.windowEnabled = true;
    impl_->DestroyWindow();
    impl_->modal = false;
    return quit ? kIdCancel : impl_->result;
}

bool CUiDialog::CreateModeless(CUiDialog* parent) {
    (void)parent; // an owner matters only to a window manager
    if (HasWindow())
        return true;
    impl_->modal = false;
    impl_->CreateWindow();
    {
        std::lock_guard<std::mutex> guard(HostLock());
        impl_->loopRunning = true; // its work goes through the thread's modal loops
        HostWake().notify_all();
    }
    OnInitDialog();
    return true;
}

void CUiDialog::DestroyWindow() {
    if (HasWindow())
        impl_->DestroyWindow();
}

bool CUiDialog::HasWindow() const {
    std::lock_guard<std::mutex> guard(HostLock());
    return impl_->hasWindow;
}

void CUiDialog::EndDialog(int result) {
    if (!impl_->modal) {
        if (impl_->state.hasWindow)
            impl_->state.shown = false;
        return;
    }
    impl_->result = result;
    impl_->ended = true;
}

void CUiDialog::PostItemText(int controlId, const char* text) {
    if (!impl_->postedTexts.Put(controlId, text))
        return; // a wake-up is on its way already (or the text was dropped)
    bool woken = false;
    {
        std::lock_guard<std::mutex> guard(HostLock());
        if (impl_->hasWindow) {
            impl_->textsPending = true;
            HostWake().notify_all();
            woken = true;
        }
    }
    if (!woken)
        impl_->postedTexts.WakeFailed();
}

void CUiDialog::PostClose() {
    std::lock_guard<std::mutex> guard(HostLock());
    if (!impl_->hasWindow)
        return;
    ++impl_->closesPending;
    HostWake().notify_all();
}

void CUiDialog::PostQuit() {
    std::lock_guard<std::mutex> guard(HostLock());
    if (!impl_->hasWindow)
        return;
    impl_->quitPending = true;
    HostWake().notify_all();
}
