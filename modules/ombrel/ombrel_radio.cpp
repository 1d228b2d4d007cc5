// The Ombrel radio handlers (ombrel_radio.h).
#include "ombrel_radio.h"

#include "ombrel_state.h"
#include "radio_handlers.h"
#include "radio_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint16_t kSquawkOffset = 0x0354; // 2 bytes, BCD

bool IsSelect(const MessageTail& t) {
    return std::strncmp(t.c, "SEL", 3) == 0;
}

// A COM or NAV tail that tunes a frequency: 'x', 'X', 's' or 'S' and the digits.
bool TunesComNav(const MessageTail& t) {
    return !IsSelect(t) && (t.c[0] == 'x' || t.c[0] == 'X' || t.c[0] == 's' || t.c[0] == 'S');
}

// An ADF tail that tunes the ADF chosen last: '0' or '1' and four more digits.
bool TunesAdf(const MessageTail& t) {
    return (t.c[0] == '0' || t.c[0] == '1') && (AdfNumber == 1 || AdfNumber == 2);
}

} // namespace

void HandleOmbrelComCommand(char* tail) {
    const bool tunes = TunesComNav(ReadMessageTail(tail));
    HandleComCommand(tail);
    if (tunes)
        SkipNextPanelDisplay = true;
}

void HandleOmbrelNavCommand(char* tail) {
    const bool tunes = TunesComNav(ReadMessageTail(tail));
    HandleNavCommand(tail);
    if (tunes)
        SkipNextPanelDisplay = true;
}

void HandleOmbrelAdfCommand(char* tail) {
    const bool tunes = TunesAdf(ReadMessageTail(tail));
    HandleAdfCommand(tail);
    if (tunes)
        SkipNextPanelDisplay = true;
}

void HandleOmbrelCrsCommand(char* tail) {
    WriteNavCourse(tail);
    tail[0] = '\0';
}

void HandleOmbrelTrnCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (IsSelect(t)) {
        DisplaySource = kDisplayTransponder;
    } else if (std::strncmp(t.c, "AUX", 3) == 0) {
        ToggleTransponderMode();
    } else if (t.c[0] == 'X') {
        const std::uint16_t code = PanelBcd4(t.c + 1);
        RadioCaches.squawk = code;
        SimWrite16(kSquawkOffset, code);
        SkipNextPanelDisplay = true;
    }
    tail[0] = '\0';
}
