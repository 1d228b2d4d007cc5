// What an Ombrel handler did, in the shapes the handler tests compare: the key-map slots
// played (each filled slot presses its own number as the virtual key) and the requests that
// reached the in-memory simulator, reads and writes in order.
#pragma once

#include "ombrel_fixture.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace ombrel_checks {

// One request: a read (its value not compared) or a write of size bytes at offset. A
// simulator control is a write of 8 bytes to 0x3110 whose value is the control number
// (parameter 0).
struct Request {
    bool write;
    std::uint32_t offset;
    std::uint32_t size;
    std::uint64_t value;
    bool operator==(const Request& other) const {
        return write == other.write && offset == other.offset && size == other.size &&
               (!write || value == other.value);
    }
};
inline std::ostream& operator<<(std::ostream& out, const Request& r) {
    out << (r.write ? "write 0x" : "read 0x") << std::hex << r.offset << std::dec << "/" << r.size;
    if (r.write)
        out << " := " << r.value;
    return out;
}

inline Request Read(std::uint32_t offset, std::uint32_t size) {
    return {false, offset, size, 0};
}
inline Request Write(std::uint32_t offset, std::uint32_t size, std::uint64_t value) {
    return {true, offset, size, value};
}
inline Request Control(std::uint32_t control) {
    return Write(0x3110, 8, control);
}

// The requests of the simulator's log, in order.
inline std::vector<Request> Requests() {
    std::vector<Request> requests;
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        requests.push_back({access.write, access.offset, access.size, access.Value()});
    return requests;
}

// Fills each slot with one key step pressing the slot's own number.
inline void FillSlots(const std::vector<int>& slots) {
    for (int slot : slots)
        OmbrelKeyMap.SetStep(slot, 0, KeyMapKeyStep(static_cast<std::uint16_t>(slot), 0x1E, false));
}

// The slots played, one entry per play, in order.
inline std::vector<int> PlayedSlots() {
    std::vector<int> played;
    for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput))
        if ((event.input.flags & kDesktopKeyUp) == 0)
            played.push_back(event.input.virtualKey);
    return played;
}

// A simulator value set before a record (offset 0: none).
struct Preset {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint64_t value;
};
inline void SetPreset(const Preset& preset) {
    if (preset.offset != 0)
        FsuipcFakeSetValue(preset.offset, preset.size, preset.value);
}

// A record with the slots filled before it, the slots it plays and the requests it makes.
struct HandlerCase {
    const char* record;
    std::vector<int> filled;
    std::vector<int> played;
    std::vector<Request> requests;
    Preset preset = {0, 0, 0};
};
inline void PrintTo(const HandlerCase& c, std::ostream* out) {
    *out << '"' << c.record << "\" filled " << ::testing::PrintToString(c.filled);
}

inline std::vector<int> Times(int slot, int count) {
    return std::vector<int>(count, slot);
}

} // namespace ombrel_checks
