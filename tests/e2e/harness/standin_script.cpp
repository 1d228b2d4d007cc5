// Stand-ins for Wine's programs that misbehave a given number of times.
#include "standin_script.h"

#include "shell_word.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e {

std::string WriteStandIn(const ScratchDir& scratch, const std::string& name,
                         const std::string& misbehaviour, int times, const std::string& real) {
    const std::string script = "#!/bin/bash\n"
                               "count=\"$0.count\"\n"
                               "n=$(( $(cat \"$count\" 2>/dev/null || echo 0) + 1 ))\n"
                               "echo $n >\"$count\"\n"
                               "if [ -n \"${TMPDIR+set}\" ]; then echo \"TMPDIR=$TMPDIR\"; "
                               "else echo 'no TMPDIR'; fi >>\"$0.tmpdir\"\n"
                               "if [ $n -le " +
                               std::to_string(times) + " ]; then\n" + misbehaviour +
                               "fi\n"
                               "exec " +
                               ShellWord(real) + " \"$@\"\n";
    ::unlink(scratch.Path(name + ".count").c_str());
    ::unlink(scratch.Path(name + ".tmpdir").c_str());
    // The count and TMPDIR files were removed just before, so StandInRuns reads 0 until the first
    // run; mode 0755 lets the script be started directly.
    if (!scratch.WriteFile(name, script) || ::chmod(scratch.Path(name).c_str(), 0755) != 0)
        return "";
    return scratch.Path(name);
}

int StandInRuns(const ScratchDir& scratch, const std::string& name) {
    // A missing or empty count file gives "", which atoi turns into 0.
    return std::atoi(scratch.ReadFile(name + ".count").c_str());
}

std::vector<std::string> StandInTmpdirs(const ScratchDir& scratch, const std::string& name) {
    // The script appends one line per run, so the vector's size equals the number of runs that got
    // far enough to record.
    std::istringstream lines(scratch.ReadFile(name + ".tmpdir"));
    std::vector<std::string> seen;
    for (std::string line; std::getline(lines, line);)
        seen.push_back(line);
    return seen;
}

ScopedTmpdir::ScopedTmpdir(const std::string& path) {
    const char* old = std::getenv("TMPDIR");
    // had_ is kept apart from old_ so the destructor can tell a TMPDIR set to the empty string
    // from no TMPDIR at all, and unset it in the second case.
    had_ = old != nullptr;
    old_ = old ? old : "";
    ::setenv("TMPDIR", path.c_str(), 1);
}

ScopedTmpdir::~ScopedTmpdir() {
    if (had_)
        ::setenv("TMPDIR", old_.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

} // namespace e2e
