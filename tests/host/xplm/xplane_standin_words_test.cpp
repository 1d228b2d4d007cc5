// The X-Plane stand-in's command words: splitting with quoted captions, numbers.
#include "xplane_standin_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

TEST(XplaneStandinWordsTest, SplitsAtBlanksAndUnquotesCaptions) {
    std::vector<std::string> w;
    std::string error;
    // Tabs and runs of blanks both separate words, and the quotes around a caption are dropped, so
    // "Load KeyMap" stays one word with its space.
    ASSERT_TRUE(XplaneStandinSplit("  choose \"Kestov2\"\t\"Load KeyMap\" ", &w, &error));
    EXPECT_THAT(w, ElementsAre("choose", "Kestov2", "Load KeyMap"));
    ASSERT_TRUE(XplaneStandinSplit(R"(window "a \"b\" \\c" "" 1)", &w, &error));
    EXPECT_THAT(w, ElementsAre("window", R"(a "b" \c)", "", "1"));
    ASSERT_TRUE(XplaneStandinSplit("", &w, &error));
    EXPECT_TRUE(w.empty());

    // An unclosed caption, text glued to a closing quote, and a caption whose last quote is
    // escaped all fail and must leave a message in error.
    for (const char* bad : {"front \"Overhead", "front \"Over\"head", "x \"\\\""}) {
        EXPECT_FALSE(XplaneStandinSplit(bad, &w, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(XplaneStandinWordsTest, QuotingIsTheInverseOfSplitting) {
    const std::string caption = R"(Panel "1" \ 2)";
    std::vector<std::string> w;
    std::string error;
    // Quoting a caption that holds quotes, blanks and a backslash, then splitting it again, gives
    // back the exact text.
    ASSERT_TRUE(XplaneStandinSplit("close " + XplaneStandinQuote(caption), &w, &error));
    EXPECT_THAT(w, ElementsAre("close", caption));
}

TEST(XplaneStandinWordsTest, NumbersAreWholeAndInRange) {
    struct Case {
        const char* word;
        bool ok;
        int value;
    };
    // "010" reads as ten, not octal eight, while "0x1F" reads as hex 31; 2147483648, one past the
    // int maximum, is refused.
    for (const Case& c :
         {Case{"11050", true, 11050}, Case{"-5", true, -5}, Case{"0x1F", true, 31},
          Case{"010", true, 10}, Case{"2147483647", true, 2147483647}, Case{"2147483648", false, 0},
          Case{"12a", false, 0}, Case{"", false, 0}, Case{"1.5", false, 0}}) {
        int value = 0;
        EXPECT_EQ(XplaneStandinInt(c.word, &value), c.ok) << c.word;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.word;
        }
    }
    float f = 0.0f;
    EXPECT_TRUE(XplaneStandinFloat("90.5", &f));
    EXPECT_EQ(f, 90.5f);
    EXPECT_TRUE(XplaneStandinFloat("-3", &f));
    EXPECT_EQ(f, -3.0f);
    // Not-a-number, infinity, 1e99 (beyond float range) and trailing text are all refused.
    for (const char* bad : {"", "nan", "inf", "1e99", "5x"})
        EXPECT_FALSE(XplaneStandinFloat(bad, &f)) << bad;
}

} // namespace
