// The ProcessTest fixture: scratch folder, started programs, clean-up.
#include "process_test.h"

#include <cstdio>

namespace e2e {

// The folder is made with the prefix "ksv2-e2e"; an empty path means it could not be made, and the
// fatal assertion stops the test before any program starts.
void ProcessTest::SetUp() {
    scratch_ = std::make_unique<ScratchDir>("ksv2-e2e", ScratchDir::kStay);
    ASSERT_FALSE(scratch_->Path().empty()) << "cannot make a scratch folder";
}

void ProcessTest::TearDown() {
    // Kill returns at once for a process that has ended or never started, so every process in the
    // list can be passed here.
    for (auto& process : processes_)
        process->Kill();
    processes_.clear();
    // Only a failed test keeps its folder; otherwise the reset below removes it.
    if (scratch_ && HasFailure()) {
        scratch_->Keep();
        std::printf("scratch folder kept: %s\n", scratch_->Path().c_str());
    }
    scratch_.reset();
}

Process& ProcessTest::StartProgram(ProcessLaunch launch, const std::string& logName) {
    // The first start named "app" logs to app.out and app.err, the second to app-2.out and
    // app-2.err.
    int count = ++logCounts_[logName];
    std::string base = logName + (count > 1 ? "-" + std::to_string(count) : "");
    if (launch.stdoutPath.empty())
        launch.stdoutPath = scratch_->Path(base + ".out");
    if (launch.stderrPath.empty())
        launch.stderrPath = scratch_->Path(base + ".err");
    if (launch.workDir.empty())
        launch.workDir = scratch_->Path();
    // The process is listed before Start, so TearDown kills it even when the test stops early; the
    // returned reference stays valid because each Process sits behind its own unique_ptr.
    processes_.push_back(std::make_unique<Process>());
    Process& process = *processes_.back();
    std::string error;
    if (!process.Start(launch, &error))
        ADD_FAILURE() << "cannot start " << (launch.argv.empty() ? "?" : launch.argv[0]) << ": "
                      << error;
    return process;
}

int ProcessTest::WaitForExitCode(Process& process, int timeoutMs) {
    int code = -1;
    if (process.WaitForExit(timeoutMs, &code))
        return code;
    process.Kill();
    return -1;
}

} // namespace e2e
