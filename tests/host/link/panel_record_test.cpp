// The 8-byte frame: zero padding out, text up to the first zero byte in.
#include "panel_record.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Builds a record with RecordSet, turns it into a frame with RecordToFrame and returns all eight
// bytes, so the trailing zero padding takes part in the comparison.
std::string FrameOf(const char* text) {
    PanelRecord r;
    RecordSet(r, text);
    unsigned char frame[8];
    RecordToFrame(r, frame);
    return std::string(reinterpret_cast<char*>(frame), 8);
}

TEST(PanelFrame, TextPaddedWithZeroBytesToEight) {
    EXPECT_EQ(FrameOf("APMAPMON"), std::string("APMAPMON", 8));
    EXPECT_EQ(FrameOf("CMDRST"), std::string("CMDRST\0\0", 8));
    // Eleven characters come out as their first eight, "TOOLONGT", with no zero byte left in the
    // frame.
    EXPECT_EQ(FrameOf("TOOLONGTEXT"), std::string("TOOLONGT", 8));
}

TEST(PanelFrame, BytesBehindTheTerminatorNeverGoOut) {
    PanelRecord r;
    // Nine bytes are copied: the literal's own terminator lands in text[8], and "XYZW" sits behind
    // the zero at text[3].
    std::memcpy(r.text, "COM\0XYZW", 9);
    unsigned char frame[8];
    RecordToFrame(r, frame);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(frame), 8), std::string("COM\0\0\0\0\0", 8));
}

TEST(PanelFrame, ReceivedFrameIsItsTextUpToTheFirstZero) {
    struct Case {
        const char* bytes;
        std::string text;
    } cases[] = {
        {"APMAPMON", "APMAPMON"},
        {"GEAUP\0\0\0", "GEAUP"},
        {"AB\0CDEFG", "AB"},
        {"\0BCDEFGH", ""},
        {"\x80\xff\x7f"
         "ABCDE",
         "\x80\xff\x7f"
         "ABCDE"},
    };
    for (const Case& c : cases) {
        PanelRecord r;
        // Filling with 'Z' first shows that RecordFromFrame writes the terminator itself, since
        // text[8] must be zero even for "APMAPMON", which has no zero byte.
        std::memset(r.text, 'Z', sizeof r.text);
        RecordFromFrame(reinterpret_cast<const unsigned char*>(c.bytes), r);
        EXPECT_EQ(std::string(r.text), c.text);
        EXPECT_EQ(r.text[8], '\0');
    }
}

} // namespace
