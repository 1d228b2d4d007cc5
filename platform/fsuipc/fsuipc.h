// FsuipcClient: the link to the simulator's FSUIPC interface.
//
// The simulator's state is a space of numbered byte offsets. A client queues reads and
// writes and then performs them all in one exchange with the simulator (Process); a read's
// bytes reach its destination only when that exchange succeeds. The FS modules follow every
// single Read or Write at once by one Process.
//
// Every operation returns true on success and stores an FsuipcError in *error (error may be
// null). There is one link per process; the functions are not thread-safe and must not be
// called from two threads at once.
//
// Backends: win32 speaks the FSUIPC inter-process convention to the simulator's window;
// host serves the exchanges from an in-memory offset space that tests fill and read
// (fsuipc_fake.h). The retries and pauses of an exchange are the same on both.
#pragma once

#include <cstdint>

// The closed set of results.
enum FsuipcError : std::int32_t {
    FsuipcOk = 0,
    FsuipcAlreadyOpen = 1, // Open while the link is open
    FsuipcNoServer = 2,    // no simulator window ("UIPCMAIN", then "FS98MAIN") to talk to
    FsuipcNoMessage = 3,   // the exchange's window message could not be registered
    FsuipcNoAtom = 4,      // the name of the shared block could not be made a global atom
    FsuipcNoMemory = 5,    // the shared block could not be created or mapped
    FsuipcSendFailed = 6,  // every try of the exchange failed or timed out
    FsuipcBadAnswer = 7,   // the simulator answered every try, never with success
    FsuipcNotOpen = 8,     // Read, Write or Process without an open link
    FsuipcTooLarge = 9,    // the request does not fit in what is left of the shared block
    FsuipcBadArgument = 10 // size 0 or no destination/source
};

// A module's one request record (modules keep one and use it for every access): the offset
// and size of the value, the transfer buffer, and the result of the last operation.
struct FsuipcRequest {
    std::uint16_t offset;
    std::uint32_t size; // 1 to 8 bytes in the modules' use
    unsigned char data[32];
    std::int32_t result; // an FsuipcError
};

class FsuipcClient {
  public:
    // Opens the link to the running simulator. Fails with FsuipcAlreadyOpen when open,
    // FsuipcNoServer when no simulator runs, or a code for the resource that failed.
    static bool Open(FsuipcError* error);

    // Queues a read of size bytes at offset. The bytes are copied to destination, which must
    // stay valid until then, when the next Process succeeds; on failure it is left as it was.
    static bool Read(std::uint32_t offset, std::uint32_t size, void* destination,
                     FsuipcError* error);

    // Queues a write of size bytes from source (copied now) to offset, done by the next
    // Process.
    static bool Write(std::uint32_t offset, std::uint32_t size, const void* source,
                      FsuipcError* error);

    // Performs every queued request in one exchange: up to 9 tries, each waiting up to 2 s
    // for the simulator's answer, 100 ms apart. The queue is empty afterwards whatever the
    // result. Nothing queued: true at once.
    static bool Process(FsuipcError* error);

    // Closes the link and drops queued requests; true (FsuipcOk) also when it was not open.
    static bool Close(FsuipcError* error);

    // True while the link is open.
    static bool IsOpen();

    // The operating system's error code of the last failure (0 when it had none), for
    // diagnostics.
    static std::uint32_t LastSystemError();
};
