// The Ombrel MCP, EFIS and user-control handlers, driven through FP_CMD's dispatch.
#include "ombrel_fixture.h"

namespace {

using OmbrelApTest = OmbrelFixture;

// An unknown autopilot message is answered with nothing.
TEST_F(OmbrelApTest, AutopilotMessagesAreNotAnswered) {
    EXPECT_EQ(Handle("APLXYZ"), "");
}

} // namespace
