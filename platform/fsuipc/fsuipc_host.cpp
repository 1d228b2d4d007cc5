// The host transport of FsuipcClient and the fake simulator behind it (fsuipc_fake.h).
//
// The block is a buffer of the convention's size; one try of an exchange serves it from
// the 64 KiB offset space through the same request code our Windows stand-in uses, and
// logs each request.
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "fsuipc_transport.h"
#include "fsuipc_wire.h"

#include <cstring>
#include <mutex>
#include <set>

namespace {

// The system codes a real client would see for these failures.
constexpr std::uint32_t kTimeoutCode = 1460; // ERROR_TIMEOUT

// Every field is read and changed only under lock; the test thread and the client's thread both
// reach it.
struct FakeSimulator {
    std::mutex lock;
    bool present = true;
    // Positive counts down one per failed try; negative never changes, so every try fails until
    // reset or a new call.
    int failTries = 0;
    FsuipcFakeFailure failHow = FsuipcFakeFailure::NoAnswer;
    int tries = 0;
    std::set<std::uint32_t> refusedReads; // offsets whose reads the simulator refuses
    unsigned char space[kFsuipcOffsetSpaceSize] = {};
    std::vector<FsuipcFakeAccess> log;
};

// A function-local static, built on first use and shared by the transport and the test functions.
FakeSimulator& Sim() {
    static FakeSimulator sim;
    return sim;
}

// The shared block; only the client's thread touches it.
unsigned char g_block[kFsuipcBlockSize];

// True when the block asks for a read the test made the simulator refuse.
bool AsksRefusedRead(const FakeSimulator& sim) {
    std::uint32_t at = 0;
    // The loop needs 12 bytes for id, offset and size. The end mark's id 0 is neither read nor
    // write, so a block with no refused read ends at the else branch with false.
    while (at + kFsuipcWriteHeaderSize <= sizeof g_block) {
        std::uint32_t id, offset, size;
        std::memcpy(&id, g_block + at, 4);
        std::memcpy(&offset, g_block + at + 4, 4);
        std::memcpy(&size, g_block + at + 8, 4);
        // A size beyond the block stops the walk, and the request is left for FsuipcWireServe to
        // judge.
        if (size > sizeof g_block)
            return false;
        if (id == kFsuipcIdRead) {
            if (sim.refusedReads.count(offset) != 0)
                return true;
            at += kFsuipcReadHeaderSize + size;
        } else if (id == kFsuipcIdWrite) {
            at += kFsuipcWriteHeaderSize + size;
        } else {
            return false;
        }
    }
    return false;
}

// Copies the bytes because the block is reused by the next exchange.
void LogAccess(const FsuipcWireAccess& access, void* context) {
    auto* sim = static_cast<FakeSimulator*>(context);
    sim->log.push_back(FsuipcFakeAccess{
        access.write, access.offset, access.size, {access.data, access.data + access.size}});
}

} // namespace

FsuipcError FsuipcTransportOpen(unsigned char** block, std::uint32_t* systemError) {
    *systemError = 0;
    std::lock_guard<std::mutex> hold(Sim().lock);
    if (!Sim().present)
        return FsuipcNoServer;
    // Clears any requests left from an earlier link in the reused static block.
    std::memset(g_block, 0, sizeof g_block);
    *block = g_block;
    return FsuipcOk;
}

bool FsuipcTransportSend(std::uintptr_t* answer, std::uint32_t* systemError) {
    FakeSimulator& sim = Sim();
    std::lock_guard<std::mutex> hold(sim.lock);
    // Counted before any check, so failed tries show in FsuipcFakeTryCount too.
    ++sim.tries;
    if (!sim.present) {
        *systemError = kTimeoutCode;
        return false;
    }
    // With FailTries(3), a Process fails tries 1 to 3 and is served on try 4, so the try count is
    // 4.
    if (sim.failTries != 0) {
        if (sim.failTries > 0)
            --sim.failTries;
        if (sim.failHow == FsuipcFakeFailure::NoAnswer) {
            *systemError = kTimeoutCode;
            return false;
        }
        *answer = 0;
        return true;
    }
    // A refusal answers 0 before serving, so nothing in that block is applied or logged.
    if (AsksRefusedRead(sim)) {
        *answer = 0;
        return true;
    }
    // At an unknown id or an overrun, the requests before it are already applied and logged, yet
    // the answer 0 makes the client retry the whole block.
    const bool served =
        FsuipcWireServe(g_block, sizeof g_block, sim.space, sizeof sim.space, LogAccess, &sim);
    *answer = served ? kFsuipcAnswerOk : 0;
    return true;
}

