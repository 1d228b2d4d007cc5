// The Tarvik user page (tarvik_user_page.h).
#include "tarvik_user_page.h"

#include "tarvik_actions.h"
#include "tarvik_knob_tokens.h"
#include "tarvik_state.h"
#include "view_control.h"

#include <cstdint>
#include <cstring>

namespace {

using tarvik_knob::TailStartsWith;

constexpr int kUserCommandSlot = 64;
constexpr int kUserRotUpSlot = 63;
constexpr int kUserRotDownSlot = 62;

// The simulator controls a user-page knob turn sends when its slot is empty.
constexpr std::uint32_t kUserRotUpControl = 65615;
constexpr std::uint32_t kUserRotDownControl = 65607;

} // namespace

int UserButtonIndex(char c) {
    if (c == '\0')
        return -1;
    const char* found = std::strchr(kUserButtons, c);
    return found != nullptr ? static_cast<int>(found - kUserButtons) : -1;
}

namespace {

// The user page's key map; an empty rotary slot sends its simulator control when
// rotaryControls is set, else does nothing.
void HandleUsrKeys(char* tail, PanelRecord& record, bool rotaryControls) {
    if (TailStartsWith(tail, "CMD")) {
        if (!PlayKeyMapSlot(kUserCommandSlot)) {
            // Tells the panel that the page has no macro: it turns into the view control.
            RecordSet(record, "FUNUSR0");
            PageMode = kPageUserView;
        }
        return;
    }
    if (TailStartsWith(tail, "ROT")) {
        // Only the first direction character counts on this page: "++" acts as "+".
        if (tail[3] == '+') {
            if (!PlayKeyMapSlot(kUserRotUpSlot) && rotaryControls)
                SendSimControl(kUserRotUpControl);
        } else if (tail[3] == '-') {
            if (!PlayKeyMapSlot(kUserRotDownSlot) && rotaryControls)
                SendSimControl(kUserRotDownControl);
        }
        return;
    }
    if (TailStartsWith(tail, "BTN")) {
        const int button = UserButtonIndex(tail[3]);
        if (button < 0)
            return;
        const int downSlot = kUserFirstButtonSlot + 2 * button;
        if (tail[4] == '+')
            PlayKeyMapSlot(downSlot + 1);
        else if (tail[4] == '-')
            PlayKeyMapSlot(downSlot);
    }
}

} // namespace

void HandleUsrKeyCommand(char* tail, PanelRecord& record) {
    HandleUsrKeys(tail, record, true);
}

void HandleUsrKeySlotsOnly(char* tail, PanelRecord& record) {
    HandleUsrKeys(tail, record, false);
}

void HandleUsrViewCommand(char* tail) {
    if (TailStartsWith(tail, "CMD")) {
        ResetViewControl();
        return;
    }
    if (TailStartsWith(tail, "BTN")) {
        // The sign is not looked at: a button only selects its mode.
        // BTN1 to BTN5 select modes 1 to 5, BTNX mode 6.
        const int button = UserButtonIndex(tail[3]);
        if (button >= 0)
            SelectViewMode(button + 1);
        return;
    }
    // A turn sets the step; "ROT" with another character keeps the stored one.
    if (TailStartsWith(tail, "ROT") && tail[3] != '\0')
        TakeViewStep(tail[3], tail[4]);
    // Any other message repeats the move with the stored step.
    PerformViewMove();
}

void HandleUsrViewPage(char* tail, PanelRecord& record) {
    (void)record;
    HandleUsrViewCommand(tail);
}
