// The test-pattern module's answers as one table of cases, shared by the host test and the
// test of the Windows DLL under Wine.
#pragma once

struct ComTestCase {
    const char* record; // what the panel sent
    const char* reply;  // what goes back; "" for no reply
};

// Rows are tried in order, only the group and (where a row names one) the fourth character
// are looked at, and whatever matches no row gets no reply.
constexpr ComTestCase kComTestCases[] = {
    // radios: the upper-case letter names the first radio of a pair
    {"COM1ON", "COMX8888"},
    {"COMX1895", "COM1"},
    {"COM2ON", "COMx8888"},
    {"COMx1220", "COM2"},
    {"COM1", "COMX8888"}, // only the fourth character counts
    {"NAV1ON", "NAVON"},
    {"NAVX1130", "NAVX8888"},
    {"NAV2ON", "NAVOn"},
    {"NAVx1095", "NAVx8888"},
    {"NAVS1080", ""}, // standby, course and other NAV messages have no pattern
    {"NAVO123", ""},
    {"ADFON", "ADFON"},
    {"ADFOF", "ADFON"},
    {"ADFX123", ""},
    {"DME1ON", "DMES888"},
    {"DME2ON", "DMED8888"},
    {"DME0", ""},
    // transponder
    {"TRNx7000", "TRNX8888"},
    {"TRNIDEN", "TRNI"},
    {"TRNON", "TRNO"},
    {"TRNSTBY", "TRNS"},
    {"TRNVFR", ""},
    {"TRNX1200", ""}, // the pattern row is the lower-case x only
    // autopilot buttons come back as they were sent
    {"APLHDG", "APLHDG"},
    {"APLTOGA", "APLTOGA"},
    {"APLBCRS1", "APLBCRS1"},
    {"APL", "APL"},
    // never answered
    {"DSPALL", ""},
    {"DSPO", ""},
    {"MFD1", ""},
    {"CMDCON", ""},
    {"com1ON", ""},
    {"CO", ""},
    {"", ""},
};
