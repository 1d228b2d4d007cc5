// The radio handlers (radio_handlers.h).
#include "radio_handlers.h"

#include "clock.h"
#include "radio_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_values.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The radios' FSUIPC offsets; index 0 is the first radio.
constexpr std::uint16_t kComActive[2] = {0x034E, 0x3118};
constexpr std::uint16_t kComStandby[2] = {0x311A, 0x311C};
constexpr std::uint16_t kNavActive[2] = {0x0350, 0x0352};
constexpr std::uint16_t kNavStandby[2] = {0x311E, 0x3120};
constexpr std::uint16_t kNavCourse[2] = {0x0C4E, 0x0C5E};
constexpr std::uint16_t kAudioSelection = 0x3122; // 1 byte
constexpr std::uint16_t kDmeSelector = 0x0378;
constexpr std::uint16_t kSquawk = 0x0354;

// Bits of the audio selection byte.
constexpr std::uint8_t kAudioCom1 = 0x80;
constexpr std::uint8_t kAudioCom2 = 0x40;
constexpr std::uint8_t kAudioNav1Ident = 0x10;
constexpr std::uint8_t kAudioNav2Ident = 0x08;

// Only the first three characters are compared, and MessageTail is zero-filled behind its text, so
// a tail shorter than three characters never matches and nothing beyond c is read.
bool IsSelect(const MessageTail& t) {
    return std::strncmp(t.c, "SEL", 3) == 0;
}

// 1 or 2 for a select of the first or second radio ("SEL1", "SEL2"), else 0.
int SelectedRadio(const MessageTail& t) {
    if (!IsSelect(t))
        return 0;
    // A select with any other fourth character, such as a bare "SEL" or "SEL3", gives 0; callers
    // still treat that tail as a select and never as a frequency.
    return t.c[3] == '1' ? 1 : t.c[3] == '2' ? 2 : 0;
}

// Reads the audio selection byte, lets change adjust it and writes it back; nothing is
// written when the read fails.
template <typename Change> void AdjustAudioSelection(Change change) {
    // SimRequest.data holds the simulator's byte only after a successful read, so change always
    // sees the current bits.
    if (!SimRead(SimRequest, kAudioSelection, 1))
        return;
    // The whole byte is replaced by change's result, so each change must return the bits it does
    // not own as it found them.
    const std::uint8_t bits = change(SimRequest.data[0]);
    SimWrite8(kAudioSelection, bits);
}

// One radio pair's offsets and caches.
struct RadioPair {
    // Both offset pointers point at two-element arrays indexed by radio (0 first, 1 second); the
    // caches point into RadioCaches, so the display poll sees each value written here.
    const std::uint16_t* activeOffset;
    const std::uint16_t* standbyOffset;
    std::uint16_t* activeCache;
    std::uint16_t* standbyCache;
};

// The four frequency forms common to COM and NAV: 'x' / 'X' tune the first / second radio's
// active frequency, the old active one becoming the standby; 's' / 'S' set the standby.
void TuneFrequency(const MessageTail& t, const RadioPair& pair) {
    // Tail characters 1 to 4 as BCD: the tail "x1235" gives 0x1235, and missing digits count as 0.
    // It is computed for every first character but used only by the four forms below.
    const std::uint16_t bcd = PanelBcd4(t.c + 1);
    switch (t.c[0]) {
    case 'x':
    case 'X': {
        const int radio = t.c[0] == 'x' ? 0 : 1;
        // The old active value is read before the new one is written; otherwise the read would
        // return the new value. If the read fails, the standby and its cache are left as they
        // were, but the new active value is still written.
        if (SimRead(SimRequest, pair.activeOffset[radio], 2)) {
            const std::uint16_t old = SimRequestU16(SimRequest);
            // The cache is set before the write, so the poll does not send this value back to the
            // panel.
            pair.standbyCache[radio] = old;
            SimWrite16(pair.standbyOffset[radio], old);
        }
        pair.activeCache[radio] = bcd;
        SimWrite16(pair.activeOffset[radio], bcd);
        break;
    }
    case 's':
    case 'S': {
        const int radio = t.c[0] == 's' ? 0 : 1;
        pair.standbyCache[radio] = bcd;
        SimWrite16(pair.standbyOffset[radio], bcd);
        break;
    }
    // Any other first character, for example a digit, changes nothing.
    default:
        break;
    }
}

} // namespace

void HandleComCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (IsSelect(t)) {
        const int radio = SelectedRadio(t);
        // An invalid select leaves DisplaySource as it is, but the audio byte is still read and
        // written back.
        if (radio != 0)
            DisplaySource = radio == 1 ? kDisplayCom1 : kDisplayCom2;
        // For radio 0 the byte is written back unchanged.
        AdjustAudioSelection([radio](std::uint8_t bits) {
            if (radio == 0)
                return bits;
            bits &= static_cast<std::uint8_t>(~(kAudioCom1 | kAudioCom2));
            // With bits 0x90 and "SEL2": 0x90 & ~0xC0 = 0x10, then 0x10 | 0x40 = 0x50. Only the
            // two COM bits change.
            return static_cast<std::uint8_t>(bits | (radio == 1 ? kAudioCom1 : kAudioCom2));
        });
    } else {
        TuneFrequency(t, {kComActive, kComStandby, RadioCaches.comActive, RadioCaches.comStandby});
    }
    // Clearing tail[0] ends the text at this point inside the caller's record; t already holds its
    // own copy of the text.
    tail[0] = '\0';
}

void HandleNavCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (IsSelect(t)) {
        const int radio = SelectedRadio(t);
        if (radio != 0)
            DisplaySource = radio == 1 ? kDisplayNav1 : kDisplayNav2;
        // Unlike the COM lambda, this one clears both ident bits when vorBeeper is off, even for
        // an invalid select.
        AdjustAudioSelection([radio](std::uint8_t bits) {
            // Without the beeper no ident is heard; with it, the selected NAV's alone.
            if (!vorBeeper)
                return static_cast<std::uint8_t>(bits & ~(kAudioNav1Ident | kAudioNav2Ident));
            if (radio == 0)
                return bits;
            bits &= static_cast<std::uint8_t>(~(kAudioNav1Ident | kAudioNav2Ident));
            // With bits 0x98, the beeper on and "SEL1": 0x98 & ~0x18 = 0x80, then 0x80 | 0x10 =
            // 0x90.
            return static_cast<std::uint8_t>(bits |
                                             (radio == 1 ? kAudioNav1Ident : kAudioNav2Ident));
        });
    } else {
        TuneFrequency(t, {kNavActive, kNavStandby, RadioCaches.navActive, RadioCaches.navStandby});
    }
    tail[0] = '\0';
}

void HandleAdfCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    // A non-select tail gives 0, so this branch is taken only for "SEL1" or "SEL2".
    const int selected = SelectedRadio(t);
    if (selected != 0) {
        DisplaySource = selected == 1 ? kDisplayAdf1 : kDisplayAdf2;
        // AdfNumber decides which ADF the later frequency messages tune.
        AdfNumber = static_cast<std::int16_t>(selected);
    } else if (!IsSelect(t) && (t.c[0] == '0' || t.c[0] == '1') &&
               (AdfNumber == 1 || AdfNumber == 2)) {
        // Only a tail that is not a select, whose thousands digit is '0' or '1' and that arrives
        // while AdfNumber is 1 or 2 is tuned. The tail "01235" gives main 0x123 and extension
        // 0x0005.
        const AdfWords words = AdfWordsFromPanel(t.c);
        const int radio = AdfNumber - 1;
        RadioCaches.adfMain[radio] = words.main;
        RadioCaches.adfExtension[radio] = words.extension;
        // The main word is written before the extension word, one exchange each; neither failure
        // is checked, so the caches hold the new words either way.
        SimWrite16(sim_offset::kAdfMain[radio], words.main);
        SimWrite16(sim_offset::kAdfExtension[radio], words.extension);
    }
    tail[0] = '\0';
}

void HandleDmeCommand(char* tail) {
    // The tail is used only to find the selected radio; any other DME message just clears the
    // tail.
    const int selected = SelectedRadio(ReadMessageTail(tail));
    if (selected != 0) {
        DisplaySource = selected == 1 ? kDisplayDme1 : kDisplayDme2;
        // Texts the poll never forms for the distance, so every field is sent afresh.
        DmeDisplayTexts& texts = RadioCaches.dme[selected - 1];
        std::snprintf(texts.distance, sizeof texts.distance, "%s", "00.0");
        std::snprintf(texts.speed, sizeof texts.speed, "%s", "000");
        std::snprintf(texts.identifier, sizeof texts.identifier, "%s", "-----");
        // The selector gets 1 or 2, the same number as the selected DME.
        SimWrite16(kDmeSelector, static_cast<std::uint16_t>(selected));
    }
    tail[0] = '\0';
}

bool WriteNavCourse(const char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    // The first digit '0' to '3' limits the course to 0 to 399; the tail "27" reads as "270",
    // because missing digits count as 0.
    const bool courseDigits = t.c[0] >= '0' && t.c[0] <= '3';
    // A course is written only while the display follows a DME.
    if (!courseDigits || (DisplaySource != kDisplayDme1 && DisplaySource != kDisplayDme2))
        return false;
    const std::uint16_t course = static_cast<std::uint16_t>(PanelNumber(t.c, 3));
    // DME1 writes the course of NAV1 and DME2 the course of NAV2.
    SimWrite16(kNavCourse[DisplaySource == kDisplayDme1 ? 0 : 1], course);
    return true;
}

void HandleCrsCommand(char* tail) {
    // The pause follows only a course that was actually written.
    if (WriteNavCourse(tail))
        PauseMs(kCoursePauseMs);
    tail[0] = '\0';
}

void HandleTrnCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    // A select sets the display to the transponder whatever its fourth character is, and sends
    // nothing to the simulator.
    if (IsSelect(t)) {
        DisplaySource = kDisplayTransponder;
    } else if (t.c[0] == 'X') {
        ToggleTransponderMode();
    } else if (t.c[0] == 'S') {
        // The tail "S7000" gives the code 0x7000. Only the upper-case 'S' and 'X' forms act.
        const std::uint16_t code = PanelBcd4(t.c + 1);
        RadioCaches.squawk = code;
        SimWrite16(kSquawk, code);
    }
    tail[0] = '\0';
}
