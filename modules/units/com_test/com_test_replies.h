// The radio stack's test patterns: which button message lights which display or lamp.
#pragma once

#include "panel_record.h"

// Answers record in place with the test pattern of its button message: a fixed reply, the
// record itself (autopilot buttons), or nothing (the record emptied).
void AnswerTestPattern(PanelRecord& record);
