// Host backend of CSerial: POSIX termios on a device path (a pseudo-terminal in tests).
//
// Port names reach device paths through the table of serial_fake.h. Exclusive access is
// TIOCEXCL plus an advisory lock, since TIOCEXCL alone does not stop a privileged process.
#include "serial.h"
#include "serial_fake.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Guards the port map for SerialMapPort, SerialClearPortMap and LookUpPort, which test threads and
// opening ports may call at once.
std::mutex portMapLock;
// Created on first use; keys are upper-case port names such as "COM3", values are device paths.
std::map<std::string, std::string>& PortMap() {
    static std::map<std::string, std::string> map;
    return map;
}

// Only ASCII letters change, so "com3" and "COM3" reach one entry.
std::string UpperCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// "\\.\COM3" and "COM3" both name the port "COM3".
std::string PortNameOf(const char* device) {
    std::string name = device ? device : "";
    // Drops the four-character prefix backslash, backslash, dot, backslash: "\\.\com3" becomes
    // "com3", then "COM3".
    if (name.rfind("\\\\.\\", 0) == 0)
        name = name.substr(4);
    return UpperCase(name);
}

// The path is copied out under the lock, so the caller opens it after the lock is released; an
// unmapped name gives false, which Open reports as error 2.
bool LookUpPort(const char* device, std::string* path) {
    std::lock_guard<std::mutex> guard(portMapLock);
    auto it = PortMap().find(PortNameOf(device));
    if (it == PortMap().end())
        return false;
    *path = it->second;
    return true;
}

// Folds errno into the codes serial.h promises: for example EBUSY gives 5, and any errno not
// listed gives 31.
std::int32_t ErrorFromErrno(int e) {
    switch (e) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
        return kSerialNotFound;
    case EBUSY:
    case EACCES:
    case EPERM:
    case EWOULDBLOCK:
        return kSerialAccessDenied;
    case EBADF:
        return kSerialInvalidHandle;
    case EINVAL:
        return kSerialInvalidParameter;
    default:
        return kSerialGenFailure;
    }
}

// Only these rates are accepted; any other, such as 14400, makes SetLineFormat return 87.
bool BaudConstant(std::uint32_t baud, speed_t* out) {
    static const struct {
        std::uint32_t baud;
        speed_t constant;
    } table[] = {{1200, B1200},     {2400, B2400},     {4800, B4800},    {9600, B9600},
                 {19200, B19200},   {38400, B38400},   {57600, B57600},  {115200, B115200},
                 {230400, B230400}, {460800, B460800}, {921600, B921600}};
    for (const auto& row : table)
        if (row.baud == baud) {
            *out = row.constant;
            return true;
        }
    return false;
}

} // namespace

void SerialMapPort(const char* portName, const char* devicePath) {
    std::lock_guard<std::mutex> guard(portMapLock);
    std::string key = PortNameOf(portName);
    if (devicePath == nullptr || *devicePath == '\0')
        PortMap().erase(key);
    else
        PortMap()[key] = devicePath;
}

void SerialClearPortMap() {
    std::lock_guard<std::mutex> guard(portMapLock);
    PortMap().clear();
}

CSerial::~CSerial() {
    Close();
}

// The queue sizes are ignored here; the pseudo-terminal's buffers stay as they are.
std::int32_t CSerial::Open(const char* device, std::uint32_t, std::uint32_t, bool overlapped) {
    if (IsOpen())
        return Result(kSerialAlreadyOpen);
    if (overlapped)
        return Result(kSerialInvalidParameter);
    std::string path;
    if (!LookUpPort(device, &path))
        return Result(kSerialNotFound);

    // O_NONBLOCK keeps every later read and write from blocking, O_NOCTTY keeps the device from
    // becoming the controlling terminal, and O_CLOEXEC keeps it out of child processes.
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Result(ErrorFromErrno(errno));
    // A lock already held fails with EWOULDBLOCK, reported as EBUSY and so error 5; on any failure
    // the descriptor is closed and handle_ stays kNoHandle.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        int e = errno;
        ::close(fd);
        return Result(ErrorFromErrno(e == EWOULDBLOCK ? EBUSY : e));
    }
    // The port's default configuration: raw bytes, no echo, no flow control, 9600 8N1
    // until the caller sets the line format.
    termios tio{};
    // Fails on a device that is not a terminal; the descriptor is closed before returning.
    if (::tcgetattr(fd, &tio) != 0) {
        int e = errno;
        ::close(fd);
        return Result(ErrorFromErrno(e));
    }
    ::cfmakeraw(&tio);
    // CLOCAL ignores the modem lines and CREAD enables the receiver.
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // With VMIN and VTIME 0 the driver never waits; Read's own poll does any waiting.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &tio);

    // The handle is stored only once everything above worked; zeroed time-outs make Read wait
    // without limit until SetReadTimeouts changes them.
    handle_ = fd;
    readInterval_ = readMultiplier_ = readConstant_ = 0;
    return Result(kSerialOk);
}

