// The fixture of the tests that load a built module library which talks to the simulator:
// the in-memory simulator is reset around every test as well.
#pragma once

#include "module_library_test.h"

#include "fsuipc_fake.h"

class FsuipcModuleLibraryTest : public ModuleLibraryTest {
  protected:
    void SetUp() override {
        ModuleLibraryTest::SetUp();
        FsuipcFakeReset();
    }
    void TearDown() override {
        module_.Free();
        FsuipcFakeReset();
        ModuleLibraryTest::TearDown();
    }

    // Forgets what the desktop and the simulator have logged so far.
    static void ClearLogs() {
        FakeDesktopClearLog();
        FsuipcFakeClearLog();
    }
};
