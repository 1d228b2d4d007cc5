// Key Input: shows the stored macro of slot KeyNum, records a new one through the input
// hook into temporary steps, and on DONE replaces the slot with it.
//
// Keys are recorded while the step edit has the focus and "Enable" is clear; a mouse step is
// picked with "Set" (the system cursor becomes the cross) and taken at the next left-button
// release, in client coordinates of CurrentPanelWindow. Made sound: the stored macro is
// shown (with its cursor moves and pauses) before the hook is set, so that the hooked thread
// never sleeps; the system cursor is restored whenever a pick ends without a release (DONE,
// CANCEL, ERASE, "Enable" unchecked, the dialog gone); ERASE and unchecking "Enable" end a
// running pick; and the hook is removed however the dialog ends.
#include "key_input.h"

#include "clock.h"
#include "desktop.h"
#include "keymap_point.h"
#include "keytrap.h"
#include "mapper_state.h"
#include "member_pointer.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kMouseKey[] = "<MOUSE KEY>";
constexpr std::uint32_t kStoredPointPauseMs = 200; // after each stored point is shown

constexpr int kTextSize = 128;

// The kind boxes in the order a release looks at them, with their codes.
struct KindBox {
    MemberPointer<KeyInputControls, int> box;
    std::uint32_t code;
};
constexpr KindBox kKinds[] = {
    {&KeyInputControls::leftButton, MouseLeftClick},
    {&KeyInputControls::leftDouble, MouseLeftDoubleClick},
    {&KeyInputControls::rightButton, MouseRightClick},
    {&KeyInputControls::wheelUp, MouseWheelUp},
    {&KeyInputControls::wheelDown, MouseWheelDown},
};

// The absolute input coordinate of screen position on a screen of size pixels, as the
// stored point's move computes it: position * 65535 / size, in 64 bits, held in range.
std::int32_t StoredPointCoordinate(int position, int size) {
    const std::int64_t v = static_cast<std::int64_t>(position) * 65535 / (size < 1 ? 1 : size);
    return static_cast<std::int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

} // namespace

struct KeyInputDialog::Recording {
    KeyMapStep steps[kKeyMapStepsPerSlot] = {};
    int count = 0;
    bool changed = false;
    bool picking = false;
    char text[kTextSize] = {};
    void* hooked = nullptr; // the window the hook was set for, until it is cleared

    void Append(const char* part) {
        const std::size_t used = std::strlen(text);
        std::snprintf(text + used, sizeof text - used, "%s", part);
    }
};

KeyInputDialog::KeyInputDialog(const MapperUnit& unit, UiModule module)
    : CUiDialog(IDD_KEY_INPUT, module), unit_(unit), rec_(new Recording) {}

KeyInputDialog::~KeyInputDialog() {
    // Ended without DONE or CANCEL (a quit): the desktop gets its cursor and its input back.
    EndPick();
    Unhook();
    delete rec_;
}

void KeyInputDialog::EndPick() {
    if (!rec_->picking)
        return;
    rec_->picking = false;
    DesktopRestoreSystemCursor();
}

void KeyInputDialog::Unhook() {
    if (!rec_->hooked)
        return;
    KeytrapClear(rec_->hooked);
    rec_->hooked = nullptr;
}

void KeyInputDialog::ShowText() {
    SetItemText(unit_.keyInputControls.steps, rec_->text);
}

void KeyInputDialog::CheckKind(int box) {
    const KeyInputControls& c = unit_.keyInputControls;
    for (const KindBox& kind : kKinds)
        CheckItem(c.*kind.box, c.*kind.box == box);
}

void KeyInputDialog::ShowPoint(int x, int y) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", x);
    SetItemText(unit_.keyInputControls.x, number);
    std::snprintf(number, sizeof number, "%d", y);
    SetItemText(unit_.keyInputControls.y, number);
}

