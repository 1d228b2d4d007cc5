// The Level-D module's NAV and course messages (tarvik_lvld_radio.h).
//
// The message is read before the shared handler empties the tail. As there, characters
// missing from a short tail count as the digit 0 and nothing behind its terminating zero
// is read.
#include "tarvik_lvld_radio.h"

#include "clock.h"
#include "lvld.h"
#include "lvld_link.h"
#include "radio_handlers.h"
#include "radio_state.h"
#include "reply_text.h"

namespace {

constexpr int kCommandCourse = 28;

} // namespace

void HandleLvldNavCommand(char* tail) {
    const MessageTail message = ReadMessageTail(tail);
    HandleNavCommand(tail);
    TellLvldNavFrequency(message);
}

void HandleLvldCrsCommand(char* tail) {
    // The add-on is told the course the shared step wrote, before the course pause.
    if (WriteNavCourse(tail)) {
        SendLVLDCommand(kCommandCourse, PanelNumber(ReadMessageTail(tail).c, 3));
        PauseMs(kCoursePauseMs);
    }
    tail[0] = '\0';
}
