// The request block of the FSUIPC convention: how a client lays requests into the shared
// block and how a server performs them. Portable; both the client backends and our
// simulator stand-in use it, so the two sides cannot drift apart.
#include "fsuipc_wire.h"

#include <cstdio>
#include <cstring>

namespace {

void Put32(unsigned char* at, std::uint32_t v) {
    std::memcpy(at, &v, 4);
}

std::uint32_t Get32(const unsigned char* at) {
    std::uint32_t v;
    std::memcpy(&v, at, 4);
    return v;
}

// True when a request of header + size bytes, followed by the end mark, fits from used on.
bool Fits(std::uint32_t used, std::uint32_t header, std::uint32_t size) {
    if (used > kFsuipcBlockSize)
        return false;
    const std::uint64_t need = std::uint64_t{header} + size + kFsuipcEndMarkSize;
    return need <= kFsuipcBlockSize - used;
}

// Copies size bytes of space from offset into out, zeros for the part past the space.
void CopyFromSpace(unsigned char* out, const unsigned char* space, std::uint32_t spaceSize,
                   std::uint32_t offset, std::uint32_t size) {
    std::memset(out, 0, size);
    if (offset >= spaceSize)
        return;
    const std::uint32_t n = size < spaceSize - offset ? size : spaceSize - offset;
    std::memcpy(out, space + offset, n);
}

// Stores the part of size bytes at offset that lies within the space.
void CopyToSpace(unsigned char* space, std::uint32_t spaceSize, std::uint32_t offset,
                 const unsigned char* data, std::uint32_t size) {
    if (offset >= spaceSize)
        return;
    const std::uint32_t n = size < spaceSize - offset ? size : spaceSize - offset;
    std::memcpy(space + offset, data, n);
}

} // namespace

void FsuipcWireFormatName(char* out, std::size_t outSize, std::uint32_t processId,
                          std::uint32_t attempt) {
    if (out == nullptr || outSize == 0)
        return;
    std::snprintf(out, outSize, "%s:%lX:%lX", kFsuipcMessageName,
                  static_cast<unsigned long>(processId), static_cast<unsigned long>(attempt));
}

std::uint32_t FsuipcWireAppendRead(unsigned char* block, std::uint32_t* used, std::uint32_t offset,
                                   std::uint32_t size, std::uint32_t clientTag) {
    if (!Fits(*used, kFsuipcReadHeaderSize, size))
        return 0;
    unsigned char* at = block + *used;
    Put32(at, kFsuipcIdRead);
    Put32(at + 4, offset);
    Put32(at + 8, size);
    Put32(at + 12, clientTag);
    std::memset(at + kFsuipcReadHeaderSize, 0, size);
    const std::uint32_t room = *used + kFsuipcReadHeaderSize;
    *used = room + size;
    return room;
}

bool FsuipcWireAppendWrite(unsigned char* block, std::uint32_t* used, std::uint32_t offset,
                           std::uint32_t size, const void* data) {
    if (!Fits(*used, kFsuipcWriteHeaderSize, size))
        return false;
    unsigned char* at = block + *used;
    Put32(at, kFsuipcIdWrite);
    Put32(at + 4, offset);
    Put32(at + 8, size);
    std::memcpy(at + kFsuipcWriteHeaderSize, data, size);
    *used += kFsuipcWriteHeaderSize + size;
    return true;
}

void FsuipcWireEnd(unsigned char* block, std::uint32_t used) {
    Put32(block + used, kFsuipcIdEnd);
}

bool FsuipcWireServe(unsigned char* block, std::uint32_t blockSize, unsigned char* space,
                     std::uint32_t spaceSize, FsuipcWireObserver observer, void* context) {
    std::uint32_t at = 0;
    for (;;) {
        if (blockSize - at < 4)
            return false; // no end mark inside the block
        const std::uint32_t id = Get32(block + at);
        if (id == kFsuipcIdEnd)
            return true;
        const std::uint32_t header = id == kFsuipcIdRead
                                         ? kFsuipcReadHeaderSize
                                         : (id == kFsuipcIdWrite ? kFsuipcWriteHeaderSize : 0);
        if (header == 0 || blockSize - at < header)
            return false;
        const std::uint32_t offset = Get32(block + at + 4);
        const std::uint32_t size = Get32(block + at + 8);
        if (size > blockSize - at - header)
            return false;
        unsigned char* data = block + at + header;
        if (id == kFsuipcIdRead)
            CopyFromSpace(data, space, spaceSize, offset, size);
        else
            CopyToSpace(space, spaceSize, offset, data, size);
        if (observer != nullptr)
            observer(FsuipcWireAccess{id == kFsuipcIdWrite, offset, size, data}, context);
        at += header + size;
    }
}
