// The simulator's values as every module family reads and writes them through FSUIPC.
//
// The raw forms: angles of the aircraft in 2^32ths of a circle, the magnetic variation in
// 65536ths of a circle, the indicated airspeed in 128ths of a knot, the altitude in
// 2^32ths of a metre in 64 bits; the autopilot's heading in 65535ths of a circle, its
// altitude in 65536ths of a metre, the altimeter setting in sixteenths of a millibar. All
// of them little-endian. The decoders below turn them into what the panels show, the
// encoders turn the panels' numbers into the words written back; the readers fetch one
// value through the module's SimRequest (sim_state.h), one exchange each.
#pragma once

#include <cstdint>

// The one conversion between metres and feet every module uses.
constexpr double kFeetPerMetre = 3.28084;

// The offsets of the values below.
namespace sim_offset {
constexpr std::uint16_t kAltitude = 0x0570;             // 8 bytes, signed, 2^32ths of a metre
constexpr std::uint16_t kPitch = 0x0578;                // 4 bytes, signed, 2^32ths of a circle
constexpr std::uint16_t kBank = 0x057C;                 // the same
constexpr std::uint16_t kTrueHeading = 0x0580;          // the same
constexpr std::uint16_t kMagneticVariation = 0x02A0;    // 2 bytes, signed, 65536ths of a circle
constexpr std::uint16_t kIndicatedAirspeed = 0x02B8;    // 4 bytes, signed, 128ths of a knot
constexpr std::uint16_t kApHeading = 0x07CC;            // 2 bytes, 65535ths of a circle
constexpr std::uint16_t kApAltitude = 0x07D4;           // 4 bytes, 65536ths of a metre
constexpr std::uint16_t kApSpeed = 0x07E2;              // 2 bytes, knots
constexpr std::uint16_t kApVerticalSpeed = 0x07F2;      // 2 bytes, signed feet per minute
constexpr std::uint16_t kAltimeter = 0x0330;            // 2 bytes, sixteenths of a millibar
constexpr std::uint16_t kAdfMain[2] = {0x034C, 0x02D4}; // ADF1, ADF2: 3 BCD digits
constexpr std::uint16_t kAdfExtension[2] = {0x0356, 0x02D6}; // thousands and tenths
constexpr std::uint16_t kTransponderModeEnabled = 0x7B81; // 1 byte: the mode toggles while non-zero
constexpr std::uint16_t kTransponderMode = 0x7B91;        // 1 byte: 0 normal, 1 standby
} // namespace sim_offset

// The simulator version whose autopilot heading differs: it shows the word truncated to
// whole degrees (the others round) and is set one degree ahead.
constexpr std::uint16_t kHeadingTruncatingSimVersion = 7;

// ---- little-endian values ----

// The first 2, 4 or 8 bytes of bytes as a little-endian value (the signed one in two's
// complement).
std::uint16_t LoadLe16(const unsigned char* bytes);
std::uint32_t LoadLe32(const unsigned char* bytes);
std::int64_t LoadLeS64(const unsigned char* bytes);

// Stores value little-endian (low byte first) into the first 2 or 4 bytes of bytes.
void StoreLe16(unsigned char* bytes, std::uint16_t value);
void StoreLe32(unsigned char* bytes, std::uint32_t value);

// Writes value to offset through SimRequest, little-endian; true when the write reached
// the simulator.
bool SimWrite8(std::uint16_t offset, std::uint8_t value);
bool SimWrite16(std::uint16_t offset, std::uint16_t value);
bool SimWrite32(std::uint16_t offset, std::uint32_t value);

// ---- decoders ----

// An angle of 2^32ths of a circle in whole degrees, truncated toward zero: -180 to 179.
std::int32_t AngleDegrees(std::int32_t angle);

// The magnetic heading: the true heading (2^32ths of a circle) in whole degrees less the
// magnetic variation word (65536ths of a circle) in whole degrees, each truncated toward
// zero first: -359 to 359.
std::int32_t MagneticHeadingDegrees(std::int32_t trueHeading, std::int16_t variation);

// The indicated airspeed in whole knots, truncated toward zero.
std::int32_t IndicatedAirspeedKnots(std::int32_t raw);

// The altitude (2^32ths of a metre) in hundreds of feet: the feet truncated toward zero,
// then (feet + 50) / 100 truncated toward zero.
std::int64_t AltitudeHundredsFeet(std::int64_t raw);

// The autopilot heading word in whole degrees, 0 to 360: rounded, truncated for the
// simulator version kHeadingTruncatingSimVersion.
std::uint16_t ApHeadingDegrees(std::uint16_t word, std::uint16_t simVersion);

// The autopilot altitude word in whole feet, rounded: 0 to about 215000.
std::uint32_t ApAltitudeFeet(std::uint32_t word);

// The altimeter word in hundredths of an inch of mercury, rounded.
std::int32_t AltimeterHundredthsInch(std::uint16_t word);

// ---- encoders ----

// The autopilot heading word of degrees: degrees * 65535 / 360 truncated, one degree more
// for the simulator version kHeadingTruncatingSimVersion; the low 16 bits of a larger one.
std::uint16_t ApHeadingWord(std::int32_t degrees, std::uint16_t simVersion);

// The autopilot altitude word of feet: metres * 65536 truncated, the low 32 bits.
std::uint32_t ApAltitudeWord(std::int32_t feet);

// The altimeter word of hundredths of an inch of mercury: the nearest sixteenth of a
// millibar, the low 16 bits of a larger one.
std::uint16_t AltimeterWord(std::int32_t hundredthsInch);

// The ADF frequency the panel sends as five digits "thduf" (thousands, hundreds, tens,
// units of kHz, tenths; each the low four bits of its character): the main word holds
// h d u as three BCD digits, the extension the thousands in its high byte and the tenths
// in its low byte.
struct AdfWords {
    std::uint16_t main;
    std::uint16_t extension;
};
AdfWords AdfWordsFromPanel(const char* digits);

// ---- readers through SimRequest ----
// Each gives false, its output untouched, when a read failed.

// The aircraft's pitch or bank (offset sim_offset::kPitch or kBank) in degrees (AngleDegrees).
bool ReadAttitudeDegrees(std::uint16_t offset, std::int32_t& degrees);

// The magnetic heading (MagneticHeadingDegrees): the variation is read first, the true
// heading only when that succeeded.
bool ReadMagneticHeading(std::int32_t& degrees);

// The indicated airspeed in knots (IndicatedAirspeedKnots).
bool ReadIndicatedAirspeed(std::int32_t& knots);

// The altitude in hundreds of feet (AltitudeHundredsFeet).
bool ReadAltitudeHundreds(std::int64_t& hundreds);

// ---- the transponder mode ----

// Flips the transponder mode between 0 and 1 while the simulator enables it (the enable
// byte read non-zero); any other mode value, or a failed read, writes nothing.
void ToggleTransponderMode();
