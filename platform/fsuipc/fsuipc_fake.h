// Host only: the in-memory simulator behind FsuipcClient, for tests.
//
// A 64 KiB offset space stands for the simulator's. Each exchange lays its requests into a
// block exactly as the Windows client does and serves them from the space, so a test sees
// what a module read and wrote, in order, with the bytes. A switch makes the simulator
// absent (Open fails, exchanges of an open link fail) and a counter makes exchanges fail,
// which the client then retries as it does on Windows (its 100 ms pauses go through the
// clock, so a test with the clock's pause hook set does not wait).
//
// The fake is guarded by a lock, so a test thread may read it while a hub thread drives
// the client.
#pragma once

#include <cstdint>
#include <vector>

// One request that reached the simulator.
struct FsuipcFakeAccess {
    bool write;
    std::uint32_t offset;
    std::uint32_t size;
    std::vector<unsigned char> bytes; // written, or given to the read

    // The first (up to) 8 bytes as a little-endian unsigned value.
    std::uint64_t Value() const;
};

// How an exchange the test makes fail behaves.
enum class FsuipcFakeFailure {
    NoAnswer,    // the send times out
    WrongAnswer, // the simulator answers 0
};

// Back to the start: the client closed, the space zero, the simulator present, no failures
// pending, the log empty.
void FsuipcFakeReset();

// Makes the simulator present or absent. Absent: Open fails with FsuipcNoServer and every
// try of an exchange fails as a time-out.
void FsuipcFakeSetServerPresent(bool present);

// Makes the next count tries of an exchange fail as how says (count < 0: every try until
// the next call or reset). A Process fails only when all 9 of its tries fail.
void FsuipcFakeFailTries(int count, FsuipcFakeFailure how = FsuipcFakeFailure::NoAnswer);

// Makes the simulator refuse (answer 0 to) every try of an exchange that reads at offset,
// until it is allowed again or the reset; other exchanges are served as before.
void FsuipcFakeRefuseRead(std::uint32_t offset, bool refuse = true);

// Sets or reads size bytes of the space at offset (the part within the space).
void FsuipcFakeSetBytes(std::uint32_t offset, const void* data, std::uint32_t size);
void FsuipcFakeGetBytes(std::uint32_t offset, void* data, std::uint32_t size);

// Sets or reads a little-endian value of size bytes (1 to 8) at offset.
void FsuipcFakeSetValue(std::uint32_t offset, std::uint32_t size, std::uint64_t value);
std::uint64_t FsuipcFakeGetValue(std::uint32_t offset, std::uint32_t size);

// The requests served so far, in order; and a way to forget them.
std::vector<FsuipcFakeAccess> FsuipcFakeLog();
void FsuipcFakeClearLog();

// The number of exchange tries so far, failed ones included.
int FsuipcFakeTryCount();
