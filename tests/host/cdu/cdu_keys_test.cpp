// The CDU key matrix linked into the test, with the module started (cdu_fixture.h).
#include "cdu_fixture.h"

namespace {

TEST_F(CduFixture, StartsReady) {
    EXPECT_TRUE(ModuleInitialised);
}

} // namespace
