// A stand-in for one of Wine's programs in the tests of Wine's start-up: a script that
// misbehaves the first few times it runs and then runs the real program.
#pragma once

#include "scratch_dir.h"

#include <string>

namespace e2e {

// Writes an executable script `name` into the scratch folder. Each run counts itself in the
// file "<name>.count" beside it; while the count is at most `times` it runs the shell lines
// `misbehaviour`, which should end the script (else it goes on), then it runs `real` with
// its arguments. The script's path; empty when it could not be written.
std::string WriteStandIn(const ScratchDir& scratch, const std::string& name,
                         const std::string& misbehaviour, int times, const std::string& real);

// How many times the stand-in ran: the number in its count file, 0 before its first run.
int StandInRuns(const ScratchDir& scratch, const std::string& name);

} // namespace e2e
