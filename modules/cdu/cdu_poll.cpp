// The CDU module's display poll (cdu_poll.h): the item DisplaySource names, then the check
// that the simulator is still there.
#include "cdu_poll.h"

#include "link_words.h"
#include "cdu_poll_internal.h"
#include "cdu_state.h"
#include "cdu_variant.h"
#include "reply_text.h"
#include "sim_state.h"
#include "sim_window.h"

namespace {

// The item's answer; true when it ends the poll without the window check. The attitude page
// goes on to the check even after its altitude reply, so a simulator that has gone is
// noticed however busy the page is.
bool AnswerItem(PanelRecord& record) {
    if (DisplaySource >= kDisplayCom1 && DisplaySource <= kDisplayTransponder)
        return AnswerCduRadioItem(record, DisplaySource);
    if (DisplaySource == kDisplayAutopilotLamps)
        return kCduVariant.pollsAutopilotLamps && AnswerCduLamps(record);
    if (DisplaySource == kDisplayAttitudePage)
        return AnswerCduAttitudePage(record);
    return false;
}

} // namespace

void AnswerCduDisplayPoll(PanelRecord& record) {
    if (AnswerItem(record))
        return;
    // The hub closes when the simulator has gone; this overwrites an altitude reply.
    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        ReplyFormat(record, "%s", kCmdExit);
}
