// Stand-ins for Wine's programs that misbehave a given number of times.
#include "standin_script.h"

#include "shell_word.h"

#include <cstdlib>
#include <sys/stat.h>

namespace e2e {

std::string WriteStandIn(const ScratchDir& scratch, const std::string& name,
                         const std::string& misbehaviour, int times, const std::string& real) {
    const std::string script = "#!/bin/bash\n"
                               "count=\"$0.count\"\n"
                               "n=$(( $(cat \"$count\" 2>/dev/null || echo 0) + 1 ))\n"
                               "echo $n >\"$count\"\n"
                               "if [ $n -le " +
                               std::to_string(times) + " ]; then\n" + misbehaviour +
                               "fi\n"
                               "exec " +
                               ShellWord(real) + " \"$@\"\n";
    if (!scratch.WriteFile(name, script) || ::chmod(scratch.Path(name).c_str(), 0755) != 0)
        return "";
    return scratch.Path(name);
}

int StandInRuns(const ScratchDir& scratch, const std::string& name) {
    return std::atoi(scratch.ReadFile(name + ".count").c_str());
}

} // namespace e2e
