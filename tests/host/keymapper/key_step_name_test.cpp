// KeyStepName: the named keys, the pairs that the extended flag tells apart, and the
// character fallback of every other key.
#include "key_input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
    unsigned key, scan, extended;
    bool named;
    const char* name;
};

class KeyStepNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyStepNameTest, GivesTheNameOrTheCharacter) {
    const NameCase& c = GetParam();
    char name[kKeyStepNameSize];
    std::memset(name, 'x', sizeof name);
    EXPECT_EQ(KeyStepName(c.key, c.scan, c.extended, name), c.named);
    EXPECT_STREQ(name, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyStepNameTest,
    ::testing::Values(
        // named keys, whatever the flag
        NameCase{8, 0x0e, 0, true, "BACK"}, NameCase{16, 0x2a, 0, true, "SHIFT"},
        NameCase{20, 0x3a, 0, true, "CAP"}, NameCase{27, 0x01, 1, true, "ESC"},
        NameCase{32, 0x39, 0, true, "SPACE"}, NameCase{47, 0, 0, true, "HELP"},
        NameCase{96, 0x52, 0, true, "NUMPAD0"}, NameCase{103, 0x47, 0, true, "NUMPAD7"},
        NameCase{105, 0x49, 0, true, "NUMPAD9"}, NameCase{106, 0x37, 0, true, "NUMPAD*"},
        NameCase{108, 0, 0, true, "SEPARATOR"}, NameCase{111, 0x35, 1, true, "NUMPAD/"},
        NameCase{112, 0x3b, 0, true, "F1"}, NameCase{123, 0x58, 0, true, "F12"},
        NameCase{145, 0x46, 0, true, "SCROLL"}, NameCase{165, 0x38, 1, true, "RALT"},
        // only the low byte of the code counts
        NameCase{0x1010, 0x2a, 0, true, "SHIFT"},
        // the pairs: extended first, then the keypad's own key
        NameCase{13, 0x1c, 1, true, "NUMPAD_RETURN"}, NameCase{13, 0x1c, 0, true, "RETURN"},
        NameCase{33, 0x49, 1, true, "PgUp"}, NameCase{33, 0x49, 0, true, "NUMPAD_PgUp"},
        NameCase{34, 0x51, 1, true, "PgDn"}, NameCase{35, 0x4f, 0, true, "NUMPAD_END"},
        NameCase{36, 0x47, 1, true, "HOME"}, NameCase{36, 0x47, 0, true, "NUMPAD_HOME"},
        NameCase{37, 0x4b, 1, true, "LEFT"}, NameCase{38, 0x48, 0, true, "NUMPAD_UP"},
        NameCase{39, 0x4d, 1, true, "RIGHT"}, NameCase{40, 0x50, 0, true, "NUMPAD_DOWN"},
        NameCase{45, 0x52, 1, true, "INS"}, NameCase{46, 0x53, 0, true, "NUMPAD_DEL"},
        // the character fallback: the layout's first character, none without a scan code
        NameCase{0x41, 0x1e, 0, false, "a"}, NameCase{0x35, 0x06, 0, false, "5"},
        NameCase{0xBC, 0x33, 0, false, ","}, NameCase{0x41, 0, 0, false, ""},
        NameCase{0xE8, 0x10, 0, false, ""}));

} // namespace
