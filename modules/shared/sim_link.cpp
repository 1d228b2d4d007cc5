// The FSUIPC access pattern, the link's start-up and version check, and the control sender.
#include "sim_link.h"

#include "clock.h"
#include "sim_values.h"
#include "ui.h"

#include <cstring>

namespace {

// This pause follows the version read, a refused link's close and a successful start.
constexpr std::uint32_t kStartPauseMs = 100;
constexpr char kOldFsuipc[] = "Use FSUIPC version 3.7 or later";

// A size of 0, or one larger than request.data, is refused before anything is queued, so data is
// never overrun.
bool SizeFits(const FsuipcRequest& request, std::uint32_t size) {
    return size >= 1 && size <= sizeof request.data;
}

} // namespace

bool SimRead(FsuipcRequest& request, std::uint16_t offset, std::uint32_t size) {
    // The offset and size are recorded even for a refused call, so the request always describes
    // the last exchange attempted.
    request.offset = offset;
    request.size = size;
    if (!SizeFits(request, size)) {
        request.result = FsuipcBadArgument;
        return false;
    }
    FsuipcError error = FsuipcOk;
    const bool queued = FsuipcClient::Read(offset, size, request.data, &error);
    request.result = error;
    // Processed whatever the queueing gave; the first failure's code is kept.
    const bool processed = FsuipcClient::Process(&error);
    if (queued)
        request.result = error;
    // True only when both the queueing and the processing succeeded.
    return queued && processed;
}

bool SimWrite(FsuipcRequest& request, std::uint16_t offset, std::uint32_t size, const void* value) {
    request.offset = offset;
    request.size = size;
    if (!SizeFits(request, size) || value == nullptr) {
        request.result = FsuipcBadArgument;
        return false;
    }
    // memmove tolerates overlap, so value may itself point into request.data; the Write is then
    // queued from request.data.
    std::memmove(request.data, value, size);
    FsuipcError error = FsuipcOk;
    const bool queued = FsuipcClient::Write(offset, size, request.data, &error);
    request.result = error;
    // Processed whatever the queueing gave; the first failure's code is kept.
    const bool processed = FsuipcClient::Process(&error);
    if (queued)
        request.result = error;
    return queued && processed;
}

std::uint16_t SimRequestU16(const FsuipcRequest& request) {
    return LoadLe16(request.data);
}

std::uint32_t SimRequestU32(const FsuipcRequest& request) {
    return LoadLe32(request.data);
}

std::int16_t SimRequestS16(const FsuipcRequest& request) {
    const std::uint16_t v = SimRequestU16(request);
    // 0xFFFF gives -(0) - 1 = -1, and 0x8000 gives -(0x7FFF) - 1 = -32768; this avoids the
    // implementation-defined conversion.
    return v <= 0x7FFF ? static_cast<std::int16_t>(v)
                       : static_cast<std::int16_t>(-(0xFFFF - v) - 1);
}

std::int32_t SimRequestS32(const FsuipcRequest& request) {
    const std::uint32_t v = SimRequestU32(request);
    // 0xFFFFFFFE gives -(1) - 1 = -2.
    return v <= 0x7FFFFFFFu ? static_cast<std::int32_t>(v) : -static_cast<std::int32_t>(~v) - 1;
}

bool SimLinkStart(DesktopWindow simMainWindow, bool& simLinkOpen, FsuipcRequest& request,
                  const char* caption) {
    if (!SimLinkConnect(simMainWindow, simLinkOpen, request, caption))
        return false;
    PauseMs(kStartPauseMs);
    return true;
}

bool SimLinkConnect(DesktopWindow simMainWindow, bool& simLinkOpen, FsuipcRequest& request,
                    const char* caption) {
    // Once the link is open it is neither reopened nor checked again.
    if (simLinkOpen)
        return true;
    if (simMainWindow == nullptr)
        return false; // the simulator is not running: the hub retries or tells the user
    FsuipcError error = FsuipcOk;
    if (!FsuipcClient::Open(&error)) {
        // A failed open leaves the flag cleared, so the next start-up tries again.
        simLinkOpen = false;
        return false;
    }

    // The version word arrives in request, where the caller's request.data is overwritten.
    const bool read = SimRead(request, kFsuipcVersionOffset, 4);
    PauseMs(kStartPauseMs);
    // Only the high word counts: 0x37000000 gives 0x3700 and is accepted, while 0x36FF0000 is
    // refused.
    if (read && FsuipcVersionAccepted(SimRequestU32(request))) {
        simLinkOpen = true;
        return true;
    }
    // This is reached on a failed read as well as on an old version; simLinkOpen stays false.
    FsuipcClient::Close(&error);
    PauseMs(kStartPauseMs);
    UiMessageBox(nullptr, kOldFsuipc, caption, UiIcon::Stop);
    return false;
}

void ReadSimVersion(std::uint16_t& simVersion, FsuipcRequest& request) {
    // Once a non-zero version has been stored, no further exchange is made.
    if (simVersion != 0)
        return;
    // A failed exchange leaves stale bytes in the request: only an answer is stored.
    if (SimRead(request, kSimVersionOffset, 2))
        simVersion = SimRequestU16(request);
}

void SendSimControl(std::uint32_t control, std::uint32_t pauseAfterMs) {
    SendSimControl(control, 0, pauseAfterMs);
}

void SendSimControl(std::uint32_t control, std::int32_t parameter, std::uint32_t pauseAfterMs) {
    // Little-endian on every target the modules run on: the control, then the parameter in
    // two's complement.
    const std::uint32_t parameterBits = static_cast<std::uint32_t>(parameter);
    // The control takes bytes 0 to 3 and the parameter bytes 4 to 7, low byte first; a parameter
    // of -1 fills bytes 4 to 7 with 0xFF.
    unsigned char block[8] = {};
    for (int i = 0; i < 4; ++i) {
        block[i] = static_cast<unsigned char>(control >> (8 * i));
        block[4 + i] = static_cast<unsigned char>(parameterBits >> (8 * i));
    }
    FsuipcError error = FsuipcOk;
    // The control goes out from its own block, so SimRequest and its data are untouched; neither
    // the queueing's nor the processing's error is looked at.
    FsuipcClient::Write(kSimControlOffset, sizeof block, block, &error);
    FsuipcClient::Process(&error);
    if (pauseAfterMs != 0)
        PauseMs(pauseAfterMs);
}
