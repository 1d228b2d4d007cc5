// The Windows backend of CSerial on the system's COM ports.
//
// Runs in the Windows build's own tests, where only the missing-port case applies, and is
// driven by the end-to-end test, which maps a COM port of the Wine prefix to a
// pseudo-terminal with a panel emulator on its other end and names the port in
// KSV2_E2E_COM_PORT; the cases that need that port skip without it.
#include "serial.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Generous: a blocked read would hang for ever, a slow machine takes milliseconds.
constexpr auto kEventDeadline = std::chrono::seconds(20);

// The name the end-to-end harness mapped, empty when run on its own.
std::string MappedPort() {
    const char* name = std::getenv("KSV2_E2E_COM_PORT");
    return name ? name : "";
}

std::string DeviceOf(const std::string& port) {
    return "\\\\.\\" + port;
}

class MappedPortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        port_ = MappedPort();
        if (port_.empty())
            GTEST_SKIP() << "no COM port mapped (KSV2_E2E_COM_PORT unset)";
    }
    // Opens the port with the settings the hub uses.
    void OpenForLink(CSerial& serial) {
        ASSERT_EQ(serial.Open(DeviceOf(port_).c_str(), 16, 16, false), kSerialOk);
        ASSERT_EQ(serial.SetLineFormat(115200, 8, CSerial::NoParity, CSerial::OneStopBit),
                  kSerialOk);
        ASSERT_EQ(serial.SetEventMask(0x85), kSerialOk);
        ASSERT_EQ(serial.SetReadTimeouts(CSerial::ReadIntervalNoWait, 0, 0), kSerialOk);
    }
    std::string port_;
};

TEST(SerialWin32Test, MissingPortFailsWithFileNotFound) {
    // No system here has COM200: the rig's prefixes name COM1 to COM99 without a device
    // (they open nothing, but exist), and Wine gives the machine's own serial devices the
    // numbers from COM100 on.
    CSerial serial;
    EXPECT_EQ(serial.Open("\\\\.\\COM200", 16, 16, false), kSerialNotFound);
    EXPECT_EQ(serial.LastError(), kSerialNotFound);
    EXPECT_FALSE(serial.IsOpen());
}

TEST(SerialWin32Test, OperationsOnAClosedObjectFailWithInvalidHandle) {
    CSerial serial;
    unsigned char byte = 0;
    std::uint32_t count = 99;
    EXPECT_EQ(serial.Read(&byte, 1, &count), kSerialInvalidHandle);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(serial.Write(&byte, 1, &count), kSerialInvalidHandle);
    EXPECT_EQ(serial.SetLineFormat(115200, 8, CSerial::NoParity, CSerial::OneStopBit),
              kSerialInvalidHandle);
    EXPECT_EQ(serial.Close(), kSerialOk);
}

TEST_F(MappedPortTest, NonBlockingReadOnAnIdleLineReturnsNothing) {
    CSerial serial;
    OpenForLink(serial);
    // The read runs on its own thread so that a read that blocks fails the test at the
    // deadline instead of hanging it; the time it took is reported, not judged.
    auto read = std::async(std::launch::async, [&serial] {
        unsigned char buffer[8];
        std::uint32_t got = 99;
        Clock::time_point start = Clock::now();
        std::int32_t rc = serial.Read(buffer, sizeof buffer, &got);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return std::make_tuple(rc, got, ms);
    });
    ASSERT_EQ(read.wait_for(kEventDeadline), std::future_status::ready) << "the read blocked";
    auto [rc, got, ms] = read.get();
    EXPECT_EQ(rc, kSerialOk);
    EXPECT_EQ(got, 0u);
    std::printf("idle read returned after %.3f ms\n", ms);
}

TEST_F(MappedPortTest, ExchangesAFrameWithThePanel) {
    CSerial serial;
    OpenForLink(serial);
    const unsigned char connect[8] = {'C', 'M', 'D', 'C', 'O', 'N', 0, 0};
    std::uint32_t written = 0;
    ASSERT_EQ(serial.Write(connect, sizeof connect, &written), kSerialOk);
    ASSERT_EQ(written, 8u);
    // The panel answers "CMDCON" with the same frame.
    unsigned char answer[8] = {};
    std::uint32_t collected = 0;
    Clock::time_point deadline = Clock::now() + kEventDeadline;
    while (collected < sizeof answer && Clock::now() < deadline) {
        std::uint32_t got = 0;
        ASSERT_EQ(serial.Read(answer + collected, sizeof answer - collected, &got), kSerialOk);
        collected += got;
        if (got == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(collected, 8u) << "no answer from the panel";
    EXPECT_EQ(std::memcmp(answer, connect, sizeof answer), 0);
}

TEST_F(MappedPortTest, OpenOnAnOpenObjectFailsAndCloseTwiceIsHarmless) {
    CSerial serial;
    OpenForLink(serial);
    EXPECT_EQ(serial.Open(DeviceOf(port_).c_str(), 16, 16, false), kSerialAlreadyOpen);
    EXPECT_TRUE(serial.IsOpen());
    EXPECT_EQ(serial.Close(), kSerialOk);
    EXPECT_EQ(serial.Close(), kSerialOk);
    EXPECT_FALSE(serial.IsOpen());
    // The port is free again.
    CSerial again;
    EXPECT_EQ(again.Open(DeviceOf(port_).c_str(), 16, 16, false), kSerialOk);
}

// Windows refuses a second open of a held port with code 5; Wine lets it through (code 0,
// asserted by the end-to-end test, which reads the line printed here). Either way the
// answer is one of the two, the second object says so, and the first stays open. The
// refusal itself is tested on the host backend.
TEST_F(MappedPortTest, ReportsTheCodeOfASecondOpen) {
    CSerial first;
    OpenForLink(first);
    CSerial second;
    std::int32_t rc = second.Open(DeviceOf(port_).c_str(), 16, 16, false);
    std::printf("second open of a held port: code %d\n", static_cast<int>(rc));
    std::fflush(stdout);
    EXPECT_TRUE(rc == kSerialAccessDenied || rc == kSerialOk) << "code " << rc;
    EXPECT_EQ(second.LastError(), rc);
    EXPECT_EQ(second.IsOpen(), rc == kSerialOk);
    EXPECT_TRUE(first.IsOpen());
    second.Close();
}

} // namespace
