// The CDU module's display poll (cdu_poll.h).
#include "cdu_poll.h"

#include "cdu_state.h"
#include "reply_text.h"
#include "sim_window.h"

void AnswerCduDisplayPoll(PanelRecord& record) {
    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        ReplyFormat(record, "%s", "CMDEXIT");
}
