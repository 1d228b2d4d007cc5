// KSV2_COM_Test.dll under Wine: loaded by its plain name as a hub loads it, started with a
// COM.ini in a scratch working directory, and driven through the same table of cases as on
// the host.
#include "com_test_cases.h"
#include "scratch_dir.h"

#include "loaded_module.h"
#include "profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ComTestDll : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(module_.Load("KSV2_COM_Test.dll")); }

    std::string Reply(const char* text) { return module_.Reply(text); }

    ScratchDir dir_;
    LoadedModule module_;
};

TEST_F(ComTestDll, AnswersNothingBeforeItsStartThenEveryButtonWithItsPattern) {
    EXPECT_EQ(Reply("COM1ON"), "");
    EXPECT_EQ(Reply("APLHDG"), "");

    ASSERT_TRUE(ProfileWriteText("COM", "LastSelection", "1", ".\\COM.ini"));
    ASSERT_TRUE(module_.init("", "", 0, false)); // no simulator needed
    for (const ComTestCase& c : kComTestCases)
        EXPECT_EQ(Reply(c.record), c.reply) << "record \"" << c.record << "\"";
}

} // namespace
