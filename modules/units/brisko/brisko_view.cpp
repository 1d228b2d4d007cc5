// The Brisko view knobs X, Y, Z and T ("VIW" and "ENC" followed by the knob and the turn).
//
// The simulator's cockpit view is read for every message. Outside the virtual cockpit a
// turn plays a key-map slot of the View window, a fast turn falling back to ten slow steps
// when its own slot is empty. In the virtual cockpit the message selects a view move and
// turns it (view_control.h); "RST" resets the view.
#include "brisko_handlers.h"

#include "brisko_state.h"
#include "keymap_player.h"
#include "sim_link.h"
#include "view_control.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint16_t kCockpitViewOffset = 0x8320; // 1 byte
constexpr std::uint8_t kVirtualCockpitView = 2;

// The knobs' slow-step slots one way ("+"); the fast slot follows each slow slot, and the
// other way ("-") follows two slots later.
struct KnobSlots {
    char knob;
    int firstSlot;
};
constexpr KnobSlots kKnobSlots[] = {{'X', 101}, {'Y', 105}, {'Z', 109}, {'T', 113}};

void TurnByKeyMap(const char* text) {
    int firstSlot = 0;
    for (const KnobSlots& knob : kKnobSlots)
        if (text[0] == knob.knob)
            firstSlot = knob.firstSlot;
    if (firstSlot == 0)
        return;
    const char direction = text[1];
    if (direction != '+' && direction != '-')
        return;
    const int slowSlot = firstSlot + (direction == '+' ? 0 : 2);
    const bool fast = text[2] == direction;
    if (!fast) {
        PlayKeyMapSlot(kBriskoPlayer, slowSlot);
        return;
    }
    if (!PlayKeyMapSlot(kBriskoPlayer, slowSlot + 1))
        PlayKeyMapSlotRepeat(kBriskoPlayer, slowSlot);
}

// The view mode a virtual-cockpit message selects by its first character; 0: none.
std::int32_t SelectedViewMode(char knob) {
    switch (knob) {
    case 'X':
        return kViewModeHeading;
    case 'Y':
        return kViewModePitch;
    case 'T':
        return kViewModeBank;
    case 'x':
        return kViewModeEye4;
    case 'y':
        return kViewModeEye5;
    case 'Z':
        return kViewModeEye6;
    default:
        return 0;
    }
}

void TurnVirtualCockpitView(const char* text) {
    if (std::strncmp(text, "RST", 3) == 0) {
        ResetViewControl();
        return;
    }
    const std::int32_t mode = SelectedViewMode(text[0]);
    if (mode == 0)
        return;
    SelectViewMode(mode);
    // text[1] may be the terminating zero; text[2] is then never read.
    TakeViewStep(text[1], text[1] == '\0' ? '\0' : text[2]);
    PerformViewMove();
}

} // namespace

void HandleViewCommand(const char* text) {
    // The result is not checked: a failed read leaves the byte the request held before.
    SimRead(SimRequest, kCockpitViewOffset, 1);
    if (SimRequest.data[0] == kVirtualCockpitView)
        TurnVirtualCockpitView(text);
    else
        TurnByKeyMap(text);
}
