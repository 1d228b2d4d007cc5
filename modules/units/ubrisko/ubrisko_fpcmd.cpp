// FP_CMD's dispatch and the knob handler of the small Brisko module.
#include "ubrisko_fpcmd.h"

#include "link_words.h"
#include "keymap_player.h"
#include "sim_state.h"
#include "sim_window.h"
#include "ubrisko_state.h"

#include <cstring>

namespace {

// The first knob turned to the right; a sixth character '+' makes it a fast turn.
constexpr char kKnobRightPrefix[] = "ROT0+";
constexpr std::size_t kKnobRightPrefixLength = sizeof kKnobRightPrefix - 1;

// The display poll: the module shows nothing, but tells the hub when the simulator has
// gone.
void AnswerDisplayPoll(PanelRecord& record) {
    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        RecordSet(record, kCmdExit);
    else
        RecordClear(record);
}

} // namespace

void HandleRotCommand(PanelRecord& record) {
    if (std::strncmp(record.text, kKnobRightPrefix, kKnobRightPrefixLength) == 0) {
        const bool fast = record.text[kKnobRightPrefixLength] == '+';
        // An empty slot plays nothing: a fast turn does not fall back to the slow slot.
        (void)PlayKeyMapSlot(UBriskoPlayer, fast ? kKnobFastSlot : kKnobSlowSlot);
    }
    RecordClear(record);
}

void DispatchUBriskoRecord(PanelRecord& record) {
    if (!ModuleReady) {
        RecordClear(record);
        return;
    }
    if (RecordHasGroup(record, kGroupDisplay))
        AnswerDisplayPoll(record);
    else if (RecordHasGroup(record, "ROT"))
        HandleRotCommand(record);
    else
        RecordClear(record);
}
