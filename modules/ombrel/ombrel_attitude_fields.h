// The attitude text fields of the Ombrel MCP displays (the default display holds them
// while its autopilot mark is shown, the others keep them live): text field 1 shows the
// pitch, text field 0 the bank, each in whole degrees truncated toward zero from the
// simulator's 4-byte angle (2^32 to the circle). Each compares with its cache in McpCaches
// (999 at load, so the first value always goes out) and, when it changed, stores it and
// writes the reply. A failed read answers nothing and keeps the cache.
#pragma once

#include "panel_record.h"

// Field 1's pitch from offset 0x0578: nose down "DSP1+dd+", nose up "DSP1-dd-", level
// "DSP1*00*". True when it wrote a reply.
bool AnswerPitchField(PanelRecord& record);

// Field 0's bank from offset 0x057C: "DSP0>dd>" for a negative angle, "DSP0<dd<" for a
// positive one, "DSP0<00>" wings level. True when it wrote a reply.
bool AnswerBankField(PanelRecord& record);
