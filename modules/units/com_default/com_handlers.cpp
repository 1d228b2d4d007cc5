// The radio stack's button messages (see com_handlers.h).
#include "com_handlers.h"

#include "com_offsets.h"
#include "com_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

#include <cstdint>
#include <cstring>

namespace radio_stack {

namespace {

bool Is(const MessageTail& tail, const char* name) {
    return std::strncmp(tail.c, name, std::strlen(name)) == 0;
}

// Reads the audio selection, lets change turn it into the new one and writes that back.
// A failed read writes nothing: the bits would come from a stale request.
template <typename Change> void ChangeAudioSelection(Change change) {
    if (!SimRead(SimRequest, kAudioSelection, 1))
        return;
    SimWrite8(kAudioSelection, change(SimRequest.data[0]));
}

// Three panel digits as a BCD word: d1*0x100 + d2*0x10 + d3.
std::uint16_t PanelBcd3(const char* text) {
    return static_cast<std::uint16_t>(PanelDigit(text[0]) << 8 | PanelDigit(text[1]) << 4 |
                                      PanelDigit(text[2]));
}

// NAVX / NAVx: the old active frequency becomes the standby, the digits the active one.
void SwapInNav(int radio, const char* digits) {
    const std::uint16_t active = radio == 0 ? kNav1Active : kNav2Active;
    const std::uint16_t standby = radio == 0 ? kNav1Standby : kNav2Standby;
    // Only a value the simulator gave goes to the standby.
    if (SimRead(SimRequest, active, 2))
        SimWrite16(standby, SimRequestU16(SimRequest));
    ComCaches.navStandby[radio] = ComCaches.navActive[radio];
    ComCaches.navActive[radio] = PanelBcd4(digits);
    SimWrite16(active, ComCaches.navActive[radio]);
}

} // namespace

void HandleComCommand(const char* text) {
    const MessageTail tail = ReadMessageTail(text);
    if (Is(tail, "1ON") || Is(tail, "2ON")) {
        const std::uint8_t bit = tail.c[0] == '1' ? kAudioCom1 : kAudioCom2;
        ChangeAudioSelection([bit](std::uint8_t v) {
            return static_cast<std::uint8_t>((v & ~(kAudioCom1 | kAudioCom2)) | bit);
        });
    } else if (tail.c[0] == 'X') {
        ComCaches.comActive[0] = PanelBcd4(tail.c + 1);
        SimWrite16(kCom1Active, ComCaches.comActive[0]);
    } else if (tail.c[0] == 'x') {
        ComCaches.comActive[1] = PanelBcd4(tail.c + 1);
        SimWrite16(kCom2Active, ComCaches.comActive[1]);
    }
}

void HandleNavCommand(const char* text) {
    const MessageTail tail = ReadMessageTail(text);
    if (Is(tail, "1ON") || Is(tail, "2ON")) {
        const std::uint8_t bit = tail.c[0] == '1' ? kAudioNav1Ident : kAudioNav2Ident;
        const bool toggle = ComVorBeeper;
        ChangeAudioSelection([bit, toggle](std::uint8_t v) {
            return static_cast<std::uint8_t>(toggle ? v ^ bit : v & ~bit);
        });
        return;
    }
    switch (tail.c[0]) {
    case 'X':
        SwapInNav(0, tail.c + 1);
        break;
    case 'x':
        SwapInNav(1, tail.c + 1);
        break;
    case 'S':
        ComCaches.navStandby[0] = PanelBcd4(tail.c + 1);
        SimWrite16(kNav1Standby, ComCaches.navStandby[0]);
        break;
    case 's':
        ComCaches.navStandby[1] = PanelBcd4(tail.c + 1);
        SimWrite16(kNav2Standby, ComCaches.navStandby[1]);
        break;
    case 'O':
    case 'o': {
        // Three decimal digits, each 0 to 15 by its low bits: at most 1665 degrees.
        const std::int32_t course = PanelNumber(tail.c + 1, 3);
        SimWrite16(tail.c[0] == 'O' ? kNav1Course : kNav2Course,
                   static_cast<std::uint16_t>(course));
        break;
    }
    default:
        break;
    }
}

void HandleAdfCommand(const char* text) {
    const MessageTail tail = ReadMessageTail(text);
    if (Is(tail, "ON")) {
        ChangeAudioSelection(
            [](std::uint8_t v) { return static_cast<std::uint8_t>(v ^ kAudioAdfIdent); });
    } else if (tail.c[0] == 'X') {
        ComCaches.adfFrequency = PanelBcd3(tail.c + 1);
        SimWrite16(kAdfFrequency, ComCaches.adfFrequency);
    }
}

void HandleDmeCommand(const char* text) {
    const MessageTail tail = ReadMessageTail(text);
    if (Is(tail, "1ON"))
        SimWrite16(kDmeSelector, 1);
    else if (Is(tail, "2ON"))
        SimWrite16(kDmeSelector, 2);
}

void HandleTrnCommand(const char* text) {
    const MessageTail tail = ReadMessageTail(text);
    // The mode messages act only while the poll last read the mode enable non-zero.
    const bool modeEnabled = ComCaches.transponderEnable != 0;
    if (Is(tail, "ON")) {
        if (modeEnabled)
            SimWrite8(kTransponderMode, 0);
    } else if (Is(tail, "STBY")) {
        if (modeEnabled)
            SimWrite8(kTransponderMode, 1);
    } else if (Is(tail, "IDEN")) {
        if (modeEnabled)
            SimWrite8(kTransponderIdent, 1);
    } else if (Is(tail, "VFR")) {
        ComCaches.squawk = kSquawkAtStart;
        SimWrite16(kSquawk, ComCaches.squawk);
    } else if (tail.c[0] == 'x') {
        ComCaches.squawk = PanelBcd4(tail.c + 1);
        SimWrite16(kSquawk, ComCaches.squawk);
    }
}

void HandleAplCommand(const char* text) {
    const MessageTail tail = ReadMessageTail(text);
    // The lamp buttons toggle from the lamp state last reported to the panel, not from a
    // fresh read of the switch.
    static constexpr const char* kLampButtons[kLampCount] = {"MST",  "HDG", "NAV", "LOC",
                                                             "BCRS", "ALT", "THR", "FD"};
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        if (!Is(tail, kLampButtons[lamp]))
            continue;
        SimWrite32(LampSwitch(lamp), ComCaches.lamps[lamp] == 0 ? 1u : 0u);
        return;
    }
    if (Is(tail, "GS"))
        SimWrite32(kGlideSlopeSwitch, 1);
    else if (Is(tail, "TOGA"))
        SimWrite32(kTogaSwitch, 1);
}

} // namespace radio_stack
