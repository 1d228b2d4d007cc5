// The request block of the FSUIPC convention, byte for byte: what a client lays down, where
// the block is full, and how a server serves good, partly outside and damaged blocks.
#include "fsuipc_wire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads a little-endian 32-bit word byte by byte, so it works at unaligned offsets such as 35.
std::uint32_t At32(const std::vector<unsigned char>& b, std::uint32_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Writes a little-endian 32-bit word; used to forge ids and sizes in damaged blocks.
void Put32(std::vector<unsigned char>& b, std::uint32_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

class FsuipcWireTest : public ::testing::Test {
  protected:
    // Filled with 0xEE rather than zero, so fields the append functions zero are visibly zeroed.
    std::vector<unsigned char> block_ = std::vector<unsigned char>(kFsuipcBlockSize, 0xEE);
    std::vector<unsigned char> space_ = std::vector<unsigned char>(kFsuipcOffsetSpaceSize, 0);
    // Running fill count of block_, advanced by each append and read by FsuipcWireEnd.
    std::uint32_t used_ = 0;
};

TEST_F(FsuipcWireTest, RequestsAreLaidOneAfterAnotherWithFixedHeaders) {
    const unsigned char data[3] = {0x11, 0x22, 0x33};
    // A read request takes a 16-byte header (id, offset, size, client field) followed by its room;
    // the returned value 16 is where that room starts.
    const std::uint32_t room = FsuipcWireAppendRead(block_.data(), &used_, 0x3304, 4, 7);
    // The read took 16 header bytes plus 4 bytes of room, so this write's header starts at 20 and
    // its data at 20+12 = 32.
    ASSERT_TRUE(FsuipcWireAppendWrite(block_.data(), &used_, 0x0BE8, 3, data));
    FsuipcWireEnd(block_.data(), used_);

    EXPECT_EQ(room, 16u);
    EXPECT_EQ(At32(block_, 0), 1u); // read: id, offset, size, the client's field, room
    EXPECT_EQ(At32(block_, 4), 0x3304u);
    EXPECT_EQ(At32(block_, 8), 4u);
    EXPECT_EQ(At32(block_, 12), 7u);
    EXPECT_EQ(At32(block_, 16), 0u); // the room starts zeroed
    EXPECT_EQ(At32(block_, 20), 2u); // write: id, offset, size, data
    EXPECT_EQ(At32(block_, 24), 0x0BE8u);
    EXPECT_EQ(At32(block_, 28), 3u);
    EXPECT_EQ(block_[32], 0x11);
    EXPECT_EQ(block_[34], 0x33);
    // 20 bytes for the read, 12 for the write header and 3 data bytes give 35.
    EXPECT_EQ(used_, 35u);
    // The end mark goes at used_ without advancing it.
    EXPECT_EQ(At32(block_, 35), 0u); // the end mark
}

// A request fits when it and the end mark behind it fit in 32768 bytes.
TEST_F(FsuipcWireTest, BlockIsFullWhenTheEndMarkWouldNotFit) {
    std::vector<unsigned char> big(kFsuipcBlockSize, 1);
    // 32768-16-4 = 32748: with the 16-byte header this fills 32764 bytes, leaving exactly the
    // 4-byte end mark.
    const std::uint32_t largestRead = kFsuipcBlockSize - 16 - 4;
    // A request that does not fit returns 0 and leaves used_ unchanged.
    EXPECT_EQ(FsuipcWireAppendRead(block_.data(), &used_, 0, largestRead + 1, 0), 0u);
    EXPECT_EQ(used_, 0u);
    EXPECT_NE(FsuipcWireAppendRead(block_.data(), &used_, 0, largestRead, 0), 0u);
    EXPECT_EQ(used_, kFsuipcBlockSize - 4);
    // With 4 bytes left, even a one-byte write (12 header bytes plus data) cannot fit.
    EXPECT_FALSE(FsuipcWireAppendWrite(block_.data(), &used_, 0, 1, big.data()));

    used_ = 0;
    // 32768-12-4 = 32752 bytes of data for a write alone in the block.
    const std::uint32_t largestWrite = kFsuipcBlockSize - 12 - 4;
    EXPECT_FALSE(FsuipcWireAppendWrite(block_.data(), &used_, 0, largestWrite + 1, big.data()));
    EXPECT_TRUE(FsuipcWireAppendWrite(block_.data(), &used_, 0, largestWrite, big.data()));
}

struct Seen {
    std::vector<std::string> lines;
};

// Callback for FsuipcWireServe: one line per access, "read" or "write", offset and size in
// decimal, then each byte; context is the Seen.
void Record(const FsuipcWireAccess& a, void* context) {
    std::string line = std::string(a.write ? "write " : "read ") + std::to_string(a.offset) + " " +
                       std::to_string(a.size) + ":";
    for (std::uint32_t i = 0; i < a.size; ++i)
        line += " " + std::to_string(a.data[i]);
    static_cast<Seen*>(context)->lines.push_back(line);
}

TEST_F(FsuipcWireTest, ServerPerformsRequestsInOrderInPlace) {
    // 0x3304..0x3307 hold 00 00 00 37, which reads back little-endian as 0x37000000.
    space_[0x3304] = 0x00;
    space_[0x3307] = 0x37;
    const unsigned char value[2] = {0xFF, 0x3F};
    const std::uint32_t before = FsuipcWireAppendRead(block_.data(), &used_, 0x0BE8, 2, 0);
    FsuipcWireAppendWrite(block_.data(), &used_, 0x0BE8, 2, value);
    const std::uint32_t after = FsuipcWireAppendRead(block_.data(), &used_, 0x0BE8, 2, 1);
    const std::uint32_t version = FsuipcWireAppendRead(block_.data(), &used_, 0x3304, 4, 2);
    FsuipcWireEnd(block_.data(), used_);

    Seen seen;
    ASSERT_TRUE(FsuipcWireServe(block_.data(), kFsuipcBlockSize, space_.data(),
                                kFsuipcOffsetSpaceSize, Record, &seen));
    // The first read is served before the write behind it, so it still sees the space's zero.
    EXPECT_EQ(block_[before], 0); // read before the write
    EXPECT_EQ(block_[after], 0xFF);
    EXPECT_EQ(block_[after + 1], 0x3F);
    EXPECT_EQ(At32(block_, version), 0x37000000u);
    EXPECT_EQ(space_[0x0BE8], 0xFF);
    // Offset 12 is the first read's client field, which was 0 and stays 0 after serving.
    EXPECT_EQ(At32(block_, 12), 0u); // the client's field untouched
    // Offsets print in decimal: 0x0BE8 is 3048 and 0x3304 is 13060; read lines show the bytes as
    // read.
    EXPECT_EQ(seen.lines,
              (std::vector<std::string>{"read 3048 2: 0 0", "write 3048 2: 255 63",
                                        "read 3048 2: 255 63", "read 13060 4: 0 0 0 55"}));
}

TEST_F(FsuipcWireTest, ServerKeepsToTheOffsetSpace) {
    std::vector<unsigned char> space(16, 0x42);
    const unsigned char data[4] = {1, 2, 3, 4};
    // Bytes 14 and 15 lie inside the 16-byte space and 16 and 17 past it.
    const std::uint32_t room = FsuipcWireAppendRead(block_.data(), &used_, 14, 4, 0);
    FsuipcWireAppendWrite(block_.data(), &used_, 15, 4, data); // only the first byte fits
    // An offset near the top of the 32-bit range; the block is still served and reported as good.
    FsuipcWireAppendWrite(block_.data(), &used_, 0xFFFFFFF0u, 4, data);
    FsuipcWireEnd(block_.data(), used_);

    ASSERT_TRUE(
        FsuipcWireServe(block_.data(), kFsuipcBlockSize, space.data(), 16, nullptr, nullptr));
    EXPECT_EQ(At32(block_, room), 0x00004242u); // zeros past the end
    EXPECT_EQ(space[15], 1);
    // The partial write starts at 15 and the read at 14 changes nothing, so byte 14 keeps its
    // 0x42.
    EXPECT_EQ(space[14], 0x42);
}

TEST_F(FsuipcWireTest, ServerRejectsDamagedBlocks) {
    // An unknown id after a good request: the good one is served, the block refused.
    const unsigned char data[1] = {9};
    FsuipcWireAppendWrite(block_.data(), &used_, 5, 1, data);
    // Id 3 goes where the end mark would be.
    Put32(block_, used_, 3);
    EXPECT_FALSE(FsuipcWireServe(block_.data(), kFsuipcBlockSize, space_.data(),
                                 kFsuipcOffsetSpaceSize, nullptr, nullptr));
    // Requests ahead of the bad id are already served when the block is refused.
    EXPECT_EQ(space_[5], 9);

    // A size that runs past the block.
    used_ = 0;
    FsuipcWireAppendRead(block_.data(), &used_, 0, 4, 0);
    // Offset 8 is the read's size field; a size of a whole block makes its room run past the end.
    Put32(block_, 8, kFsuipcBlockSize);
    EXPECT_FALSE(FsuipcWireServe(block_.data(), kFsuipcBlockSize, space_.data(),
                                 kFsuipcOffsetSpaceSize, nullptr, nullptr));

    // No end mark anywhere.
    std::vector<unsigned char> writes(kFsuipcBlockSize, 0xFF);
    // 13-byte one-byte writes fill the block; the last 8 bytes stay 0xFF, so no zero id appears
    // anywhere.
    for (std::uint32_t at = 0; at + 13 <= kFsuipcBlockSize; at += 13) {
        Put32(writes, at, kFsuipcIdWrite);
        Put32(writes, at + 4, 0);
        Put32(writes, at + 8, 1);
    }
    EXPECT_FALSE(FsuipcWireServe(writes.data(), kFsuipcBlockSize, space_.data(),
                                 kFsuipcOffsetSpaceSize, nullptr, nullptr));
}

TEST(FsuipcWireNameTest, NameIsUniquePerProcessAndAttemptAndBounded) {
    char a[kFsuipcNameSize], b[kFsuipcNameSize], c[kFsuipcNameSize];
    // Arguments are a process number and an attempt number; a change in either must change the
    // name.
    FsuipcWireFormatName(a, sizeof a, 0x1234, 1);
    FsuipcWireFormatName(b, sizeof b, 0x1234, 2);
    FsuipcWireFormatName(c, sizeof c, 0x1235, 1);
    EXPECT_EQ(std::string(a).rfind("FsasmLib:IPC:", 0), 0u) << a;
    EXPECT_STRNE(a, b);
    EXPECT_STRNE(a, c);
    char tiny[8];
    // Even with both numbers at their maximum, the name is cut to 7 characters plus the
    // terminator.
    FsuipcWireFormatName(tiny, sizeof tiny, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(std::strlen(tiny), 7u);
}

} // namespace
