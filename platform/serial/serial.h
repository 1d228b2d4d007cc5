// CSerial: the serial-port kit, with exactly the operations the hubs use.
//
// Every operation returns a Windows error code, 0 for success, and also keeps it as
// LastError(). The codes a caller may see on every target:
//   0     success
//   2     the port does not exist              (ERROR_FILE_NOT_FOUND)
//   5     another program holds the port       (ERROR_ACCESS_DENIED)
//   6     the object has no open port          (ERROR_INVALID_HANDLE)
//   87    a setting the line cannot take       (ERROR_INVALID_PARAMETER)
//   1247  this object has a port open already  (ERROR_ALREADY_INITIALIZED)
//   31    any other failure of the device      (ERROR_GEN_FAILURE)
// The Windows backend passes through whatever code Windows reports.
#pragma once

#include <atomic>
#include <cstdint>

class CSerial {
  public:
    // Parity and stop-bit settings of SetLineFormat, numbered as Windows numbers them.
    enum Parity { NoParity = 0, OddParity = 1, EvenParity = 2 };
    enum StopBits { OneStopBit = 0, OneAndHalfStopBits = 1, TwoStopBits = 2 };

    // Event bits of SetEventMask, as Windows numbers them.
    static constexpr std::uint32_t EventRxChar = 0x0001;
    static constexpr std::uint32_t EventTxEmpty = 0x0004;
    static constexpr std::uint32_t EventLineError = 0x0080;

    // Read interval time-out that makes reads return at once with what has arrived.
    static constexpr std::uint32_t ReadIntervalNoWait = 0xFFFFFFFFu;

    CSerial() = default;
    ~CSerial(); // closes the port if it is still open
    CSerial(const CSerial&) = delete;
    CSerial& operator=(const CSerial&) = delete;

    // Opens the device (for example "\\.\COM3") for exclusive use, with driver queues of
    // the given sizes; overlapped must be false (the hubs never use overlapped I/O).
    // The port's default configuration is applied.
    std::int32_t Open(const char* device, std::uint32_t inQueue, std::uint32_t outQueue,
                      bool overlapped);

    // Sets baud rate, data bits, parity and stop bits; other settings stay as they are.
    std::int32_t SetLineFormat(std::uint32_t baud, std::uint8_t dataBits, Parity parity,
                               StopBits stopBits);

    // Selects the events the port reports. Nothing waits for them; kept for the line's
    // configuration as the hubs set it.
    std::int32_t SetEventMask(std::uint32_t mask);

    // Read time-outs in the Windows sense: interval MAXDWORD with multiplier and constant 0
    // makes every read return at once with the bytes already received, possibly none.
    std::int32_t SetReadTimeouts(std::uint32_t intervalMs, std::uint32_t totalMultiplierMs,
                                 std::uint32_t totalConstantMs);

    // Reads up to count bytes into buffer; *got receives the number read.
    std::int32_t Read(void* buffer, std::uint32_t count, std::uint32_t* got);

    // Writes up to count bytes; *written receives the number the port accepted.
    std::int32_t Write(const void* buffer, std::uint32_t count, std::uint32_t* written);

    // Closes the port; nothing happens when it is not open.
    std::int32_t Close();

    bool IsOpen() const { return handle_ != kNoHandle; }

    // The error code of the last operation, 0 for success.
    std::int32_t LastError() const { return lastError_.load(); }

  private:
    static constexpr std::intptr_t kNoHandle = -1;
    std::int32_t Result(std::int32_t code) {
        lastError_.store(code);
        return code;
    }

    std::intptr_t handle_ = kNoHandle; // HANDLE on Windows, file descriptor on the host
    std::uint32_t readInterval_ = 0;   // host: the read time-outs as set
    std::uint32_t readMultiplier_ = 0;
    std::uint32_t readConstant_ = 0;
    // The reader and the writer thread use one port at once, so the last result is atomic.
    std::atomic<std::int32_t> lastError_{0};
};

// Windows error codes the kit reports, for callers and tests.
constexpr std::int32_t kSerialOk = 0;
constexpr std::int32_t kSerialNotFound = 2;
constexpr std::int32_t kSerialAccessDenied = 5;
constexpr std::int32_t kSerialInvalidHandle = 6;
constexpr std::int32_t kSerialGenFailure = 31;
constexpr std::int32_t kSerialInvalidParameter = 87;
constexpr std::int32_t kSerialAlreadyOpen = 1247;
