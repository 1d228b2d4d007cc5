// The simulator stand-in's command language: what each line means, and the lines refused.
#include "standin_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Parsing failure is recorded as a test failure with its error text; the command is returned
// either way.
StandinCommand Parsed(const std::string& line) {
    StandinCommand c;
    std::string error;
    EXPECT_TRUE(StandinParse(line, &c, &error)) << line << ": " << error;
    return c;
}

TEST(StandinCommandTest, OffsetCommands) {
    // 0x marks a hex number; without it the number is decimal.
    StandinCommand c = Parsed("set 0x0BE8 4 16383");
    EXPECT_EQ(c.verb, StandinVerb::Set);
    EXPECT_EQ(c.offset, 0x0BE8u);
    EXPECT_EQ(c.size, 4u);
    EXPECT_EQ(c.value, 16383u);

    // Negative values are accepted; only the low 16 bits are checked, as a two-byte set stores
    // them.
    c = Parsed("set 3304 2 -1");
    EXPECT_EQ(c.offset, 3304u); // decimal
    EXPECT_EQ(c.value & 0xFFFF, 0xFFFFu);

    // Leading and trailing spaces and tabs are ignored; bytes are hex digit pairs, lowercase
    // accepted.
    c = Parsed("  setbytes 0x3D00 4b53\t");
    EXPECT_EQ(c.verb, StandinVerb::SetBytes);
    EXPECT_EQ(c.bytes, (std::vector<unsigned char>{0x4B, 0x53}));

    c = Parsed("get 0x3304 4");
    EXPECT_EQ(c.verb, StandinVerb::Get);
    EXPECT_EQ(c.size, 4u);
    // 0xFFFF is accepted as an offset and 256 is the largest getbytes size, since 257 is refused.
    c = Parsed("getbytes 0xFFFF 256");
    EXPECT_EQ(c.verb, StandinVerb::GetBytes);
    EXPECT_EQ(c.size, 256u);
}

TEST(StandinCommandTest, WindowCommandsWithQuotedCaptions) {
    // Width and height with no x and y leave hasPosition false.
    StandinCommand c = Parsed("float \"Overhead\" 800 600");
    EXPECT_EQ(c.verb, StandinVerb::Float);
    EXPECT_EQ(c.caption, "Overhead");
    EXPECT_EQ(c.width, 800);
    EXPECT_EQ(c.height, 600);
    EXPECT_FALSE(c.hasPosition);

    // Positions may be negative.
    c = Parsed("child \"Radio Stack\" 400 300 -5 20");
    EXPECT_EQ(c.verb, StandinVerb::Child);
    EXPECT_EQ(c.caption, "Radio Stack");
    EXPECT_TRUE(c.hasPosition);
    EXPECT_EQ(c.x, -5);
    EXPECT_EQ(c.y, 20);

    // Inside a caption a backslash escapes a quote or another backslash; StandinQuote produces the
    // same escaped form again.
    c = Parsed(R"(resize "say \"hi\" \\ there" 1000 600)");
    EXPECT_EQ(c.verb, StandinVerb::Resize);
    EXPECT_EQ(c.caption, "say \"hi\" \\ there");
    EXPECT_EQ(StandinQuote(c.caption), R"("say \"hi\" \\ there")");

    // An empty quoted caption is a valid caption.
    EXPECT_EQ(Parsed("close \"\"").caption, "");
    EXPECT_EQ(Parsed("front \"AP/C\"").verb, StandinVerb::Front);
}

TEST(StandinCommandTest, OtherCommands) {
    // An empty line parses as a command with verb None, not as an error.
    EXPECT_EQ(Parsed("").verb, StandinVerb::None);
    EXPECT_EQ(Parsed("list").verb, StandinVerb::List);
    EXPECT_EQ(Parsed("quit").verb, StandinVerb::Quit);
    StandinCommand c = Parsed("server off");
    EXPECT_EQ(c.verb, StandinVerb::Server);
    EXPECT_FALSE(c.on);
    c = Parsed("log moves on");
    EXPECT_EQ(c.what, "moves");
    EXPECT_TRUE(c.on);
    // Echo keeps everything after "echo " verbatim, including the extra leading space and the
    // quotes.
    c = Parsed("echo  step 2 \"done\"");
    EXPECT_EQ(c.verb, StandinVerb::Echo);
    EXPECT_EQ(c.text, " step 2 \"done\"");
}

TEST(StandinCommandTest, MalformedLinesAreRefused) {
    const char* lines[] = {
        "jump",                              // unknown
        "set 0x0BE8 3 1",                    // size 3
        "set 0x10000 4 1",                   // offset past the space
        "set 0x0BE8 4",                      // no value
        "set 0x0BE8 4 0xZZ",                 // not a number
        "set 0x0BE8 4 99999999999999999999", // too large
        "get 0x0BE8 9",                      // more than 8 bytes
        "getbytes 0 257",
        "setbytes 0 ABC",                // odd number of digits
        "child Overhead 800 600",        // caption without quotes
        "child \"Overhead 800 600",      // quote not closed
        "child \"Over\"head 800 600",    // text glued to the quote
        "float \"Overhead\" 0 600",      // empty client area
        "float \"Overhead\" 800",        // no height
        "float \"Overhead\" 800 600 10", // x without y
        "resize \"Overhead\" 800 600 1", // extra word
        "server maybe",
        "log windows on",
        "quit now",
    };
    // A fresh command and error string for each line, so an error left from an earlier line cannot
    // satisfy the check.
    for (const char* line : lines) {
        StandinCommand c;
        std::string error;
        EXPECT_FALSE(StandinParse(line, &c, &error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(StandinCommandTest, HexIsBoundedAndMarked) {
    const unsigned char bytes[4] = {0xFF, 0x3F, 0x00, 0x0A};
    EXPECT_EQ(StandinHex(bytes, 4, 32), "FF3F000A");
    // The third argument is the most bytes shown; with 2, the rest are replaced by "...".
    EXPECT_EQ(StandinHex(bytes, 4, 2), "FF3F...");
}

} // namespace
