// The FS modules' link to the simulator through FSUIPC: the access pattern, the start-up
// with its version check, the simulator-version read and the control sender.
//
// Access pattern: every simulator value costs one exchange. A module keeps one
// FsuipcRequest; for each value it fills the offset and size, queues exactly one Read into
// (or one Write from) the request's data, and processes it at once, so no two requests are
// ever queued together. The request's result holds the error code of the last operation.
//
// The link is opened once per module load: only while the simulator's main window exists,
// and only an FSUIPC of version 3.7 or later is accepted (the high word of the version at
// offset 0x3304 at least 0x3700). Once accepted it stays open until close_FP_CMD.
//
// The state lives in each module's own module-wide variables (one panel per process); the
// functions here take it by reference so that every family uses the same code.
#pragma once

#include "desktop.h"
#include "fsuipc.h"

#include <cstdint>

constexpr std::uint16_t kFsuipcVersionOffset = 0x3304; // 4 bytes
constexpr std::uint16_t kSimVersionOffset = 0x3308;    // 2 bytes
constexpr std::uint16_t kSimControlOffset = 0x3110;    // 8 bytes: control, parameter
constexpr std::uint16_t kLowestFsuipcVersion = 0x3700; // FSUIPC 3.7

// ---- the access pattern ----

// Reads size bytes (1 to the size of request.data) at offset: one Read into request.data,
// then one Process. True when both succeeded; the value is then in request.data (otherwise
// request.data keeps what it held). request.result is the code of the queueing when that
// failed, else of the exchange. A size out of range reads nothing and gives false.
bool SimRead(FsuipcRequest& request, std::uint16_t offset, std::uint32_t size);

// Writes size bytes of value (1 to the size of request.data) to offset: the bytes are
// copied into request.data, then one Write and one Process. True when both succeeded.
bool SimWrite(FsuipcRequest& request, std::uint16_t offset, std::uint32_t size, const void* value);

// The first bytes of request.data as a little-endian value.
std::uint16_t SimRequestU16(const FsuipcRequest& request);
std::uint32_t SimRequestU32(const FsuipcRequest& request);
std::int16_t SimRequestS16(const FsuipcRequest& request);
std::int32_t SimRequestS32(const FsuipcRequest& request);

// ---- start-up ----

// True when the FSUIPC version word says 3.7 or later: its high 16 bits at least 0x3700.
constexpr bool FsuipcVersionAccepted(std::uint32_t versionWord) {
    return (versionWord >> 16) >= kLowestFsuipcVersion;
}

// The simulator-link steps of a module start-up; true when the link is ready.
//   - simLinkOpen already set (a repeated start-up): pause 100 ms, true; FSUIPC is neither
//     opened nor checked again.
//   - simMainWindow none: false, silently (the simulator is not running).
//   - FsuipcClient::Open fails: simLinkOpen cleared, false, silently.
//   - the version word at 0x3304 is read through request, then a pause of 100 ms; a version
//     of 3.7 or later sets simLinkOpen, pauses 100 ms and gives true; an older one, or a
//     failed exchange, closes the link, pauses 100 ms, shows "Use FSUIPC version 3.7 or
//     later" (owner-less, caption, stop icon) and gives false.
bool SimLinkStart(DesktopWindow simMainWindow, bool& simLinkOpen, FsuipcRequest& request,
                  const char* caption);

// SimLinkStart without its closing pause of 100 ms on success, for a start-up that has one
// more step before that pause (an aircraft add-on's session): every other step, pause and
// message is the same.
bool SimLinkConnect(DesktopWindow simMainWindow, bool& simLinkOpen, FsuipcRequest& request,
                    const char* caption);

// While simVersion is 0: reads the simulator version (offset 0x3308, 2 bytes) through
// request and stores it when the exchange succeeded. So the read repeats with each call
// until the simulator answers a non-zero value.
void ReadSimVersion(std::uint16_t& simVersion, FsuipcRequest& request);

// ---- controls ----

// Sends one simulator control: one Write of 8 bytes to 0x3110 (control, then the parameter
// 0) from a block of its own, processed at once, then a pause of pauseAfterMs (none for 0).
// Nothing is reported; with the link closed nothing reaches the simulator.
void SendSimControl(std::uint32_t control, std::uint32_t pauseAfterMs);

// The same with a parameter: the 8 bytes are the control, then parameter as a signed
// 32-bit value, both little-endian.
void SendSimControl(std::uint32_t control, std::int32_t parameter, std::uint32_t pauseAfterMs);
