// RunShell: runs a command line under /bin/sh, as the tests of the project's scripts do, and
// gives back its exit code and everything it wrote to standard output and standard error.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ShellRun {
    int exitCode; // -1: the command did not end by itself
    std::string output;
};

inline ShellRun RunShell(const std::string& command) {
    ShellRun run{-1, ""};
    FILE* shell = popen((command + " 2>&1").c_str(), "r");
    if (!shell)
        return run;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, shell)) > 0;)
        run.output.append(buffer, n);
    const int status = pclose(shell);
    if (status != -1 && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}
