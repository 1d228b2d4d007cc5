// FsuipcClient on both targets: the request queue in the shared block, the tries and
// pauses of an exchange, and the copy of the reads to their destinations. The backend
// (fsuipc_transport.h) only makes the block and sends it.
#include "fsuipc.h"

#include "clock.h"
#include "fsuipc_transport.h"
#include "fsuipc_wire.h"

#include <cstring>

namespace {

// A queued read: where its bytes will be in the block and where they go.
struct PendingRead {
    std::uint32_t room;
    std::uint32_t size;
    void* destination;
};

bool g_open = false;
unsigned char* g_block = nullptr;
std::uint32_t g_used = 0;
PendingRead g_reads[kFsuipcMaxReads];
std::uint32_t g_readCount = 0;
std::uint32_t g_systemError = 0;

bool Report(FsuipcError* error, FsuipcError code) {
    if (error != nullptr)
        *error = code;
    return code == FsuipcOk;
}

void DropQueue() {
    g_used = 0;
    g_readCount = 0;
}

// Sends the block until the server answers success or the tries run out.
FsuipcError Exchange() {
    FsuipcError last = FsuipcSendFailed;
    for (int attempt = 1; attempt <= kFsuipcSendTries; ++attempt) {
        std::uintptr_t answer = 0;
        std::uint32_t systemError = 0;
        if (FsuipcTransportSend(&answer, &systemError)) {
            if (answer == kFsuipcAnswerOk)
                return FsuipcOk;
            last = FsuipcBadAnswer;
            g_systemError = 0;
        } else {
            last = FsuipcSendFailed;
            g_systemError = systemError;
        }
        // The server may be busy (a simulator loading a flight); give it a moment.
        if (attempt < kFsuipcSendTries)
            PauseMs(kFsuipcRetryPauseMs);
    }
    return last;
}

} // namespace

bool FsuipcClient::Open(FsuipcError* error) {
    if (g_open)
        return Report(error, FsuipcAlreadyOpen);
    std::uint32_t systemError = 0;
    unsigned char* block = nullptr;
    const FsuipcError code = FsuipcTransportOpen(&block, &systemError);
    g_systemError = systemError;
    if (code != FsuipcOk)
        return Report(error, code);
    g_block = block;
    g_open = true;
    DropQueue();
    return Report(error, FsuipcOk);
}

bool FsuipcClient::Read(std::uint32_t offset, std::uint32_t size, void* destination,
                        FsuipcError* error) {
    if (!g_open)
        return Report(error, FsuipcNotOpen);
    if (size == 0 || destination == nullptr)
        return Report(error, FsuipcBadArgument);
    if (g_readCount >= kFsuipcMaxReads)
        return Report(error, FsuipcTooLarge);
    const std::uint32_t room = FsuipcWireAppendRead(g_block, &g_used, offset, size, g_readCount);
    if (room == 0)
        return Report(error, FsuipcTooLarge);
    g_reads[g_readCount++] = PendingRead{room, size, destination};
    return Report(error, FsuipcOk);
}

bool FsuipcClient::Write(std::uint32_t offset, std::uint32_t size, const void* source,
                         FsuipcError* error) {
    if (!g_open)
        return Report(error, FsuipcNotOpen);
    if (size == 0 || source == nullptr)
        return Report(error, FsuipcBadArgument);
    if (!FsuipcWireAppendWrite(g_block, &g_used, offset, size, source))
        return Report(error, FsuipcTooLarge);
    return Report(error, FsuipcOk);
}

bool FsuipcClient::Process(FsuipcError* error) {
    if (!g_open)
        return Report(error, FsuipcNotOpen);
    if (g_used == 0)
        return Report(error, FsuipcOk);
    FsuipcWireEnd(g_block, g_used);
    const FsuipcError code = Exchange();
    if (code == FsuipcOk) {
        // The reads are copied from where this client put them, never from positions the
        // server wrote, so a confused server cannot send bytes elsewhere.
        for (std::uint32_t i = 0; i < g_readCount; ++i)
            std::memcpy(g_reads[i].destination, g_block + g_reads[i].room, g_reads[i].size);
    }
    DropQueue();
    return Report(error, code);
}

bool FsuipcClient::Close(FsuipcError* error) {
    if (g_open)
        FsuipcTransportClose();
    g_open = false;
    g_block = nullptr;
    DropQueue();
    return Report(error, FsuipcOk);
}

bool FsuipcClient::IsOpen() {
    return g_open;
}

std::uint32_t FsuipcClient::LastSystemError() {
    return g_systemError;
}
