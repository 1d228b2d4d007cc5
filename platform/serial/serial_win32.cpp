// Windows backend of CSerial: a COM device opened with CreateFile, not overlapped.
#include "serial.h"

#include <windows.h>

namespace {
// handle_ holds the HANDLE as an integer; this converts it back for the API calls.
HANDLE AsHandle(std::intptr_t h) {
    return reinterpret_cast<HANDLE>(h);
}
// The system's code is passed through unchanged, as serial.h allows for this backend.
std::int32_t LastWindowsError() {
    return static_cast<std::int32_t>(GetLastError());
}
} // namespace

CSerial::~CSerial() {
    Close();
}

std::int32_t CSerial::Open(const char* device, std::uint32_t inQueue, std::uint32_t outQueue,
                           bool overlapped) {
    if (IsOpen())
        return Result(kSerialAlreadyOpen);
    // Share mode 0: nobody else may open the port while we hold it.
    HANDLE h = CreateFileA(device, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           overlapped ? FILE_FLAG_OVERLAPPED : 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return Result(LastWindowsError());
    // With both sizes 0 the driver's queue sizes are kept; if SetupComm fails the handle is closed
    // rather than kept.
    if (inQueue || outQueue) {
        if (!SetupComm(h, inQueue, outQueue)) {
            std::int32_t e = LastWindowsError();
            CloseHandle(h);
            return Result(e);
        }
    }
    // The port's default configuration, as the system keeps it for this port.
    COMMCONFIG config{};
    config.dwSize = sizeof config;
    DWORD size = sizeof config;
    // GetDefaultCommConfigA takes a bare name, so a leading backslash skips four characters:
    // "\\.\COM3" becomes "COM3"; when it fails the port keeps its current state.
    if (GetDefaultCommConfigA(device + (device[0] == '\\' ? 4 : 0), &config, &size))
        SetCommState(h, &config.dcb);
    // Stored only after every step above succeeded.
    handle_ = reinterpret_cast<std::intptr_t>(h);
    return Result(kSerialOk);
}

std::int32_t CSerial::SetLineFormat(std::uint32_t baud, std::uint8_t dataBits, Parity parity,
                                    StopBits stopBits) {
    if (!IsOpen())
        return Result(ERROR_INVALID_HANDLE);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    // Reading the current state first keeps every other field, such as flow control, as it was.
    if (!GetCommState(AsHandle(handle_), &dcb))
        return Result(LastWindowsError());
    dcb.BaudRate = baud;
    dcb.ByteSize = dataBits;
    // The Parity and StopBits numbers match the system's, so they are copied directly; a value the
    // port cannot take is refused by SetCommState with the system's code.
    dcb.Parity = static_cast<BYTE>(parity);
    dcb.StopBits = static_cast<BYTE>(stopBits);
    if (!SetCommState(AsHandle(handle_), &dcb))
        return Result(LastWindowsError());
    return Result(kSerialOk);
}

std::int32_t CSerial::SetEventMask(std::uint32_t mask) {
    if (!IsOpen())
        return Result(ERROR_INVALID_HANDLE);
    if (!SetCommMask(AsHandle(handle_), mask))
        return Result(LastWindowsError());
    return Result(kSerialOk);
}

std::int32_t CSerial::SetReadTimeouts(std::uint32_t intervalMs, std::uint32_t totalMultiplierMs,
                                      std::uint32_t totalConstantMs) {
    if (!IsOpen())
        return Result(ERROR_INVALID_HANDLE);
    COMMTIMEOUTS timeouts{};
    // Reading the current time-outs first keeps the write time-outs as they were.
    if (!GetCommTimeouts(AsHandle(handle_), &timeouts))
        return Result(LastWindowsError());
    timeouts.ReadIntervalTimeout = intervalMs;
    timeouts.ReadTotalTimeoutMultiplier = totalMultiplierMs;
    timeouts.ReadTotalTimeoutConstant = totalConstantMs;
    if (!SetCommTimeouts(AsHandle(handle_), &timeouts))
        return Result(LastWindowsError());
    return Result(kSerialOk);
}

std::int32_t CSerial::Read(void* buffer, std::uint32_t count, std::uint32_t* got) {
    if (got)
        *got = 0;
    if (!IsOpen())
        return Result(ERROR_INVALID_HANDLE);
    DWORD n = 0;
    // Not overlapped, so the call waits as the read time-outs allow; a time-out still returns
    // success, with fewer bytes or none in n.
    if (!ReadFile(AsHandle(handle_), buffer, count, &n, nullptr))
        return Result(LastWindowsError());
    if (got)
        *got = n;
    return Result(kSerialOk);
}

std::int32_t CSerial::Write(const void* buffer, std::uint32_t count, std::uint32_t* written) {
    if (written)
        *written = 0;
    if (!IsOpen())
        return Result(ERROR_INVALID_HANDLE);
    DWORD n = 0;
    if (!WriteFile(AsHandle(handle_), buffer, count, &n, nullptr))
        return Result(LastWindowsError());
    if (written)
        *written = n;
    return Result(kSerialOk);
}

std::int32_t CSerial::Close() {
    if (!IsOpen())
        return Result(kSerialOk);
    HANDLE h = AsHandle(handle_);
    // Cleared before CloseHandle, so even when closing fails the object counts as closed.
    handle_ = kNoHandle;
    if (!CloseHandle(h))
        return Result(LastWindowsError());
    return Result(kSerialOk);
}
