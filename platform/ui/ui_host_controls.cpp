// Host backend of CUiDialog's services, and the headless dialog's reactions to the user's
// and the system's actions. Everything here runs on the dialog's thread; without a window
// the services do nothing and the reads give the defaults, as on the real system.
#include "ui_host_impl.h"

namespace {
constexpr int kIconSize = 32; // the system's icon metrics on the host

bool IsList(const UiFakeControl& c) {
    return c.kind == UiFakeControlKind::ComboBox || c.kind == UiFakeControlKind::ListBox ||
           c.kind == UiFakeControlKind::Unknown;
}

} // namespace

// ---- the services ----

void CUiDialog::DefaultSysCommand(unsigned command) {
    // Without a window every command is ignored. A close is turned into the Cancel command, so the
    // dialog's own OnCommand decides whether it ends. Minimise and restore only flip the flag, and
    // any other command does nothing.
    if (!impl_->state.hasWindow)
        return;
    if (command == kSysClose)
        OnCommand(kIdCancel, kNotifyClicked); // the close arrives as the Cancel command
    else if (command == kSysMinimize)
        impl_->state.minimized = true;
    else if (command == kSysRestore)
        impl_->state.minimized = false;
}

// Records a paint only while Impl::Paint has inPaint set, so a call outside OnPaint leaves the log
// unchanged. The record has icon false and every number zero.
void CUiDialog::DefaultPaint() {
    if (impl_->inPaint)
        impl_->state.paints.push_back(UiFakePaintRecord{false, 0, 0, 0});
}

void CUiDialog::DrawIconCentred(int iconId) {
    if (!impl_->inPaint)
        return;
    // Centres the icon with the half rounded up. With the default 372 by 246 client, x = (372 - 32
    // + 1) / 2 = 170 and y = (246 - 32 + 1) / 2 = 107.
    int x = (impl_->clientWidth - kIconSize + 1) / 2;
    int y = (impl_->clientHeight - kIconSize + 1) / 2;
    impl_->state.paints.push_back(UiFakePaintRecord{true, iconId, x, y});
}

void CUiDialog::SetTitle(const char* text) {
    if (impl_->state.hasWindow)
        impl_->state.title = text ? text : "";
}

int CUiDialog::GetTitle(char* buffer, int size) const {
    return CopyOut(impl_->state.hasWindow ? impl_->state.title : std::string(), buffer, size);
}

// Null becomes empty text. Only an Edit notifies, and it notifies even when the text did not
// change, inside this call. Posted texts come through here too, so each of them notifies an edit's
// handler.
void CUiDialog::SetItemText(int controlId, const char* text) {
    if (!impl_->state.hasWindow)
        return;
    UiFakeControl& c = impl_->Control(controlId);
    c.text = text ? text : "";
    if (c.kind == UiFakeControlKind::Edit)
        OnCommand(controlId, kNotifyEditChange); // the system's edit notifies any change
}

int CUiDialog::GetItemText(int controlId, char* buffer, int size) const {
    if (!impl_->state.hasWindow)
        return CopyOut(std::string(), buffer, size);
    return CopyOut(impl_->state.Text(controlId), buffer, size);
}

void CUiDialog::CheckItem(int controlId, bool checked) {
    if (impl_->state.hasWindow)
        impl_->Control(controlId).checked = checked;
}

// The reads use the const snapshot lookup, which adds no entry, so asking about an unknown id
// leaves the control map unchanged.
bool CUiDialog::IsItemChecked(int controlId) const {
    return impl_->state.hasWindow && impl_->state.Checked(controlId);
}

void CUiDialog::EnableItem(int controlId, bool enabled) {
    if (impl_->state.hasWindow)
        impl_->Control(controlId).enabled = enabled;
}

bool CUiDialog::IsItemEnabled(int controlId) const {
    return impl_->state.hasWindow && impl_->state.Enabled(controlId);
}

void CUiDialog::SetFocusItem(int controlId) {
    if (impl_->state.hasWindow)
        impl_->state.focusId = controlId;
}

