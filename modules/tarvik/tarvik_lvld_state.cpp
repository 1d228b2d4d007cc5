// The Level-D module's own state (tarvik_lvld_state.h), at its load values.
#include "tarvik_lvld_state.h"

// Holds the Level-D module's state at its load values, with two resets: one for the pages'
// start-up values only, one for everything.
LvldDataBlock LvldData = {};
LvldApValuesState LvldApValues;
LvldFmaState LvldFma;
LvldEfisState LvldEfis;
bool EfisRangeKnob = false;
bool RangeMarkerPending = false;
bool ModeMarkerPending = false;

void ResetLvldPageDisplay() {
    // A default-built copy supplies the start-up values, so they follow the member initialisers;
    // the lamp caches, the page-text streams and the EFIS state keep theirs.
    const LvldApValuesState startValues;
    LvldApValues.heading = startValues.heading;
    LvldApValues.altitude = startValues.altitude;
    LvldApValues.speed = startValues.speed;
    LvldApValues.speedWindow = startValues.speedWindow;
    LvldApValues.verticalSpeed = startValues.verticalSpeed;

    LvldFma.pitchMode = 0;
    LvldFma.rollMode = 0;
    LvldFma.apEngageState = 0;
}

void ResetTarvikLvldState() {
    LvldData = {};
    LvldApValues = {};
    LvldFma = {};
    LvldEfis = {};
    EfisRangeKnob = false;
    RangeMarkerPending = false;
    ModeMarkerPending = false;
}