// Nothing to release: the block is static and the next Open clears it.
void FsuipcTransportClose() {}

std::uint64_t FsuipcFakeAccess::Value() const {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 8; ++i)
        v |= std::uint64_t{bytes[i]} << (8 * i);
    return v;
}

void FsuipcFakeReset() {
    // Closes the client before the lock is taken, emptying its queue, so a test restarts from a
    // closed link.
    FsuipcClient::Close(nullptr);
    FakeSimulator& sim = Sim();
    std::lock_guard<std::mutex> hold(sim.lock);
    sim.present = true;
    sim.failTries = 0;
    sim.failHow = FsuipcFakeFailure::NoAnswer;
    sim.tries = 0;
    sim.refusedReads.clear();
    std::memset(sim.space, 0, sizeof sim.space);
    sim.log.clear();
}

void FsuipcFakeSetServerPresent(bool present) {
    std::lock_guard<std::mutex> hold(Sim().lock);
    Sim().present = present;
}

void FsuipcFakeFailTries(int count, FsuipcFakeFailure how) {
    std::lock_guard<std::mutex> hold(Sim().lock);
    Sim().failTries = count;
    Sim().failHow = how;
}

void FsuipcFakeRefuseRead(std::uint32_t offset, bool refuse) {
    std::lock_guard<std::mutex> hold(Sim().lock);
    if (refuse)
        Sim().refusedReads.insert(offset);
    else
        Sim().refusedReads.erase(offset);
}

void FsuipcFakeSetBytes(std::uint32_t offset, const void* data, std::uint32_t size) {
    FakeSimulator& sim = Sim();
    std::lock_guard<std::mutex> hold(sim.lock);
    // Uses 64-bit sums so offset + i cannot wrap. Bytes past the space are dropped: offset 0xFFFE
    // with size 4 stores 2.
    for (std::uint32_t i = 0; i < size && offset + std::uint64_t{i} < sizeof sim.space; ++i)
        sim.space[offset + i] = static_cast<const unsigned char*>(data)[i];
}

void FsuipcFakeGetBytes(std::uint32_t offset, void* data, std::uint32_t size) {
    FakeSimulator& sim = Sim();
    std::lock_guard<std::mutex> hold(sim.lock);
    auto* out = static_cast<unsigned char*>(data);
    // Bytes past the space read as zero.
    for (std::uint32_t i = 0; i < size; ++i)
        out[i] = offset + std::uint64_t{i} < sizeof sim.space ? sim.space[offset + i] : 0;
}

void FsuipcFakeSetValue(std::uint32_t offset, std::uint32_t size, std::uint64_t value) {
    unsigned char bytes[8];
    // Size is capped at 8. Size 0 stores nothing, and the matching get returns 0.
    const std::uint32_t n = size < 8 ? size : 8;
    for (std::uint32_t i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    FsuipcFakeSetBytes(offset, bytes, n);
}

std::uint64_t FsuipcFakeGetValue(std::uint32_t offset, std::uint32_t size) {
    unsigned char bytes[8];
    const std::uint32_t n = size < 8 ? size : 8;
    FsuipcFakeGetBytes(offset, bytes, n);
    std::uint64_t v = 0;
    for (std::uint32_t i = 0; i < n; ++i)
        v |= std::uint64_t{bytes[i]} << (8 * i);
    return v;
}

std::vector<FsuipcFakeAccess> FsuipcFakeLog() {
    std::lock_guard<std::mutex> hold(Sim().lock);
    // Returns a copy taken under the lock, so the test gets a consistent snapshot.
    return Sim().log;
}

void FsuipcFakeClearLog() {
    std::lock_guard<std::mutex> hold(Sim().lock);
    Sim().log.clear();
}

int FsuipcFakeTryCount() {
    std::lock_guard<std::mutex> hold(Sim().lock);
    return Sim().tries;
}
