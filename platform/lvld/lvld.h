// The Level-D 767-300ER add-on's SDK library, "LVLDSDK.dll": a session, the cockpit-state
// record (LvldDataBlock) and cockpit commands.
//
// The Level-D modules link the library at load time by name, so a module loads only where
// the add-on is installed. Every call is made on the calling hub thread and returns
// promptly; nothing is reported back but the session's result.
//
// Backends: win32 imports the three functions from LVLDSDK.dll (an import library made
// from lvldsdk.def); the tests put our stand-in LVLDSDK.dll (tools/lvld-standin) beside the
// module. host is an in-memory stand-in that tests set and read (lvld_fake.h).
#pragma once

#include <cstddef>
#include <cstdint>

// The SDK version every session call names.
constexpr int kLvldSdkVersion = 202;
// LVLDSession's result when the add-on is ready.
constexpr int kLvldSessionReady = 1;

// The cockpit state as the SDK fills it: 1720 bytes, of which the modules use the fields
// named here (the rest is the add-on's).
struct LvldDataBlock {
    std::int32_t apEngageState;    // 0x000 autopilot: 0 none, 1 disengaged, 3 command
    std::int32_t autothrottleMode; // 0x004 autothrottle mode 0-9
    std::int32_t flightDirectorOn; // 0x008 0 off, 1 on
    unsigned char reserved0C[0x20 - 0x0C];
    std::int32_t pitchMode; // 0x020 vertical mode 0-8 (1 altitude hold, 2 vertical speed)
    unsigned char reserved24[0x28 - 0x24];
    std::int32_t rollMode; // 0x028 lateral mode 0-8 (1 heading hold)
    unsigned char reserved2C[0x38 - 0x2C];
    double mcpAltitude;            // 0x038 feet
    double mcpHeading;             // 0x040 degrees
    std::int32_t mcpVerticalSpeed; // 0x048 feet per minute
    std::int16_t mcpSpeed;         // 0x04C knots
    unsigned char reserved4E[0x50 - 0x4E];
    std::int32_t courseSelector; // 0x050 1 or 2
    unsigned char reserved54[0x70 - 0x54];
    std::int32_t speedWindowOpen; // 0x070 0: the MCP speed window is blank
    unsigned char reserved74[0x11C - 0x74];
    std::int32_t autobrakeSetting; // 0x11C 0-7
    unsigned char reserved120[0x22C - 0x120];
    std::uint32_t efisMapOptions; // 0x22C bits: 8 stations, 4 airports, 2 route, 1 waypoints
    std::int32_t ndMode;          // 0x230 navigation-display mode 1-6
    std::int32_t ndRange;         // 0x234 navigation-display range step 0-5
    unsigned char reserved238[0x340 - 0x238];
    std::int32_t fpvMtrsState; // 0x340 0 none, 1 flight path vector, 2 metres
    unsigned char reserved344[1720 - 0x344];
};
static_assert(sizeof(LvldDataBlock) == 1720, "the SDK's record is 1720 bytes");
static_assert(offsetof(LvldDataBlock, mcpAltitude) == 0x38, "field layout");
static_assert(offsetof(LvldDataBlock, mcpSpeed) == 0x4C, "field layout");
static_assert(offsetof(LvldDataBlock, efisMapOptions) == 0x22C, "field layout");
static_assert(offsetof(LvldDataBlock, fpvMtrsState) == 0x340, "field layout");

extern "C" {
// Opens (open 1) or closes (open 0) the session with the add-on; version is always
// kLvldSdkVersion. Opening gives kLvldSessionReady when the add-on is ready.
int LVLDSession(int open, int version);
// Fills *block with the add-on's cockpit state.
void ReadLVLDData(LvldDataBlock* block);
// Performs one cockpit action of the add-on.
void SendLVLDCommand(int command, int value);
}
