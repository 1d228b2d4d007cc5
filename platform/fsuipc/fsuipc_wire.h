// The FSUIPC inter-process convention, shared by the client and by our simulator stand-in.
//
// The client finds the server's window (class "UIPCMAIN", else the simulator's main window
// "FS98MAIN"), registers the window message "FsasmLib:IPC", and creates a named shared
// block of 32768 bytes whose name, unique per process and attempt, it turns into a global
// atom. An exchange lays the requests one after another into the block, ends the list with
// a zero id, and sends the message with the atom in wParam. The server opens the block by
// the atom's name, performs the requests in place and answers 1.
//
// Request layouts (32-bit fields in the machine's little-endian order):
//   read:  id 1, offset, size, a field the server leaves alone (the client's), then size
//          bytes of room that the server fills;
//   write: id 2, offset, size, then size bytes of data.
// The headers are 16 and 12 bytes on every target, so a 64-bit client and a 32-bit server
// agree. This header holds no system types; the Windows parts live with their users.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr char kFsuipcMessageName[] = "FsasmLib:IPC";
constexpr char kFsuipcServerClass[] = "UIPCMAIN"; // looked for first
constexpr char kFsuipcSimClass[] = "FS98MAIN";    // the simulator's main window

constexpr std::uint32_t kFsuipcBlockSize = 32768;
constexpr std::uint32_t kFsuipcIdEnd = 0;
constexpr std::uint32_t kFsuipcIdRead = 1;
constexpr std::uint32_t kFsuipcIdWrite = 2;
constexpr std::uint32_t kFsuipcReadHeaderSize = 16;
constexpr std::uint32_t kFsuipcWriteHeaderSize = 12;
constexpr std::uint32_t kFsuipcEndMarkSize = 4;

// The most reads one block can hold (each with at least one byte of room).
constexpr std::uint32_t kFsuipcMaxReads =
    (kFsuipcBlockSize - kFsuipcEndMarkSize) / (kFsuipcReadHeaderSize + 1);

// One exchange: each try waits this long for the answer; tries are this far apart.
constexpr std::uint32_t kFsuipcSendTimeoutMs = 2000;
constexpr int kFsuipcSendTries = 9;
constexpr std::uint32_t kFsuipcRetryPauseMs = 100;
constexpr std::uintptr_t kFsuipcAnswerOk = 1;

// The offset space our stand-ins serve: 64 KiB.
constexpr std::uint32_t kFsuipcOffsetSpaceSize = 0x10000;

// Room for the shared block's name (an atom name is at most 255 characters; ours are short).
constexpr std::size_t kFsuipcNameSize = 64;

struct FsuipcReadHeader {
    std::uint32_t id; // kFsuipcIdRead
    std::uint32_t offset;
    std::uint32_t size;
    std::uint32_t clientTag; // the client's own; the server leaves it alone
};
struct FsuipcWriteHeader {
    std::uint32_t id; // kFsuipcIdWrite
    std::uint32_t offset;
    std::uint32_t size;
};
static_assert(sizeof(FsuipcReadHeader) == kFsuipcReadHeaderSize, "read header is 16 bytes");
static_assert(sizeof(FsuipcWriteHeader) == kFsuipcWriteHeaderSize, "write header is 12 bytes");

// ---- client side ----

// Writes the shared block's name for processId and attempt into out (outSize bytes,
// always zero-terminated).
void FsuipcWireFormatName(char* out, std::size_t outSize, std::uint32_t processId,
                          std::uint32_t attempt);

// Appends a read request at *used in block (kFsuipcBlockSize bytes) with its room zeroed,
// and advances *used. Returns the offset of the room, or 0 when the request and the end
// mark behind it would not fit (nothing is written then).
std::uint32_t FsuipcWireAppendRead(unsigned char* block, std::uint32_t* used, std::uint32_t offset,
                                   std::uint32_t size, std::uint32_t clientTag);

// Appends a write request with size bytes of data; false when it and the end mark would
// not fit (nothing is written then).
bool FsuipcWireAppendWrite(unsigned char* block, std::uint32_t* used, std::uint32_t offset,
                           std::uint32_t size, const void* data);

// Writes the end mark at used (which must leave room for it).
void FsuipcWireEnd(unsigned char* block, std::uint32_t used);

// ---- server side ----

// One request as served.
struct FsuipcWireAccess {
    bool write;
    std::uint32_t offset;
    std::uint32_t size;
    const unsigned char* data; // the bytes written, or the bytes given to the read
};
using FsuipcWireObserver = void (*)(const FsuipcWireAccess& access, void* context);

// Serves the requests in block (blockSize bytes) against the offset space (spaceSize
// bytes), in order: a read's room receives the space's bytes (zeros for the part past the
// space's end), a write's data is stored (the part within the space). observer, when set,
// sees each request after it is served. Stops at the end mark and returns true; returns
// false at an unknown id or a request that runs past the block (the requests before it are
// served).
bool FsuipcWireServe(unsigned char* block, std::uint32_t blockSize, unsigned char* space,
                     std::uint32_t spaceSize, FsuipcWireObserver observer, void* context);