// Does nothing for kinds that are not lists. A list box keeps its text, and only a combo box loses
// it.
void CUiDialog::ListReset(int controlId) {
    if (!impl_->state.hasWindow)
        return;
    UiFakeControl& c = impl_->Control(controlId);
    if (!IsList(c))
        return;
    c.items.clear();
    c.selection = -1;
    if (c.kind == UiFakeControlKind::ComboBox)
        c.text.clear(); // emptying a combo box empties its edit part too, as on Windows
}

// Returns the new item's index: with two items already there, the third returns 2. It returns -1
// without a window or for a control that is not a list.
int CUiDialog::ListAdd(int controlId, const char* text) {
    if (!impl_->state.hasWindow)
        return -1;
    UiFakeControl& c = impl_->Control(controlId);
    if (!IsList(c))
        return -1;
    c.items.push_back(text ? text : "");
    return static_cast<int>(c.items.size()) - 1;
}

void CUiDialog::ListSelect(int controlId, int index) {
    if (!impl_->state.hasWindow)
        return;
    UiFakeControl& c = impl_->Control(controlId);
    if (!IsList(c))
        return;
    // Any out-of-range index, -1 included, clears the selection. For example, with items
    // {"a","b"}, index 1 gives selection 1 and combo text "b", and index 5 gives -1 and "". No
    // notification is sent, unlike PickListItem.
    bool valid = index >= 0 && index < static_cast<int>(c.items.size());
    c.selection = valid ? index : -1;
    // A combo box shows the selected item in its edit part, and nothing without one.
    if (c.kind != UiFakeControlKind::ListBox)
        c.text = valid ? c.items[static_cast<std::size_t>(index)] : std::string();
}

int CUiDialog::ListSelection(int controlId) const {
    return impl_->state.hasWindow ? impl_->state.Control(controlId).selection : -1;
}

int CUiDialog::ListCount(int controlId) const {
    return impl_->state.hasWindow ? static_cast<int>(impl_->state.Control(controlId).items.size())
                                  : 0;
}

int CUiDialog::ListItemText(int controlId, int index, char* buffer, int size) const {
    // Empties the buffer first, so every -1 return also leaves an empty string. An index equal to
    // the count is out of range.
    CopyOut(std::string(), buffer, size);
    if (!impl_->state.hasWindow)
        return -1;
    const UiFakeControl& c = impl_->state.Control(controlId);
    if (index < 0 || index >= static_cast<int>(c.items.size()))
        return -1;
    return CopyOut(c.items[static_cast<std::size_t>(index)], buffer, size);
}

// The loop's due times and the tests' view are kept in two maps. Setting an id that is already set
// replaces its period and restarts it from now. With real-time timers, a period of 0 stays due and
// fires on every pass of the loop.
void CUiDialog::SetTimer(unsigned timerId, unsigned periodMs) {
    if (!impl_->state.hasWindow)
        return;
    std::lock_guard<std::mutex> guard(HostLock()); // the loop reads timers under the lock
    impl_->timers[timerId] =
        UiHostTimer{periodMs, UiClock::now() + std::chrono::milliseconds(periodMs)};
    impl_->state.timers[timerId] = periodMs;
}

void CUiDialog::KillTimer(unsigned timerId) {
    if (!impl_->state.hasWindow)
        return;
    std::lock_guard<std::mutex> guard(HostLock());
    impl_->timers.erase(timerId);
    impl_->state.timers.erase(timerId);
}

void CUiDialog::Minimize() {
    if (impl_->state.hasWindow)
        impl_->state.minimized = true;
}

bool CUiDialog::IsMinimized() const {
    return impl_->state.hasWindow && impl_->state.minimized;
}

// Placing the window also shows it again, which undoes the hide that EndDialog gives a modeless
// dialog.
void CUiDialog::MoveWindowTo(int x, int y) {
    if (!impl_->state.hasWindow)
        return;
    impl_->state.left = x;
    impl_->state.top = y;
    impl_->state.shown = true;
}