void KeyInputDialog::ShowStoredMouseStep(const KeyMapStep& step) {
    const KeyInputControls& c = unit_.keyInputControls;
    CheckItem(c.enable, true);
    int box = 0;
    for (const KindBox& kind : kKinds)
        if (kind.code == step.code)
            box = c.*kind.box;
    CheckKind(box);
    const PanelPoint p = ClampPanelPoint({KeyMapStepX(step), KeyMapStepY(step)});
    ShowPoint(KeyMapStepX(step), KeyMapStepY(step));
    int x = p.x, y = p.y;
    const DesktopWindow panel = Mapper().CurrentPanelWindow;
    if (panel)
        DesktopClientToScreen(panel, &x, &y); // with no window the point is a screen point
    int screenWidth = 0, screenHeight = 0;
    DesktopGetScreenSize(&screenWidth, &screenHeight);
    DesktopSendInput(DesktopMouseInput(StoredPointCoordinate(x, screenWidth),
                                       StoredPointCoordinate(y, screenHeight),
                                       kDesktopMouseMove | kDesktopMouseAbsolute));
    PauseMs(kStoredPointPauseMs);
}

void KeyInputDialog::ShowStoredSlot() {
    const MapperState& m = Mapper();
    for (int j = 0; j < kKeyMapStepsPerSlot; ++j) {
        const KeyMapStep step = m.image.Step(m.KeyNum, j);
        if (KeyMapStepIsEnd(step))
            break;
        if (j > 0)
            rec_->Append("+");
        if (KeyMapStepIsMouse(step)) {
            rec_->Append(kMouseKey);
            ShowStoredMouseStep(step);
            continue;
        }
        char name[kKeyStepNameSize];
        char shown[2] = {};
        if (KeyStepName(step.code, step.a, step.b, name))
            rec_->Append(name);
        else {
            const unsigned char first = static_cast<unsigned char>(name[0]);
            shown[0] = first >= 0x20 && first <= 0x7E ? name[0] : static_cast<char>(step.code);
            rec_->Append(shown);
        }
    }
}

void KeyInputDialog::SetTitleText() {
    const MapperState& m = Mapper();
    char title[kKeyInputTitleSize + 16];
    switch (unit_.keyInputTitle) {
    case KeyInputTitleKind::ButtonText:
        std::snprintf(title, sizeof title, "%s", m.KeyInputTitle);
        break;
    case KeyInputTitleKind::SlotName:
        std::snprintf(title, sizeof title, "Key Input [%s]", m.KeyInputTitle);
        break;
    case KeyInputTitleKind::SlotNumber:
    default:
        std::snprintf(title, sizeof title, "Key Input [KeyNum=%d]", m.KeyNum);
        break;
    }
    SetTitle(title);
}

bool KeyInputDialog::OnInitDialog() {
    const KeyInputControls& c = unit_.keyInputControls;
    *rec_ = Recording{};
    if (!Mapper().CurrentPanelWindow) {
        EnableItem(c.set, false);
        EnableItem(c.enable, false);
        for (const KindBox& kind : kKinds)
            EnableItem(c.*kind.box, false);
    }
    ShowStoredSlot();
    SetTitleText();
    ShowText();
    // Only now: the stored points' moves and pauses are over, so the hooked thread never
    // sleeps while the hooks are installed.
    rec_->hooked = Window();
    KeytrapSetHook(rec_->hooked);
    return true;
}

void KeyInputDialog::OnPaint() {
    SetFocusItem(unit_.keyInputControls.steps);
    DefaultPaint();
}

void KeyInputDialog::Erase() {
    const KeyInputControls& c = unit_.keyInputControls;
    EndPick();
    std::memset(rec_->steps, 0, sizeof rec_->steps);
    rec_->count = 0;
    rec_->text[0] = '\0';
    rec_->changed = true;
    ShowText();
    CheckItem(c.enable, false);
    CheckKind(0);
    EnableItem(c.set, Mapper().CurrentPanelWindow != nullptr);
}

