// What a module asked of the in-memory simulator, read back from its request log in the
// shapes the module tests compare: the writes, and the simulator controls sent.
#pragma once

#include "fsuipc_fake.h"

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

// One write that reached the simulator: offset, size in bytes, value (little-endian).
struct SimWriteSeen {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint64_t value;

    bool operator==(const SimWriteSeen& o) const {
        return std::tie(offset, size, value) == std::tie(o.offset, o.size, o.value);
    }
};

inline void PrintTo(const SimWriteSeen& w, std::ostream* os) {
    char text[48];
    std::snprintf(text, sizeof text, "{0x%04X, %u, 0x%llX}", static_cast<unsigned>(w.offset),
                  static_cast<unsigned>(w.size), static_cast<unsigned long long>(w.value));
    *os << text;
}

// The writes of the log, in order; reads are left out.
inline std::vector<SimWriteSeen> SimWrites() {
    std::vector<SimWriteSeen> writes;
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        if (access.write)
            writes.push_back({access.offset, access.size, access.Value()});
    return writes;
}

// A simulator control as sent: its number and its signed parameter.
using SimControl = std::pair<std::uint32_t, std::int32_t>;
using SimControls = std::vector<SimControl>;

// The control records written to 0x3110, in order. Each must be 8 bytes.
inline SimControls SentSimControls() {
    SimControls sent;
    for (const FsuipcFakeAccess& access : FsuipcFakeLog()) {
        if (!access.write || access.offset != 0x3110u)
            continue;
        if (access.size != 8u) {
            sent.emplace_back(0xFFFFFFFFu, static_cast<std::int32_t>(access.size));
            continue;
        }
        const std::uint64_t value = access.Value();
        sent.emplace_back(static_cast<std::uint32_t>(value),
                          static_cast<std::int32_t>(static_cast<std::uint32_t>(value >> 32)));
    }
    return sent;
}
