// The system's integer rule for INI values: blanks, one sign, leading digits, saturation.
#include "profile.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Digits stop at the first non-digit, so "1.9" gives 1 and "0x10" gives the leading 0.
// Out-of-range text saturates instead of wrapping: "2147483648" gives INT_MAX and "-2147483649"
// gives INT_MIN.
TEST(ProfileParseInt, TakesLeadingDigitsAfterBlanksAndOneSign) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"250", 250},
        {"-250", -250},
        {"+7", 7},
        {"  \t 42", 42},
        {"12abc", 12},
        {"007", 7},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+-5", 0},
        {"--5", 0},
        {"- 5", 0},
        {"5 6", 5},
        {"1.9", 1},
        {"0x10", 0},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileParseInt(c.text), c.expected) << '"' << c.text << '"';
    // A null pointer reads as empty text and gives 0.
    EXPECT_EQ(ProfileParseInt(nullptr), 0);
}

} // namespace
