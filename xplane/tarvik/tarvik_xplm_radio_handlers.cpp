// The Tarvik radio handlers for X-Plane (tarvik_xplm_handlers.h).
//
// The tokens are those of the FS radio handlers (radio_handlers.h); the radios are tuned
// through datarefs. COM and NAV frequencies are written as 10000 plus the four digits sent
// (units of 10 kHz: 1895 becomes 11895, 118.95 MHz), ADF frequencies in whole kHz, the
// transponder code as the four digits read as a decimal number. A select sets DisplaySource
// (which only "CRS" reads in this module) and the audio panel's output. Radio messages
// have no key-map slots.
#include "clock.h"
#include "radio_handlers.h"
#include "radio_state.h"
#include "reply_text.h"
#include "tarvik_xplm_access.h"
#include "tarvik_xplm_datarefs.h"
#include "tarvik_xplm_handlers.h"

#include <cstring>

namespace {

constexpr int kRadioFrequencyBase = 10000;

// One radio group's two radios: display sources and audio outputs of "SEL1" / "SEL2", and
// the active and standby datarefs.
struct RadioGroup {
    DisplaySourceItem source[2];
    int audioOut[2];
    const char* active[2];
    const char* standby[2];
};
constexpr RadioGroup kComGroup{{kDisplayCom1, kDisplayCom2},
                               {10, 11},
                               {xplm_path::kCom1, xplm_path::kCom2},
                               {xplm_path::kCom1Standby, xplm_path::kCom2Standby}};
constexpr RadioGroup kNavGroup{{kDisplayNav1, kDisplayNav2},
                               {0, 1},
                               {xplm_path::kNav1, xplm_path::kNav2},
                               {xplm_path::kNav1Standby, xplm_path::kNav2Standby}};

constexpr int kAdfAudioOut[2] = {2, 3};
constexpr const char* kAdfPaths[2] = {xplm_path::kAdf1, xplm_path::kAdf2};
constexpr const char* kCoursePaths[2] = {xplm_path::kNav1Course, xplm_path::kNav2Course};

bool IsSelect(const MessageTail& t) {
    return std::strncmp(t.c, "SEL", 3) == 0;
}

// 1 or 2 for "SEL1" / "SEL2", else 0.
int SelectedRadio(const MessageTail& t) {
    if (!IsSelect(t))
        return 0;
    return t.c[3] == '1' ? 1 : t.c[3] == '2' ? 2 : 0;
}

// "SEL1" / "SEL2", 'x' / 'X' (the active frequency, the old one becoming the standby) and
// 's' / 'S' (the standby) of a COM or NAV group; lower case names the first radio.
void HandleRadioGroup(char* tail, const RadioGroup& group) {
    const MessageTail t = ReadMessageTail(tail);
    const int frequency = kRadioFrequencyBase + PanelNumber(t.c + 1, 4);
    if (IsSelect(t)) {
        if (const int radio = SelectedRadio(t)) {
            DisplaySource = group.source[radio - 1];
            WriteIntDataref(xplm_path::kAudioPanelOut, group.audioOut[radio - 1]);
        }
    } else if (t.c[0] == 'x' || t.c[0] == 'X') {
        const int radio = t.c[0] == 'x' ? 0 : 1;
        SwapInFrequency(group.active[radio], group.standby[radio], frequency);
    } else if (t.c[0] == 's' || t.c[0] == 'S') {
        WriteIntDataref(group.standby[t.c[0] == 's' ? 0 : 1], frequency);
    }
    tail[0] = '\0';
}

// The transponder's mode toggle: 1 becomes 2, any other mode 1.
int ToggledTransponderMode(int mode) {
    return mode == 1 ? 2 : 1;
}

} // namespace

void HandleXplmComCommand(char* tail) {
    HandleRadioGroup(tail, kComGroup);
}

void HandleXplmNavCommand(char* tail) {
    HandleRadioGroup(tail, kNavGroup);
}

void HandleXplmAdfCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (const int radio = SelectedRadio(t)) {
        AdfNumber = static_cast<std::int16_t>(radio);
        DisplaySource = radio == 1 ? kDisplayAdf1 : kDisplayAdf2;
        WriteIntDataref(xplm_path::kAudioPanelOut, kAdfAudioOut[radio - 1]);
    } else if ((t.c[0] == '0' || t.c[0] == '1') && (AdfNumber == 1 || AdfNumber == 2)) {
        // t h d u f: thdu kHz; the tenths digit f is not used.
        WriteIntDataref(kAdfPaths[AdfNumber - 1], PanelNumber(t.c, 4));
    }
    tail[0] = '\0';
}

void HandleXplmDmeCommand(char* tail) {
    if (const int radio = SelectedRadio(ReadMessageTail(tail)))
        DisplaySource = radio == 1 ? kDisplayDme1 : kDisplayDme2;
    tail[0] = '\0';
}

void HandleXplmCrsCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (t.c[0] >= '0' && t.c[0] <= '3') {
        if (DisplaySource == kDisplayDme1 || DisplaySource == kDisplayDme2) {
            const float course = static_cast<float>(CompassDegrees(PanelNumber(t.c, 3)));
            WriteFloatDataref(kCoursePaths[DisplaySource == kDisplayDme1 ? 0 : 1], course);
        }
        PauseMs(kCoursePauseMs);
    }
    tail[0] = '\0';
}

void HandleXplmTrnCommand(char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    if (IsSelect(t))
        DisplaySource = kDisplayTransponder;
    else if (t.c[0] == 'X')
        ChangeIntDataref(xplm_path::kTransponderMode, ToggledTransponderMode);
    else if (t.c[0] == 'S')
        WriteIntDataref(xplm_path::kTransponderCode, PanelNumber(t.c + 1, 4));
    tail[0] = '\0';
}
