// The Level-D module's NAV and course messages (tarvik_lvld_radio.h).
//
// The message is read before the shared handler empties the tail. As there, characters
// missing from a short tail count as the digit 0 and nothing behind its terminating zero
// is read.
#include "tarvik_lvld_radio.h"

#include "lvld.h"
#include "radio_handlers.h"
#include "radio_state.h"
#include "reply_text.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int kCommandNav1Frequency = 30;
constexpr int kCommandNav2Frequency = 31;
constexpr int kCommandCourse = 28;
// The add-on takes a NAV frequency as 1 followed by the four digits: 110.50 is 11050.
constexpr std::int32_t kFrequencyBase = 10000;

// The tail's five characters; those behind its terminating zero read as zero.
struct TailCopy {
    char c[6];
};

TailCopy CopyTail(const char* tail) {
    TailCopy copy = {};
    for (int i = 0; i < 5 && tail[i] != '\0'; ++i)
        copy.c[i] = tail[i];
    return copy;
}

} // namespace

void HandleLvldNavCommand(char* tail) {
    const TailCopy message = CopyTail(tail);
    HandleNavCommand(tail);
    // "SEL..." selects a radio; only 'x', 's', 'X' and 'S' then four digits tune one.
    const char form = message.c[0];
    const bool select = std::strncmp(message.c, "SEL", 3) == 0;
    if (select || (form != 'x' && form != 's' && form != 'X' && form != 'S'))
        return;
    const int command = form == 'x' || form == 's' ? kCommandNav1Frequency : kCommandNav2Frequency;
    SendLVLDCommand(command, kFrequencyBase + PanelNumber(message.c + 1, 4));
}

void HandleLvldCrsCommand(char* tail) {
    const TailCopy message = CopyTail(tail);
    // The shared handler writes the course (and pauses) only in this case.
    const bool courseWritten = message.c[0] >= '0' && message.c[0] <= '3' &&
                               (DisplaySource == kDisplayDme1 || DisplaySource == kDisplayDme2);
    HandleCrsCommand(tail);
    if (courseWritten)
        SendLVLDCommand(kCommandCourse, PanelNumber(message.c, 3));
}
