// The CDU module's answer to the hub's display poll "DSPALL".
#pragma once

#include "panel_record.h"

// Answers the poll into record (emptied by the caller): at most one reply, for the first
// field of the item DisplaySource names (1 to 9 a radio, 10 the autopilot lamps, 11 the
// attitude page) whose value differs from its cache. When nothing changed, and after an
// altitude reply, SimMainWindow is looked up again; without it the reply is "CMDEXIT".
void AnswerCduDisplayPoll(PanelRecord& record);
