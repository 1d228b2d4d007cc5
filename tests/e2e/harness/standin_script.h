// A stand-in for one of Wine's programs in the tests of Wine's start-up: a script that
// misbehaves the first few times it runs and then runs the real program, and records what
// it saw of TMPDIR (which Wine's programs must never see).
#pragma once

#include "scratch_dir.h"

#include <string>
#include <vector>

namespace e2e {

// Writes an executable script `name` into the scratch folder. Each run counts itself in the
// file "<name>.count" beside it and adds what it saw of TMPDIR to "<name>.tmpdir"; while the
// count is at most `times` it runs the shell lines `misbehaviour`, which should end the
// script (else it goes on), then it runs `real` with its arguments. Both files start empty
// here. The script's path; empty when it could not be written.
std::string WriteStandIn(const ScratchDir& scratch, const std::string& name,
                         const std::string& misbehaviour, int times, const std::string& real);

// How many times the stand-in ran: the number in its count file, 0 before its first run.
int StandInRuns(const ScratchDir& scratch, const std::string& name);

// What each run of the stand-in saw of TMPDIR, in order: "TMPDIR=<value>", or "no TMPDIR".
std::vector<std::string> StandInTmpdirs(const ScratchDir& scratch, const std::string& name);

// TMPDIR set in the test program's own environment, as the shell that started the tests may
// have it, until the end of the scope; then its old value (or none) again.
class ScopedTmpdir {
  public:
    explicit ScopedTmpdir(const std::string& path);
    ~ScopedTmpdir();
    ScopedTmpdir(const ScopedTmpdir&) = delete;
    ScopedTmpdir& operator=(const ScopedTmpdir&) = delete;

  private:
    bool had_ = false;
    std::string old_;
};

} // namespace e2e
