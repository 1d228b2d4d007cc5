// The Level-D module's NAV and course messages (tarvik_lvld_radio.h).
//
// The message is read before the shared handler empties the tail. As there, characters
// missing from a short tail count as the digit 0 and nothing behind its terminating zero
// is read.
#include "tarvik_lvld_radio.h"

#include "clock.h"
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

} // namespace

void HandleLvldNavCommand(char* tail) {
    const MessageTail message = ReadMessageTail(tail);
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
    // The add-on is told the course the shared step wrote, before the course pause.
    if (WriteNavCourse(tail)) {
        SendLVLDCommand(kCommandCourse, PanelNumber(ReadMessageTail(tail).c, 3));
        PauseMs(kCoursePauseMs);
    }
    tail[0] = '\0';
}
