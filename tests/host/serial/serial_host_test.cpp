// The host backend of CSerial on pseudo-terminals: port table, error codes, exclusive
// open, line format, non-blocking reads, and a line that disappears under an open port.
#include "serial.h"
#include "serial_fake.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
// Generous: a read that blocks would block for ever; a slow machine takes milliseconds.
constexpr auto kEventDeadline = std::chrono::seconds(20);

// A pseudo-terminal whose slave side is mapped as COM7; the test holds the master side.
class SerialHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(::grantpt(master_), 0);
        ASSERT_EQ(::unlockpt(master_), 0);
        char name[128];
        ASSERT_EQ(::ptsname_r(master_, name, sizeof name), 0);
        slave_ = name;
        termios tio{};
        ASSERT_EQ(::tcgetattr(master_, &tio), 0);
        ::cfmakeraw(&tio);
        ::tcsetattr(master_, TCSANOW, &tio);
        SerialClearPortMap();
        SerialMapPort("COM7", slave_.c_str());
    }
    void TearDown() override {
        SerialClearPortMap();
        CloseMaster();
    }
    void CloseMaster() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

    // Reads from the port until count bytes have come or the deadline has passed.
    static std::string ReadPort(CSerial& port, std::size_t count) {
        std::string got;
        Clock::time_point deadline = Clock::now() + kEventDeadline;
        while (got.size() < count && Clock::now() < deadline) {
            char buffer[16];
            std::uint32_t n = 0;
            if (port.Read(buffer, sizeof buffer, &n) != kSerialOk)
                break;
            got.append(buffer, n);
            if (n == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }
    // Reads from the master until count bytes have come or the deadline has passed.
    std::string ReadMaster(std::size_t count) {
        std::string got;
        Clock::time_point deadline = Clock::now() + kEventDeadline;
        ::fcntl(master_, F_SETFL, O_NONBLOCK);
        while (got.size() < count && Clock::now() < deadline) {
            char buffer[16];
            ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, static_cast<std::size_t>(n));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }
    static void OpenForLink(CSerial& port, const char* device = "\\\\.\\COM7") {
        ASSERT_EQ(port.Open(device, 16, 16, false), kSerialOk);
        ASSERT_EQ(port.SetLineFormat(115200, 8, CSerial::NoParity, CSerial::OneStopBit), kSerialOk);
        ASSERT_EQ(port.SetEventMask(0x85), kSerialOk);
        ASSERT_EQ(port.SetReadTimeouts(CSerial::ReadIntervalNoWait, 0, 0), kSerialOk);
    }

    int master_ = -1;
    std::string slave_;
};

TEST_F(SerialHostTest, MappedPortCarriesBytesBothWays) {
    for (const char* device : {"\\\\.\\COM7", "com7"}) {
        SCOPED_TRACE(device);
        CSerial port;
        OpenForLink(port, device);
        ASSERT_EQ(::write(master_, "CMDCON\0\0", 8), 8);
        EXPECT_EQ(ReadPort(port, 8), std::string("CMDCON\0\0", 8));
        std::uint32_t written = 0;
        EXPECT_EQ(port.Write("APMAPMON", 8, &written), kSerialOk);
        EXPECT_EQ(written, 8u);
        EXPECT_EQ(ReadMaster(8), "APMAPMON");
    }
}

TEST_F(SerialHostTest, OpenFailuresGiveWindowsCodes) {
    SerialMapPort("COM8", "/dev/pts/no-such-terminal");
    const struct {
        const char* device;
        bool overlapped;
        std::int32_t code;
    } cases[] = {
        {"\\\\.\\COM42", false, kSerialNotFound}, // no entry in the table
        {"\\\\.\\COM8", false, kSerialNotFound},  // an entry whose device is missing
        {"\\\\.\\COM7", true, kSerialInvalidParameter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        CSerial port;
        EXPECT_EQ(port.Open(c.device, 16, 16, c.overlapped), c.code);
        EXPECT_EQ(port.LastError(), c.code);
        EXPECT_FALSE(port.IsOpen());
    }
}

TEST_F(SerialHostTest, APortHeldByAnotherObjectIsRefusedUntilClosed) {
    CSerial first;
    OpenForLink(first);
    CSerial second;
    EXPECT_EQ(second.Open("\\\\.\\COM7", 16, 16, false), kSerialAccessDenied);
    EXPECT_FALSE(second.IsOpen());
    // The holder is undisturbed.
    ASSERT_EQ(::write(master_, "HDG123\0\0", 8), 8);
    EXPECT_EQ(ReadPort(first, 8), std::string("HDG123\0\0", 8));
    // Closed, the port is free again.
    EXPECT_EQ(first.Close(), kSerialOk);
    EXPECT_EQ(second.Open("\\\\.\\COM7", 16, 16, false), kSerialOk);
}

TEST_F(SerialHostTest, OpenOnAnOpenObjectFailsAndKeepsThePort) {
    CSerial port;
    OpenForLink(port);
    EXPECT_EQ(port.Open("\\\\.\\COM7", 16, 16, false), kSerialAlreadyOpen);
    EXPECT_EQ(port.LastError(), kSerialAlreadyOpen);
    EXPECT_TRUE(port.IsOpen());
    std::uint32_t written = 0;
    EXPECT_EQ(port.Write("ALT350\0\0", 8, &written), kSerialOk);
    EXPECT_EQ(ReadMaster(8), std::string("ALT350\0\0", 8));
}

TEST_F(SerialHostTest, NonBlockingReadOnAnIdleLineReturnsNothing) {
    CSerial port;
    OpenForLink(port);
    // On its own thread, so that a read that blocks fails at the deadline instead of
    // hanging the test.
    auto read = std::async(std::launch::async, [&port] {
        char buffer[8];
        std::uint32_t got = 99;
        std::int32_t rc = port.Read(buffer, sizeof buffer, &got);
        return std::make_pair(rc, got);
    });
    ASSERT_EQ(read.wait_for(kEventDeadline), std::future_status::ready) << "the read blocked";
    auto [rc, got] = read.get();
    EXPECT_EQ(rc, kSerialOk);
    EXPECT_EQ(got, 0u);
}

TEST_F(SerialHostTest, LineFormatReachesTheTerminalSettings) {
    // A pseudo-terminal always keeps 8 data bits and no parity, so speed and stop bits
    // are what can be seen changing; the link's own format comes last.
    const struct {
        std::uint32_t baud;
        CSerial::StopBits stopBits;
        speed_t speed;
        bool twoStopBits;
    } cases[] = {
        {9600, CSerial::TwoStopBits, B9600, true},
        {115200, CSerial::OneStopBit, B115200, false},
    };
    CSerial port;
    ASSERT_EQ(port.Open("\\\\.\\COM7", 16, 16, false), kSerialOk);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baud);
        ASSERT_EQ(port.SetLineFormat(c.baud, 8, CSerial::NoParity, c.stopBits), kSerialOk);
        termios tio{};
        ASSERT_EQ(::tcgetattr(master_, &tio), 0); // the master reports the line's settings
        EXPECT_EQ(::cfgetospeed(&tio), c.speed);
        EXPECT_EQ(::cfgetispeed(&tio), c.speed);
        EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_FALSE(tio.c_cflag & PARENB);
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_FALSE(tio.c_cflag & CRTSCTS);
    }
    // Settings the line cannot take are refused and leave it as it was.
    EXPECT_EQ(port.SetLineFormat(12345, 8, CSerial::NoParity, CSerial::OneStopBit),
              kSerialInvalidParameter);
    EXPECT_EQ(port.SetLineFormat(115200, 9, CSerial::NoParity, CSerial::OneStopBit),
              kSerialInvalidParameter);
    EXPECT_EQ(port.SetLineFormat(115200, 8, CSerial::NoParity, CSerial::OneAndHalfStopBits),
              kSerialInvalidParameter);
    termios tio{};
    ASSERT_EQ(::tcgetattr(master_, &tio), 0);
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B115200));
}

