// FP_CMD's dispatch of the CDU module (cdu_fpcmd.h).
//
// A poll goes to the display poll (a module without a simulator link answers none); "CDU"
// goes to the key matrix; the radio and autopilot groups go to the deliverable's handlers.
// Every record other than the poll ends empty, whatever its group.
#include "cdu_fpcmd.h"

#include "link_words.h"
#include "cdu_keys.h"
#include "cdu_poll.h"
#include "cdu_state.h"
#include "cdu_variant.h"
#include "member_pointer.h"

namespace {

// The handler groups in matching order; the first that matches takes the record.
struct GroupHandler {
    const char* group;
    MemberPointer<CduVariant, CduTailHandler> handle;
};
constexpr GroupHandler kGroupHandlers[] = {
    {"ADF", &CduVariant::adf}, {"COM", &CduVariant::com}, {"DME", &CduVariant::dme},
    {"NAV", &CduVariant::nav}, {"TRN", &CduVariant::trn}, {"APL", &CduVariant::apl},
};

// The text behind the three-letter group: the record holds 8 characters and a zero, so
// the tail is always a zero-terminated text of at most 5 characters.
char* RecordTail(PanelRecord& record) {
    record.text[kRecordTextMax] = '\0';
    return record.text + 3;
}

} // namespace

void DispatchCduRecord(PanelRecord& record) {
    if (!ModuleReady) {
        RecordClear(record);
        return;
    }
    if (RecordHasGroup(record, kGroupDisplay)) {
        RecordClear(record);
        if (kCduVariant.usesSimLink)
            AnswerCduDisplayPoll(record);
        return;
    }
    if (RecordHasGroup(record, "CDU")) {
        HandleCduKeyMessage(RecordTail(record));
    } else {
        for (const GroupHandler& entry : kGroupHandlers) {
            if (!RecordHasGroup(record, entry.group))
                continue;
            const CduTailHandler handle = kCduVariant.*entry.handle;
            if (handle != nullptr)
                handle(RecordTail(record));
            break;
        }
    }
    RecordClear(record);
}
