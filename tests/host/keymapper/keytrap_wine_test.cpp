// KeytrapDll.dll's own Windows tests, run under Wine with a display (the session's Xvfb):
// they skip without one.
#include "wine_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KeytrapWine : public e2e::WineTest {};

TEST_F(KeytrapWine, HooksReportKeysAndClicksWithADisplay) {
    e2e::Process& tests = StartWindows("keytrap_dll_win32_tests.exe", {});
    EXPECT_EQ(WaitForExitCode(tests), 0) << tests.Output();
    EXPECT_NE(tests.Output().find("[  PASSED  ]"), std::string::npos) << tests.Output();
    EXPECT_EQ(tests.Output().find("SKIPPED"), std::string::npos) << tests.Output();
}

} // namespace
