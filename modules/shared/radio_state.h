// The radio state every module family shares: which item the display poll follows, which
// ADF the frequency messages tune, the VOR ident beeper setting, and the display poll's
// radio caches (the last value sent per radio item).
//
// The radio handlers store each value they set in its cache so that the poll does not send
// it back. Module-wide, one copy per module library, on the hub's dispatcher thread (the
// start-up sets the start values on the user-interface thread, never at the same time).
#pragma once

#include <cstdint>

// What the display poll follows (DisplaySource).
enum DisplaySourceItem : std::int32_t {
    kDisplayNone = 0,
    kDisplayCom1 = 1,
    kDisplayCom2 = 2,
    kDisplayNav1 = 3,
    kDisplayNav2 = 4,
    kDisplayAdf1 = 5,
    kDisplayAdf2 = 6,
    kDisplayDme1 = 7,
    kDisplayDme2 = 8,
    kDisplayTransponder = 9,
};

// One DME's display texts as last sent: identifier (5 characters), distance (4), speed (3
// or 4), each zero-terminated.
struct DmeDisplayTexts {
    char identifier[6];
    char distance[5];
    char speed[5];
};

// The display poll's radio caches; index 0 is the first radio (COM1, NAV1, ADF1, DME1).
struct RadioDisplayCaches {
    std::uint16_t comActive[2];
    std::uint16_t comStandby[2];
    std::uint16_t navActive[2];
    std::uint16_t navStandby[2];
    std::uint16_t adfMain[2];
    std::uint16_t adfExtension[2];
    std::uint16_t squawk;
    DmeDisplayTexts dme[2];
};

extern std::int32_t DisplaySource;     // a DisplaySourceItem; 0 at load, kept by start-ups
extern std::int16_t AdfNumber;         // 1 or 2; 1 at load
extern bool vorBeeper;                 // the profile's "VOR_Beeper"
extern RadioDisplayCaches RadioCaches; // see ResetRadioCaches

// Sets DisplaySource, AdfNumber, vorBeeper and RadioCaches to their values at load (a test
// fixture's fresh module; no start-up does this).
void ResetRadioState();

// The start values every start-up sets: COM 0x1800, NAV 0x0800, squawk 0x1200, ADF 0, the
// DME texts empty. DisplaySource and AdfNumber are left as they are.
void ResetRadioCaches();