void KeyInputDialog::StartPick() {
    const KeyInputControls& c = unit_.keyInputControls;
    if (!IsItemChecked(c.enable) || rec_->count >= kKeyMapStepsPerSlot || rec_->picking)
        return;
    const DesktopWindow sim = Mapper().SimMainWindow;
    if (sim) {
        if (DesktopIsMinimized(sim))
            DesktopShowWindow(sim, DesktopShow::Restore);
        DesktopSetForegroundWindow(sim);
    }
    rec_->picking = true;
    DesktopSetSystemCursor(DesktopCursorShape::Cross);
    if (rec_->count == 0)
        rec_->text[0] = '\0';
    else
        rec_->Append("+");
    rec_->Append(kMouseKey);
    ShowText();
    EnableItem(c.set, false);
}

void KeyInputDialog::OnCommand(int controlId, int notification) {
    (void)notification;
    const KeyInputControls& c = unit_.keyInputControls;
    MapperState& m = Mapper();
    if (controlId == c.done) {
        if (rec_->changed)
            for (int j = 0; j < kKeyMapStepsPerSlot; ++j)
                m.image.SetStep(m.KeyNum, j, rec_->steps[j]);
        EndPick();
        Unhook();
        EndDialog(c.done);
    } else if (controlId == c.cancel) {
        EndPick();
        Unhook();
        EndDialog(c.cancel);
    } else if (controlId == c.erase) {
        Erase();
    } else if (controlId == c.set) {
        StartPick();
    } else if (controlId == c.enable) {
        if (!IsItemChecked(c.enable) && rec_->picking) {
            EndPick();
            EnableItem(c.set, true);
        }
    } else {
        for (const KindBox& kind : kKinds)
            if (controlId == c.*kind.box && IsItemChecked(controlId))
                CheckKind(controlId);
    }
    // IDOK and IDCANCEL (Enter, Esc, the close box) do nothing: only DONE and CANCEL end it.
}

void KeyInputDialog::RecordKey(std::uintptr_t wParam, std::intptr_t lParam) {
    const KeyInputControls& c = unit_.keyInputControls;
    if (GetFocusItem() != c.steps || IsItemChecked(c.enable))
        return;
    const KeyMapStep step = KeyMapKeyStep(static_cast<std::uint32_t>(wParam),
                                          KeytrapScanCode(lParam), KeytrapExtended(lParam) != 0);
    char name[kKeyStepNameSize];
    if (!KeyStepName(step.code, step.a, step.b, name) && name[0] == '\0')
        return; // no name and no character: not recorded, no trace
    rec_->steps[rec_->count++] = step;
    rec_->changed = true;
    if (rec_->count == 1)
        rec_->text[0] = '\0';
    else
        rec_->Append("+");
    rec_->Append(name);
    ShowText();
}

void KeyInputDialog::PickMouse(unsigned mouseMessage) {
    const KeyInputControls& c = unit_.keyInputControls;
    if (!rec_->picking || !IsItemChecked(c.enable))
        return;
    if (mouseMessage != kKeytrapMouseMove && mouseMessage != kKeytrapLeftButtonUp)
        return;
    int x = 0, y = 0;
    DesktopGetCursorPos(&x, &y);
    if (Mapper().CurrentPanelWindow)
        DesktopScreenToClient(Mapper().CurrentPanelWindow, &x, &y);
    if (mouseMessage == kKeytrapLeftButtonUp) {
        EndPick();
        DesktopSetForegroundWindow(Window());
    }
    ShowPoint(x, y);
    if (mouseMessage == kKeytrapMouseMove)
        return;
    std::uint32_t code = MouseMoveOnly;
    for (const KindBox& kind : kKinds) {
        if (IsItemChecked(c.*kind.box)) {
            code = kind.code;
            break;
        }
    }
    rec_->steps[rec_->count++] = KeyMapMouseStep(code, x, y);
    rec_->changed = true;
    EnableItem(c.set, true);
}

bool KeyInputDialog::OnRegisteredMessage(unsigned message, std::uintptr_t wParam,
                                         std::intptr_t lParam) {
    const bool key = message == KeytrapKeyMessage();
    if (!key && message != KeytrapMouseMessage())
        return false;
    if (rec_->count >= kKeyMapStepsPerSlot)
        return true; // six steps: everything is ignored until ERASE
    if (key)
        RecordKey(wParam, lParam);
    else
        PickMouse(static_cast<unsigned>(wParam));
    return true;
}
