// Process: one child program of an end-to-end test, started with a working directory,
// arguments and environment, its standard output and error captured in files.
//
// The test waits for events in the captured output with generous deadlines, waits for the
// exit with a deadline, and kills the child by its process id when it overstays. Nothing
// here sleeps for a fixed time in place of an event.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

struct ProcessLaunch {
    std::vector<std::string> argv;          // argv[0]: a path, or a name looked up in PATH
    std::string workDir;                    // empty: the test's current directory
    std::map<std::string, std::string> env; // set on top of the test's own environment
    std::string stdoutPath;                 // empty: output discarded
    std::string stderrPath;                 // empty: errors discarded
    bool stdinPipe = false; // standard input stays open until CloseStdin (else /dev/null)
    // The child is killed when the thread that started it ends (the test program dies
    // without its clean-up, for example at a CTest time-out). Start such children from
    // the test's main thread.
    bool endWithTest = true;
    // A Windows program under Wine (argv: wine, the program, its arguments): it starts with
    // the fixed address layout where the machine allows it, and a start that died in Wine's
    // loader before it ran is made again, up to kWineStarts starts in all, each restart
    // said on the test's output (wine_start.h). Its environment lacks TMPDIR (startsWine).
    bool windowsProgram = false;
    // The program is one of Wine's, or starts them (cmake/wine-prefix, a shell that runs
    // wine): TMPDIR is left out of its environment, even when env names it, for Debian 13's
    // Wine aborts at start whenever it is set.
    bool startsWine = false;
};

class Process {
  public:
    Process() = default;
    ~Process(); // kills the child if it still runs
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts the child. False, with the reason in *error, when it could not be started
    // (a program that starts and then fails is reported by its exit code).
    bool Start(const ProcessLaunch& launch, std::string* error);

    pid_t Pid() const { return pid_; }
    // True while the child runs; reaps it once it has ended.
    bool Running();
    // Waits up to timeoutMs for the child to end; true when it has, with its exit code
    // in *exitCode (128 + signal number when a signal ended it).
    bool WaitForExit(int timeoutMs, int* exitCode = nullptr);
    // The exit code of an ended child, -1 while it runs or before it started.
    int ExitCode();
    // Ends the child at once (SIGKILL to its process id) and reaps it.
    void Kill();
    // Lets the child run on unwatched: it is no longer killed at destruction.
    void Release() { pid_ = -1; }
    // Closes the child's standard input (the end-of-input signal); once only.
    void CloseStdin();

    // What the child has written so far.
    std::string Output() const;
    std::string Errors() const;
    // Waits until a line of the output contains text; false at the deadline, or as soon
    // as the child has ended without writing it.
    bool WaitForOutput(const std::string& text, int timeoutMs);

    const ProcessLaunch& Launch() const { return launch_; }

  private:
    bool Spawn(std::string* error);
    void Reap(int status);
    // After the child ended: starts it again when it was a Windows program that died in
    // Wine's loader; true when it runs again.
    bool RestartAfterLoaderFault();
    void CloseStdinReadEnd();

    ProcessLaunch launch_;
    pid_t pid_ = -1;
    bool ended_ = false;
    int exitCode_ = -1;
    int stdinFd_ = -1;
    // The read end of the standard-input pipe, kept for a restart of a Windows program:
    // what the test wrote before the restart is still there for the new start to read.
    int stdinReadFd_ = -1;
    int starts_ = 0;
};

// The command line, output and errors of a process, for failure messages.
std::string Describe(const Process& process);

// The first line of text that contains needle, without its line end; empty when none.
std::string FindLine(const std::string& text, const std::string& needle);

// The whole content of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

} // namespace e2e
