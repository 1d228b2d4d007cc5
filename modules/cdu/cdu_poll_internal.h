// The CDU display poll's items, each answering at most one reply into the poll's record.
// Every item reads its fields in order through SimRequest and reports the first whose value
// differs from its cache (CduCaches), storing the new value; a failed read leaves its field
// unreported and its cache as it was. Each returns true when it wrote a reply.
#pragma once

#include "panel_record.h"

#include <cstdint>

// DisplaySource 1 to 9: the radio item (the others do nothing and return false).
bool AnswerCduRadioItem(PanelRecord& record, std::int32_t item);

// DisplaySource 10: the eleven autopilot lamps.
bool AnswerCduLamps(PanelRecord& record);

// DisplaySource 11: pitch, bank, speed, heading, altitude.
bool AnswerCduAttitudePage(PanelRecord& record);
