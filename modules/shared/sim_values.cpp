// The simulator's values decoded and encoded (sim_values.h).
#include "sim_values.h"

#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"

namespace {

// 2^32 as a double: the scale of the angle and altitude raw forms.
constexpr double kTwoTo32 = 4294967296.0;

} // namespace

std::uint16_t LoadLe16(const unsigned char* bytes) {
    // bytes[1] is promoted to int before the shift, so its bits are not lost.
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t LoadLe32(const unsigned char* bytes) {
    std::uint32_t value = 0;
    // Bytes are taken from the highest down: 78 56 34 12 gives 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

std::int64_t LoadLeS64(const unsigned char* bytes) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | bytes[i];
    // Two's complement, without relying on the conversion's implementation-defined result.
    return bits <= 0x7FFFFFFFFFFFFFFFu ? static_cast<std::int64_t>(bits)
                                       : -static_cast<std::int64_t>(~bits) - 1;
}

void StoreLe16(unsigned char* bytes, std::uint16_t value) {
    bytes[0] = static_cast<unsigned char>(value & 0xFF);
    bytes[1] = static_cast<unsigned char>(value >> 8);
}

void StoreLe32(unsigned char* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i) & 0xFF);
}

// SimWrite copies the byte into SimRequest.data, replacing whatever an earlier read left there.
bool SimWrite8(std::uint16_t offset, std::uint8_t value) {
    return SimWrite(SimRequest, offset, 1, &value);
}

bool SimWrite16(std::uint16_t offset, std::uint16_t value) {
    unsigned char bytes[2];
    StoreLe16(bytes, value);
    return SimWrite(SimRequest, offset, 2, bytes);
}

bool SimWrite32(std::uint16_t offset, std::uint32_t value) {
    unsigned char bytes[4];
    StoreLe32(bytes, value);
    return SimWrite(SimRequest, offset, 4, bytes);
}

std::int32_t AngleDegrees(std::int32_t angle) {
    // 2^30 gives 90, -2^30 gives -90, and -2^31 gives -180.
    return TruncToInt32(angle * 360.0 / kTwoTo32);
}

std::int32_t MagneticHeadingDegrees(std::int32_t trueHeading, std::int16_t variation) {
    // The variation product stays an int and the division truncates toward zero: a variation of
    // 1820 gives 655200 / 65536 = 9, so a true heading of 2^30 gives 90 - 9 = 81.
    return AngleDegrees(trueHeading) - variation * 360 / 65536;
}

std::int32_t IndicatedAirspeedKnots(std::int32_t raw) {
    // The integer division truncates toward zero: 256 gives 2 and -129 gives -1.
    return raw / 128;
}

std::int64_t AltitudeHundredsFeet(std::int64_t raw) {
    // The feet are at most 2^31 * 3.28: far inside 64 bits.
    const std::int64_t feet = TruncToInt64(static_cast<double>(raw) * kFeetPerMetre / kTwoTo32);
    // 149 feet gives 199 / 100 = 1 and 150 feet gives 2; -149 gives -99 / 100 = 0.
    return (feet + 50) / 100;
}

std::uint16_t ApHeadingDegrees(std::uint16_t word, std::uint16_t simVersion) {
    // The full circle is the word 65535.
    double degrees = word * 360.0 / 65535.0;
    if (simVersion != kHeadingTruncatingSimVersion)
        degrees += 0.5;
    return static_cast<std::uint16_t>(TruncToInt32(degrees));
}

std::uint32_t ApAltitudeFeet(std::uint32_t word) {
    // At most 2^32 / 65536 * 3.28 feet: far inside 32 bits.
    return static_cast<std::uint32_t>(TruncToInt64(word * kFeetPerMetre / 65536.0 + 0.5));
}

std::int32_t AltimeterHundredthsInch(std::uint16_t word) {
    // The word 16212 gives 2992 + 0.5, which becomes 2992.
    return TruncToInt32(word * 2992.0 / 16212.0 + 0.5);
}

namespace {

// The low 16 bits of value: what a 2-byte write of it holds.
std::uint16_t Low16(std::int64_t value) {
    // The cast through uint64 keeps the two's-complement bits of a negative value: -1 gives
    // 0xFFFF.
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFF);
}

} // namespace

std::uint16_t ApHeadingWord(std::int32_t degrees, std::uint16_t simVersion) {
    // For version 7, 90 degrees is sent as 91: 91 * 65535 / 360 = 16565.79, giving 16565. Other
    // versions give 16383.75, which becomes 16383.
    const std::int32_t sent = simVersion == kHeadingTruncatingSimVersion ? degrees + 1 : degrees;
    return Low16(TruncToInt32(sent * 65535.0 / 360.0));
}

std::uint32_t ApAltitudeWord(std::int32_t feet) {
    return static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(TruncToInt64(feet / kFeetPerMetre * 65536.0)) & 0xFFFFFFFF);
}

std::uint16_t AltimeterWord(std::int32_t hundredthsInch) {
    // 2992 gives 16212 + 0.5, which becomes 16212, the word that AltimeterHundredthsInch turns
    // back into 2992.
    return Low16(TruncToInt32(hundredthsInch * 1013.25 * 16.0 / 2992.0 + 0.5));
}

AdfWords AdfWordsFromPanel(const char* digits) {
    AdfWords words;
    // The digits "11234" give main 0x123 and extension 0x0104.
    words.main = static_cast<std::uint16_t>(PanelDigit(digits[1]) << 8 |
                                            PanelDigit(digits[2]) << 4 | PanelDigit(digits[3]));
    words.extension =
        static_cast<std::uint16_t>(PanelDigit(digits[0]) << 8 | PanelDigit(digits[4]));
    return words;
}

bool ReadAttitudeDegrees(std::uint16_t offset, std::int32_t& degrees) {
    if (!SimRead(SimRequest, offset, 4))
        return false;
    degrees = AngleDegrees(SimRequestS32(SimRequest));
    return true;
}

bool ReadMagneticHeading(std::int32_t& degrees) {
    // Each read overwrites SimRequest.data, so the variation is kept in a local before the heading
    // is read.
    if (!SimRead(SimRequest, sim_offset::kMagneticVariation, 2))
        return false;
    const std::int16_t variation = SimRequestS16(SimRequest);
    if (!SimRead(SimRequest, sim_offset::kTrueHeading, 4))
        return false;
    degrees = MagneticHeadingDegrees(SimRequestS32(SimRequest), variation);
    return true;
}

bool ReadIndicatedAirspeed(std::int32_t& knots) {
    if (!SimRead(SimRequest, sim_offset::kIndicatedAirspeed, 4))
        return false;
    knots = IndicatedAirspeedKnots(SimRequestS32(SimRequest));
    return true;
}

bool ReadAltitudeHundreds(std::int64_t& hundreds) {
    if (!SimRead(SimRequest, sim_offset::kAltitude, 8))
        return false;
    hundreds = AltitudeHundredsFeet(LoadLeS64(SimRequest.data));
    return true;
}

void ToggleTransponderMode() {
    // An enable byte of zero ends the call after one read, without a write.
    if (!SimRead(SimRequest, sim_offset::kTransponderModeEnabled, 1) || SimRequest.data[0] == 0)
        return;
    if (!SimRead(SimRequest, sim_offset::kTransponderMode, 1))
        return;
    const std::uint8_t mode = SimRequest.data[0];
    // Mode 0 becomes 1 and mode 1 becomes 0.
    if (mode == 0 || mode == 1)
        SimWrite8(sim_offset::kTransponderMode, static_cast<std::uint8_t>(mode == 0 ? 1 : 0));
}
