// ProcessTest: the fixture of tests that run programs and watch what they do.
//
// Each test gets a scratch folder (the working directory of the programs it starts, where
// their output is kept as <name>.out and <name>.err), and the programs it started are
// killed after it if they still run. A failed test keeps its scratch folder and prints
// where it is. WineTest builds on it for the Windows programs.
#pragma once

#include "process.h"
#include "scratch_dir.h"
#include "waits.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

class ProcessTest : public ::testing::Test {
  protected:
    // Makes the scratch folder.
    void SetUp() override;
    // Kills what still runs; removes the scratch folder unless the test failed.
    void TearDown() override;

    ScratchDir& Scratch() { return *scratch_; }

    // Starts a program with its output in the scratch folder (logName.out/.err, a count
    // added for the second and later of one name) and, unless the launch says otherwise,
    // the scratch folder as working directory. A start that fails is a test failure, and
    // the process is not running.
    Process& StartProgram(ProcessLaunch launch, const std::string& logName);

    // Waits for the process to end; its exit code, or -1 after killing it at the deadline.
    int WaitForExitCode(Process& process, int timeoutMs = kEventTimeoutMs);

  private:
    std::unique_ptr<ScratchDir> scratch_;
    std::vector<std::unique_ptr<Process>> processes_;
    std::map<std::string, int> logCounts_;
};

} // namespace e2e
