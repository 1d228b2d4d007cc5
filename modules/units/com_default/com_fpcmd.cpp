// The radio-stack module's dispatch (see com_fpcmd.h).
#include "com_fpcmd.h"

#include "link_words.h"
#include "com_handlers.h"
#include "com_poll.h"
#include "com_state.h"

namespace radio_stack {

namespace {

// A group's three-letter name and the handler its tail goes to; a null handler makes the group
// known but ignored.
struct GroupHandler {
    const char* group;
    void (*handle)(const char* tail); // nullptr: ignored
};

constexpr GroupHandler kGroups[] = {
    {"MFD", nullptr},          {"ADF", HandleAdfCommand}, {"COM", HandleComCommand},
    {"DME", HandleDmeCommand}, {"NAV", HandleNavCommand}, {"TRN", HandleTrnCommand},
    {"APL", HandleAplCommand},
};

} // namespace

void DispatchComRecord(PanelRecord& record) {
    // Before a start-up has succeeded nothing is read from or written to the simulator; the
    // emptied record is no reply.
    if (!ModuleReady) {
        RecordClear(record);
        return;
    }
    record.text[kRecordTextMax] = '\0'; // the hub's record holds at most 8 characters
    if (RecordHasGroup(record, kGroupDisplay)) {
        AnswerDisplayPoll(record);
        return;
    }
    // The first matching group wins and the break ends the scan whether it was handled or ignored;
    // the record is emptied in every case, so button messages never get a reply.
    for (const GroupHandler& g : kGroups) {
        if (!RecordHasGroup(record, g.group))
            continue;
        if (g.handle != nullptr)
            g.handle(record.text + 3);
        break;
    }
    RecordClear(record);
}

} // namespace radio_stack
