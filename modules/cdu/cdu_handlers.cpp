// The CDU's radio and autopilot handlers (cdu_handlers.h).
//
// The selects are those of the shared radio handlers (radio_handlers.h): the same
// DisplaySource values, AdfNumber and audio-selection bits. The tuning messages differ: a
// frequency or squawk code goes to its active offset alone, with no standby and no display
// cache, so the display poll reports the value back from the simulator. The DME select is
// the only message that touches the poll's caches: it resets the chosen DME's texts.
//
// Each handler reads its tail as a fixed text of five characters (ReadMessageTail): a short
// message reads zeros behind its end and nothing behind the record. Digits count by their
// low four bits. A read-modify-write whose read fails writes nothing.
#include "cdu_handlers.h"

#include "cdu_state.h"
#include "radio_handlers.h"
#include "radio_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

#include <cstdint>
#include <cstring>

namespace {

// Active frequencies, index 0 the first radio: 2 bytes each, BCD.
constexpr std::uint16_t kComActive[2] = {0x034E, 0x3118};
constexpr std::uint16_t kNavActive[2] = {0x0350, 0x0352};
constexpr std::uint16_t kSquawk = 0x0354; // 2 bytes, BCD

// An autopilot switch of "APL": its token and its 4-byte offset (zero off, else on).
struct AutopilotSwitch {
    const char* token;
    std::uint16_t offset;
};
// Tested in this order; the first token the tail begins with wins ("ALT" and "APR" before
// "AT").
constexpr AutopilotSwitch kAutopilotSwitches[] = {
    {"MST", 0x07BC}, // master
    {"HDG", 0x07C8}, // heading hold
    {"NAV", 0x07C4}, // NAV hold
    {"APR", 0x0800}, // approach hold
    {"ALT", 0x07D0}, // altitude hold
    {"LVL", 0x07C0}, // wing leveller
    {"IAS", 0x07DC}, // airspeed hold
    {"REV", 0x0804}, // back course
    {"YD", 0x0808},  // yaw damper
    {"AT", 0x0810},  // autothrottle
    {"FD", 0x2EE0},  // flight director
};

bool BeginsWith(const MessageTail& t, const char* token) {
    return std::strncmp(t.c, token, std::strlen(token)) == 0;
}

bool IsSelect(const MessageTail& t) {
    return BeginsWith(t, "SEL");
}

// 'x' or 'X' and four digits: their BCD to the first or second radio's active offset.
void WriteActiveFrequency(const MessageTail& t, const std::uint16_t activeOffset[2]) {
    if (t.c[0] == 'x' || t.c[0] == 'X')
        SimWrite16(activeOffset[t.c[0] == 'x' ? 0 : 1], PanelBcd4(t.c + 1));
}

// Turns a 4-byte switch on when it reads zero, off when it reads anything else.
void ToggleSwitch(std::uint16_t offset) {
    if (!SimRead(SimRequest, offset, 4))
        return;
    SimWrite32(offset, SimRequestU32(SimRequest) == 0 ? 1u : 0u);
}

} // namespace

void HandleCduComCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (IsSelect(t))
        HandleComCommand(tail); // DisplaySource and the COM audio bits
    else
        WriteActiveFrequency(t, kComActive);
    tail[0] = '\0';
}

void HandleCduNavCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (IsSelect(t))
        HandleNavCommand(tail); // DisplaySource and the NAV ident bits (VOR_Beeper)
    else
        WriteActiveFrequency(t, kNavActive);
    tail[0] = '\0';
}

void HandleCduAdfCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (IsSelect(t)) {
        HandleAdfCommand(tail); // DisplaySource and AdfNumber
    } else if (t.c[0] == '0' || t.c[0] == '1') {
        const AdfWords words = AdfWordsFromPanel(t.c);
        const int radio = AdfNumber == 1 ? 0 : 1;
        SimWrite16(sim_offset::kAdfMain[radio], words.main);
        SimWrite16(sim_offset::kAdfExtension[radio], words.extension);
    }
    tail[0] = '\0';
}

void HandleCduDmeCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    const int selected = !IsSelect(t) ? 0 : t.c[3] == '1' ? 1 : t.c[3] == '2' ? 2 : 0;
    // The shared select sets DisplaySource and the DME selector; the texts the CDU's poll
    // compares with are its own.
    HandleDmeCommand(tail);
    if (selected != 0)
        ResetCduDmeTexts(selected - 1);
    tail[0] = '\0';
}

void HandleCduTrnCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (IsSelect(t))
        DisplaySource = kDisplayTransponder;
    else if (BeginsWith(t, "AUX"))
        ToggleTransponderMode();
    else if (t.c[0] == 'x' || t.c[0] == 'X')
        SimWrite16(kSquawk, PanelBcd4(t.c + 1));
    tail[0] = '\0';
}

void HandleCduAplCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (IsSelect(t)) {
        DisplaySource = kDisplayAutopilotLamps;
    } else {
        // Characters behind the token are ignored.
        for (const AutopilotSwitch& entry : kAutopilotSwitches) {
            if (BeginsWith(t, entry.token)) {
                ToggleSwitch(entry.offset);
                break;
            }
        }
    }
    tail[0] = '\0';
}
