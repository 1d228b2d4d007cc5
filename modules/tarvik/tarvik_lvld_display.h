// The Level-D module's page display: the display poll's first item, built from the
// add-on's record (tarvik_lvld_state.h) instead of FSUIPC values.
//
// Each page answers the first change it finds, in a fixed order, and stores it, so every
// change reaches the panel once:
//   PageMode 2, autopilot values: the heading and altitude values only when invalidated,
//     the lamps, the speed, the speed window and the vertical speed; the value the panel
//     edited last is kept on show as on the FSUIPC module's page.
//   PageMode 5, FMA: the page text once per load, the throttle, then the autothrottle,
//     pitch, roll, autopilot and flight-director modes.
//   PageMode 7, EFIS: the page text once per load, the range and display mode each followed
//     by its marker, then the map options one per poll.
// Other page modes answer nothing here.
#pragma once

#include "panel_record.h"
#include "tarvik_lvld_state.h"

// kTarvikVariant.buildPageDisplay: empties record, reads the add-on's record, then writes
// at most one reply for the active page.
void BuildLvldPageDisplay(PanelRecord& record);

// Sets the values-page cache of the value EditedApValue names to kLvldInvalidated
// (heading, speed, altitude, vertical speed; nothing for another code), so that the next
// poll sends it again.
void InvalidateLvldEditedApValue();

// The pages, each on the record already read; record is empty on entry.
void BuildLvldApValuesDisplay(PanelRecord& record);
void BuildLvldFmaDisplay(PanelRecord& record);
void BuildLvldEfisDisplay(PanelRecord& record);

// Streams a 45-character page text, "DSP" and five characters per poll: true when this
// poll carried a piece. Once the text is through it is done for the load and the poll goes
// on at once.
bool StreamLvldPageText(PanelRecord& record, const char* text, LvldPageTextStream& stream);
