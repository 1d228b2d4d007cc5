// The Level-D module's own module-wide state: the add-on's cockpit record and what the
// Level-D pages last sent.
//
// Each structure's member initialisers are its values at load. The start-up values
// (ResetLvldPageDisplay, run by every start-up) are set again by each init_FP_CMD; the
// rest keeps its value for the whole load. Used on the hub's dispatcher thread; the
// start-up runs on the user-interface thread, never at the same time.
#pragma once

#include "lvld.h"

#include <cstdint>

// The add-on's cockpit state, filled by ReadLVLDData at the start of every page-display
// build and of the EFIS page's handler. A handler may overwrite a field after a command;
// the next read replaces it.
extern LvldDataBlock LvldData;

// A value cache that differs from every value read: sent again at the next poll.
constexpr std::int32_t kLvldInvalidated = -1;

// The autopilot-values page (PageMode 2).
struct LvldApValuesState {
    // Start-up values (ResetLvldPageDisplay).
    std::int32_t heading = 0;          // degrees last sent; sent only while invalidated
    std::int32_t altitude = 10000;     // hundreds of feet last sent; sent only while invalidated
    std::int32_t speed = 100;          // mcpSpeed last sent
    std::int32_t speedWindow = 1;      // speedWindowOpen last sent
    std::int32_t verticalSpeed = 1000; // mcpVerticalSpeed last sent, 16-bit sign-extended
    // Load values.
    std::int32_t headingLamp = 0;       // rollMode last sent
    std::int32_t altitudeLamp = 0;      // pitchMode last sent
    std::int32_t speedLamp = 0;         // autothrottleMode last sent
    std::int32_t verticalSpeedLamp = 0; // pitchMode last sent
};

// A page text streamed to the panel five characters per poll, once per load.
struct LvldPageTextStream {
    std::int32_t position = 0; // the text's character sent next
    bool pending = true;       // still to send
};

// The FMA page (PageMode 5).
struct LvldFmaState {
    LvldPageTextStream text;
    // Load values.
    std::int16_t throttle = 0;         // the throttle word last sent
    std::int32_t autothrottleMode = 0; // autothrottleMode last looked at
    std::int32_t flightDirector = 0;   // flightDirectorOn last looked at
    // Start-up values (ResetLvldPageDisplay).
    std::int32_t pitchMode = 0;
    std::int32_t rollMode = 0;
    std::int32_t apEngageState = 0;
};

// The EFIS page (PageMode 7), all load values.
struct LvldEfisState {
    LvldPageTextStream text;
    std::int32_t range = -1;      // ndRange last looked at
    std::int32_t mode = -1;       // ndMode last looked at
    std::uint32_t mapOptions = 0; // the map-option bits sent so far
};

extern LvldApValuesState LvldApValues;
extern LvldFmaState LvldFma;
extern LvldEfisState LvldEfis;
// The EFIS page's flags, false at load.
extern bool EfisRangeKnob;      // the page's knob steps the range (else the mode)
extern bool RangeMarkerPending; // the range marker "DSPS0300" is due
extern bool ModeMarkerPending;  // the mode marker "DSPS1100" is due

// Sets the state above to its values at load (a test fixture's fresh module; no start-up
// does this).
void ResetTarvikLvldState();

// Sets the Level-D pages' start-up values (kTarvikVariant.resetPageDisplay).
void ResetLvldPageDisplay();
