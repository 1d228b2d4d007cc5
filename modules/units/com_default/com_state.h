// The radio-stack module's module-wide state: its settings, flags and the display poll's
// caches (the values last reported to the panel).
//
// One panel per hub process, so one copy of each. The start-up sets them on the hub's
// user-interface thread, the handlers and the poll use them on its dispatcher thread, never
// at the same time. The simulator link itself (SimMainWindow, SimLinkOpen, SimRequest) is
// the shared sim_state.h.
#pragma once

#include <cstdint>

namespace radio_stack {

constexpr char kComIniPath[] = ".\\COM.ini";
constexpr char kComMainSection[] = "COM";
constexpr char kComCaption[] = "Kestov/Corvane";

// The autopilot lamps in the order the poll reads them.
enum ComLamp : int {
    kLampMst,
    kLampHdg,
    kLampNav,
    kLampLoc,
    kLampBcrs,
    kLampAlt,
    kLampThr,
    kLampFd,
    kLampCount,
};

// Start values of the caches.
constexpr std::uint16_t kComBcdAtStart = 0x1800;
constexpr std::uint16_t kNavBcdAtStart = 0x0800;
constexpr std::uint16_t kSquawkAtStart = 0x1200;
constexpr char kDmeDistanceAtStart[] = "---.-";
constexpr char kDmeSpeedAtStart[] = "---";

struct ComPollCaches {
    std::uint16_t comActive[2];      // COM1, COM2
    std::uint16_t comSelection;      // 0 none, 1 COM1, 2 COM2
    std::uint16_t navActive[2];      // NAV1, NAV2
    std::uint16_t navStandby[2];     // NAV1, NAV2
    std::uint16_t navIdent[2];       // 0/1 as reported
    std::uint16_t adfFrequency;      // ADF1, three BCD digits
    std::uint16_t adfIdent;          // 0/1 as reported
    char dmeSelection;               // '0', '1' or '2' as reported
    char dmeDistance[8];             // current text
    char dmeDistanceSent[8];         // last sent
    char dmeSpeed[8];                // current text
    char dmeSpeedSent[8];            // last sent
    std::uint16_t squawk;            // BCD
    std::uint8_t transponderEnable;  // last value read from 0x7B81
    std::uint8_t standbyMark;        // transponder standby reported
    std::uint8_t onMark;             // transponder on reported
    std::uint8_t identReported;      // transponder ident reported
    std::uint32_t lamps[kLampCount]; // 0/1: the state last reported to the panel
};

extern bool ModuleReady;    // the start-up succeeded; FP_CMD answers only while set
extern bool ComVorBeeper;   // "VOR_Beeper": the NAV ident buttons toggle the ident audio
extern bool ComThrAsVsHold; // "THR_as_VS_hold": THR uses 0x07EC instead of 0x0810
extern ComPollCaches ComCaches;

// Sets every cache to its start value (each start-up does).
void ResetComCaches();

// Sets the module-wide state above to its values at load, the caches to their start values
// (a test fixture's fresh module; no start-up does this).
void ResetComState();

// The autopilot switch (4 bytes) behind lamp, a ComLamp: THR's is 0x07EC with
// THR_as_VS_hold, else 0x0810.
std::uint16_t LampSwitch(int lamp);

} // namespace radio_stack
