// KSV2_COM_Test.dll under Wine: loaded by its plain name as a hub loads it, started with a
// COM.ini in a scratch working directory, and driven through the same table of cases as on
// the host.
#include "com_test_cases.h"
#include "scratch_dir.h"

#include "library.h"
#include "module_abi.h"
#include "profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ComTestDll : public ::testing::Test {
  protected:
    void SetUp() override {
        library_ = LibraryLoad("KSV2_COM_Test.dll");
        ASSERT_NE(library_, nullptr);
        init_ = reinterpret_cast<InitFpCmdEntry>(LibraryFindSymbol(library_, kInitFpCmdName));
        fpCmd_ = reinterpret_cast<FpCmdEntry>(LibraryFindSymbol(library_, kFpCmdName));
        ASSERT_TRUE(init_ && fpCmd_);
        ASSERT_NE(LibraryFindSymbol(library_, kCloseFpCmdName), nullptr);
        ASSERT_NE(LibraryFindSymbol(library_, kProcFpCmdName), nullptr);
    }
    void TearDown() override {
        if (library_)
            LibraryFree(library_);
    }

    std::string Reply(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        fpCmd_(&record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }

    ScratchDir dir_;
    LibraryHandle library_ = nullptr;
    InitFpCmdEntry init_ = nullptr;
    FpCmdEntry fpCmd_ = nullptr;
};

TEST_F(ComTestDll, AnswersNothingBeforeItsStartThenEveryButtonWithItsPattern) {
    EXPECT_EQ(Reply("COM1ON"), "");
    EXPECT_EQ(Reply("APLHDG"), "");

    ASSERT_TRUE(ProfileWriteText("COM", "LastSelection", "1", ".\\COM.ini"));
    ASSERT_TRUE(init_("", "", 0, false)); // no simulator needed
    for (const ComTestCase& c : kComTestCases)
        EXPECT_EQ(Reply(c.record), c.reply) << "record \"" << c.record << "\"";
}

} // namespace
