// How the harness starts a Windows program under Wine: the address layout, and the rule
// for a start that died in Wine's loader (the same rule as wine_start in cmake/wine-env.sh,
// which the scripts use).
//
// Wine 8.0 places its shared user data at a fixed address that the randomly placed start of
// its loader's heap sometimes covers; the program then dies in the loader before it runs
// ("failed to map the shared user data: c0000018"). Windows programs therefore start with
// a fixed address layout (ADDR_NO_RANDOMIZE) where the machine allows it. A container's
// default seccomp profile refuses that personality call: there they start with the random
// layout, and a start that died in the loader is made again (Process does it for a launch
// marked windowsProgram).
#pragma once

#include <string>

namespace e2e {

// The most starts of one Windows program.
constexpr int kWineStarts = 5;

struct WineLayout {
    bool fixed = false;  // Windows programs start with ADDR_NO_RANDOMIZE
    std::string refused; // when not: what the refusal said
};

// Whether this machine allows the fixed layout, found out once (in a child process, so
// that the test program's own layout is left as it is).
const WineLayout& TheWineLayout();

// One line for the test's output when the layout is random: what is refused, what it means;
// empty when the layout is fixed or a script that started the tests said it already
// (KSV2_WINE_LAYOUT_NOTED).
std::string WineLayoutNote();

// The loader's line when a Windows program died in Wine's loader before it ran, from what
// it wrote: nothing on its standard output, the line "failed to map the shared user data"
// among its errors, and no error line but Wine's own messages. Empty for anything else.
std::string WineLoaderFault(const std::string& output, const std::string& errors);

// Adds a restart of program, with the line that caused it, to the file that
// KSV2_WINE_RESTART_LOG names (nothing when it is not set).
void RecordWineRestart(const std::string& program, const std::string& line);

} // namespace e2e
