// The Ombrel display poll (ombrel_display.h): first change wins.
#include "ombrel_display.h"

#include "link_words.h"
#include "ombrel_state.h"
#include "ombrel_variant.h"
#include "radio_display.h"
#include "reply_text.h"
#include "sim_state.h"
#include "sim_window.h"

void AnswerDisplayPoll(PanelRecord& record) {
    // Right after the module wrote a value itself, the MCP section waits one poll.
    if (SkipNextPanelDisplay)
        SkipNextPanelDisplay = false;
    else if (kOmbrelVariant.buildMcpDisplay != nullptr)
        kOmbrelVariant.buildMcpDisplay(record);
    if (!RecordIsEmpty(record))
        return;
    AnswerRadioDisplay(record);
    if (!RecordIsEmpty(record))
        return;
    // Nothing changed: the hub closes when the simulator has gone.
    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        ReplyFormat(record, "%s", kCmdExit);
}