bool CUiDialog::IsShown() const {
    return impl_->state.hasWindow && impl_->state.shown;
}

// Entries are appended in call order, and duplicates are kept.
void CUiDialog::AppendSystemMenuEntry(unsigned command, const char* text) {
    if (impl_->state.hasWindow)
        impl_->state.systemMenu.push_back(UiFakeMenuEntry{command, text ? text : ""});
}

void CUiDialog::SetIconResource(int iconId) {
    if (impl_->state.hasWindow)
        impl_->state.iconId = iconId;
}

// ---- the actions ----

void CUiDialog::Impl::ApplyPostedTexts() {
    // Take returns how many slots it filled, at most kUiPostedTextSlots. They are applied in that
    // order through SetItemText, so an edit notifies for each one.
    UiPostedText texts[kUiPostedTextSlots];
    int count = postedTexts.Take(texts);
    for (int i = 0; i < count; ++i)
        self->SetItemText(texts[i].controlId, texts[i].text);
}

// Refused while a modal child has disabled the window, or when the control is disabled; an
// untouched control counts as enabled. The check is toggled before OnCommand, so the handler reads
// the new state.
bool CUiDialog::Impl::Click(int controlId) {
    if (!state.hasWindow || !state.windowEnabled || !state.Enabled(controlId))
        return false;
    UiFakeControl& c = Control(controlId);
    if (c.kind == UiFakeControlKind::CheckBox)
        c.checked = !c.checked;
    self->OnCommand(controlId, kNotifyClicked);
    return true;
}

// Unlike ListSelect, an out-of-range index is refused here rather than clearing the selection. A
// valid pick is followed by the selection-change notification.
bool CUiDialog::Impl::PickListItem(int controlId, int index) {
    if (!state.hasWindow || !state.windowEnabled || !state.Enabled(controlId))
        return false;
    const UiFakeControl& c = state.Control(controlId);
    if (index < 0 || index >= static_cast<int>(c.items.size()))
        return false;
    self->ListSelect(controlId, index);
    self->OnCommand(controlId, kNotifySelChange);
    return true;
}

bool CUiDialog::Impl::TypeText(int controlId, const char* text) {
    if (!state.hasWindow || !state.windowEnabled || !state.Enabled(controlId))
        return false;
    // Writes the text directly rather than through SetItemText, so an Edit gets exactly one
    // kNotifyEditChange and not two.
    Control(controlId).text = text ? text : "";
    self->OnCommand(controlId, kNotifyEditChange);
    return true;
}

// Checks the tests' timer map, so a killed timer is refused. The window's enabled state is not
// checked, so timers fire while a modal child runs.
bool CUiDialog::Impl::FireTimer(unsigned timerId) {
    if (!state.hasWindow || state.timers.count(timerId) == 0)
        return false;
    self->OnTimer(timerId);
    return true;
}

// Returns true only when PreTranslateKeyDown swallowed the key. Only Enter checks its target's
// enabled state.
bool CUiDialog::Impl::PressKey(int virtualKey) {
    if (!state.hasWindow)
        return false;
    if (self->PreTranslateKeyDown(virtualKey))
        return true;
    // What the dialog's navigation makes of the two keys.
    if (virtualKey == kKeyEscape) {
        self->OnCommand(kIdCancel, kNotifyClicked);
    } else if (virtualKey == kKeyReturn) {
        // The map is visited in ascending id order and later matches overwrite earlier ones. With
        // DefPushButtons 3 and 7, Enter clicks 7.
        int id = kIdOk;
        for (const auto& [controlId, c] : state.controls)
            if (c.kind == UiFakeControlKind::DefPushButton)
                id = controlId;
        if (state.Enabled(id))
            self->OnCommand(id, kNotifyClicked);
    }
    return false;
}

void CUiDialog::Impl::Paint() {
    if (!state.hasWindow)
        return;
    // The flag lets DefaultPaint and DrawIconCentred log only during OnPaint.
    inPaint = true;
    self->OnPaint();
    inPaint = false;
}