std::int32_t CSerial::SetLineFormat(std::uint32_t baud, std::uint8_t dataBits, Parity parity,
                                    StopBits stopBits) {
    if (!IsOpen())
        return Result(kSerialInvalidHandle);
    speed_t speed;
    // One and a half stop bits has no termios setting, so it is refused with 87.
    if (!BaudConstant(baud, &speed) || dataBits < 5 || dataBits > 8 ||
        stopBits == OneAndHalfStopBits)
        return Result(kSerialInvalidParameter);
    int fd = static_cast<int>(handle_);
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return Result(ErrorFromErrno(errno));
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    static const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    // Indexed by dataBits - 5, which the check above keeps in 0..3: 7 data bits picks CS7.
    tio.c_cflag = (tio.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | sizes[dataBits - 5];
    // Parity and stop bits are cleared first so an earlier setting does not survive.
    tio.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CSTOPB);
    if (parity == OddParity)
        tio.c_cflag |= PARENB | PARODD;
    else if (parity == EvenParity)
        tio.c_cflag |= PARENB;
    if (stopBits == TwoStopBits)
        tio.c_cflag |= CSTOPB;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        return Result(ErrorFromErrno(errno));
    return Result(kSerialOk);
}

std::int32_t CSerial::SetEventMask(std::uint32_t) {
    // No event is ever waited for; the mask is accepted for an open port.
    return Result(IsOpen() ? kSerialOk : kSerialInvalidHandle);
}

// The values are only stored; Read turns them into a poll time-out.
std::int32_t CSerial::SetReadTimeouts(std::uint32_t intervalMs, std::uint32_t totalMultiplierMs,
                                      std::uint32_t totalConstantMs) {
    if (!IsOpen())
        return Result(kSerialInvalidHandle);
    readInterval_ = intervalMs;
    readMultiplier_ = totalMultiplierMs;
    readConstant_ = totalConstantMs;
    return Result(kSerialOk);
}

std::int32_t CSerial::Read(void* buffer, std::uint32_t count, std::uint32_t* got) {
    if (got)
        *got = 0;
    if (!IsOpen())
        return Result(kSerialInvalidHandle);
    if (count == 0)
        return Result(kSerialOk);
    int fd = static_cast<int>(handle_);
    // The no-wait case skips the poll: the non-blocking read returns at once with what has
    // arrived.
    bool noWait = readInterval_ == ReadIntervalNoWait && readMultiplier_ == 0 && readConstant_ == 0;
    if (!noWait) {
        // Other time-outs: wait up to the total time-out for the first bytes (all zero
        // waits without limit, as Windows does).
        std::uint64_t total = std::uint64_t(readMultiplier_) * count + readConstant_;
        int waitMs = total == 0 ? -1 : static_cast<int>(total > 0x7FFFFFFF ? 0x7FFFFFFF : total);
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, waitMs);
    }
    // The read takes what has arrived, which may be fewer than count bytes.
    ssize_t n = ::read(fd, buffer, count);
    if (n < 0) {
        // No data yet counts as success with *got 0, as a Windows read that times out does.
        if (errno == EAGAIN || errno == EINTR)
            return Result(kSerialOk);
        return Result(ErrorFromErrno(errno));
    }
    if (got)
        *got = static_cast<std::uint32_t>(n);
    return Result(kSerialOk);
}

std::int32_t CSerial::Write(const void* buffer, std::uint32_t count, std::uint32_t* written) {
    if (written)
        *written = 0;
    if (!IsOpen())
        return Result(kSerialInvalidHandle);
    // The descriptor is non-blocking, so the write may accept fewer than count bytes, or none when
    // the output is full; *written tells the caller how many.
    ssize_t n = ::write(static_cast<int>(handle_), buffer, count);
    if (n < 0) {
        if (errno == EAGAIN || errno == EINTR)
            return Result(kSerialOk);
        return Result(ErrorFromErrno(errno));
    }
    if (written)
        *written = static_cast<std::uint32_t>(n);
    return Result(kSerialOk);
}

std::int32_t CSerial::Close() {
    if (!IsOpen())
        return Result(kSerialOk);
    int fd = static_cast<int>(handle_);
    // handle_ is cleared before the calls below, whose results are ignored, so a closed object
    // always reads as not open and can open again.
    handle_ = kNoHandle;
    ::ioctl(fd, TIOCNXCL);
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return Result(kSerialOk);
}