TEST_F(SerialHostTest, LineGoneUnderAnOpenPortGivesNothingAndNoCrash) {
    CSerial port;
    OpenForLink(port);
    CloseMaster();
    char buffer[8];
    std::uint32_t got = 99;
    std::int32_t rc = port.Read(buffer, sizeof buffer, &got);
    EXPECT_TRUE(rc != kSerialOk || got == 0) << "rc " << rc << ", got " << got;
    std::uint32_t written = 0;
    port.Write("CMDRST\0\0", 8, &written); // whatever it reports, it returns
    EXPECT_EQ(port.Close(), kSerialOk);
    EXPECT_FALSE(port.IsOpen());
}

TEST_F(SerialHostTest, CloseTwiceIsHarmlessAndAClosedObjectRefusesWork) {
    CSerial port;
    OpenForLink(port);
    EXPECT_EQ(port.Close(), kSerialOk);
    EXPECT_EQ(port.Close(), kSerialOk);
    EXPECT_FALSE(port.IsOpen());
    char buffer[8];
    std::uint32_t count = 99;
    EXPECT_EQ(port.Read(buffer, sizeof buffer, &count), kSerialInvalidHandle);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(port.Write("CMDRST", 6, &count), kSerialInvalidHandle);
    EXPECT_EQ(port.SetReadTimeouts(CSerial::ReadIntervalNoWait, 0, 0), kSerialInvalidHandle);
    // And the port can be opened again.
    EXPECT_EQ(port.Open("\\\\.\\COM7", 16, 16, false), kSerialOk);
}

} // namespace
