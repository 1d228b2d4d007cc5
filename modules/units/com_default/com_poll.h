// The radio stack's display poll: the hub's "DSP" record answered with the one radio value
// or lamp that changed first, so that the unit's displays and lamps follow the simulator.
#pragma once

#include "panel_record.h"

namespace radio_stack {

// A record whose fourth character is 'O' or 'o' asks for NAV1's or NAV2's course
// ("NAVB090" / "NAVb090"). Any other goes through the lamps and radios in a fixed order;
// the first that differs from what was last reported is answered and remembered. Nothing
// changed: the simulator's window is looked up again and its absence answered "CMDEXIT".
// A failed read counts as unchanged. The record is emptied when there is no reply.
void AnswerDisplayPoll(PanelRecord& record);

} // namespace radio_stack
