// Child processes of the end-to-end tests: fork and exec with prepared arguments,
// captured output, deadline-bound waits, kill by process id.
#include "process.h"

#include "waits.h"
#include "wine_start.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace e2e {

namespace {

// The program's path: as given when it has a slash, else the first match in PATH.
std::string ResolveProgram(const std::string& name) {
    if (name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

// The test's environment with the launch's variables set on top, as "NAME=value" texts.
// Wine's programs never see TMPDIR (the same rule as wine_env in cmake/wine-env.sh): Debian
// 13's Wine (10.0) aborts at the start of every program ("free(): invalid pointer", exit
// code 134) whenever it is set, whatever its value. The test's own temporary files still go
// where TMPDIR says.
std::vector<std::string> MergedEnvironment(const ProcessLaunch& launch) {
    std::map<std::string, std::string> vars;
    for (char** e = environ; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq)
            vars[std::string(*e, static_cast<std::size_t>(eq - *e))] = eq + 1;
    }
    for (const auto& [name, value] : launch.env)
        vars[name] = value;
    if (launch.windowsProgram || launch.startsWine)
        vars.erase("TMPDIR");
    std::vector<std::string> out;
    for (const auto& [name, value] : vars)
        out.push_back(name + "=" + value);
    return out;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

int OpenOutput(const std::string& path) {
    const char* target = path.empty() ? "/dev/null" : path.c_str();
    return ::open(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

} // namespace

Process::~Process() {
    if (pid_ > 0 && Running())
        Kill();
    CloseStdin();
    CloseStdinReadEnd();
}

bool Process::Start(const ProcessLaunch& launch, std::string* error) {
    launch_ = launch;
    starts_ = 0;
    CloseStdin();
    CloseStdinReadEnd();
    if (launch.argv.empty()) {
        *error = "no program given";
        return false;
    }
    return Spawn(error);
}

bool Process::Spawn(std::string* error) {
    const ProcessLaunch& launch = launch_;
    std::string program = ResolveProgram(launch.argv[0]);
    if (program.empty() || ::access(program.c_str(), X_OK) != 0) {
        *error = "cannot run " + launch.argv[0];
        return false;
    }
    // Everything the child needs is prepared here: between fork and exec it only moves
    // descriptors, sets its layout, changes directory and calls execve.
    std::vector<std::string> args = launch.argv;
    std::vector<std::string> envTexts = MergedEnvironment(launch);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(envTexts);
    int out = OpenOutput(launch.stdoutPath);
    int err = OpenOutput(launch.stderrPath);
    int in[2] = {-1, -1};
    if (stdinReadFd_ >= 0) { // a start made again: the same pipe
        in[0] = stdinReadFd_;
        in[1] = stdinFd_;
    } else if (launch.stdinPipe) {
        if (::pipe2(in, O_CLOEXEC) != 0)
            in[0] = in[1] = -1;
    } else {
        in[0] = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    if (out < 0 || err < 0 || in[0] < 0) {
        *error = "cannot prepare the standard streams: " + std::string(std::strerror(errno));
        for (int fd : {out, err, in[0], in[1]})
            if (fd >= 0)
                ::close(fd);
        stdinReadFd_ = stdinFd_ = -1;
        return false;
    }
    const char* dir = launch.workDir.empty() ? nullptr : launch.workDir.c_str();
    bool endWithTest = launch.endWithTest;
    // The fixed layout for a Windows program, where the machine allows it.
    long persona = -1;
    if (launch.windowsProgram && TheWineLayout().fixed) {
        persona = ::personality(0xffffffff);
        if (persona != -1)
            persona |= ADDR_NO_RANDOMIZE;
    }
    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid == 0) {
        if (endWithTest) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) // the test ended while this child was being made
                ::_exit(125);
        }
        if (persona != -1)
            ::personality(static_cast<unsigned long>(persona));
        ::dup2(in[0], 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (dir && ::chdir(dir) != 0)
            ::_exit(126);
        ::execve(program.c_str(), argp.data(), envp.data());
        ::_exit(127);
    }
    ::close(out);
    ::close(err);
    // A Windows program's pipe stays readable here for a start made again.
    const bool keepReadEnd = launch.stdinPipe && launch.windowsProgram && pid > 0;
    if (!keepReadEnd)
        ::close(in[0]);
    stdinReadFd_ = keepReadEnd ? in[0] : -1;
    if (pid < 0) {
        if (in[1] >= 0)
            ::close(in[1]);
        stdinFd_ = -1;
        *error = "fork failed: " + std::string(std::strerror(errno));
        return false;
    }
    pid_ = pid;
    ended_ = false;
    exitCode_ = -1;
    stdinFd_ = in[1];
    ++starts_;
    return true;
}

bool Process::RestartAfterLoaderFault() {
    if (!launch_.windowsProgram || exitCode_ == 0 || starts_ >= kWineStarts)
        return false;
    const std::string line = WineLoaderFault(Output(), Errors());
    if (line.empty())
        return false;
    const std::string program = launch_.argv.size() > 1 ? launch_.argv[1] : launch_.argv[0];
    const std::string name = program.substr(program.find_last_of('/') + 1);
    std::printf("wine: %s died in Wine's loader before it ran (%s); starting it again (start %d "
                "of at most %d)\n",
                name.c_str(), line.c_str(), starts_ + 1, kWineStarts);
    std::fflush(stdout);
    RecordWineRestart(name, line);
    std::string error;
    if (Spawn(&error))
        return true;
    std::printf("wine: cannot start %s again: %s\n", name.c_str(), error.c_str());
    return false;
}

void Process::Reap(int status) {
    ended_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Process::Running() {
    if (pid_ <= 0 || ended_)
        return false;
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        Reap(status);
        if (RestartAfterLoaderFault())
            return true;
        CloseStdinReadEnd(); // ended for good
    } else if (r < 0 && errno == ECHILD) {
        ended_ = true; // reaped elsewhere; the code is unknown
    }
    return !ended_;
}

bool Process::WaitForExit(int timeoutMs, int* exitCode) {
    bool ended = WaitUntil([this] { return !Running(); }, timeoutMs, 10);
    if (ended && exitCode)
        *exitCode = exitCode_;
    return ended;
}

int Process::ExitCode() {
    Running();
    return ended_ ? exitCode_ : -1;
}

void Process::Kill() {
    if (pid_ <= 0 || !Running())
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_)
        Reap(status);
    else
        ended_ = true;
}

void Process::CloseStdin() {
    if (stdinFd_ >= 0)
        ::close(stdinFd_);
    stdinFd_ = -1;
}

void Process::CloseStdinReadEnd() {
    if (stdinReadFd_ >= 0)
        ::close(stdinReadFd_);
    stdinReadFd_ = -1;
}

std::string Process::Output() const {
    return ReadWholeFile(launch_.stdoutPath);
}
std::string Process::Errors() const {
    return ReadWholeFile(launch_.stderrPath);
}

bool Process::WaitForOutput(const std::string& text, int timeoutMs) {
    bool seen = false;
    WaitUntil(
        [&] {
            bool ended = !Running(); // looked at first, so output written before the end counts
            seen = !FindLine(Output(), text).empty();
            return seen || ended;
        },
        timeoutMs);
    return seen;
}

std::string Describe(const Process& process) {
    std::ostringstream out;
    out << "\n--- command:";
    for (const std::string& arg : process.Launch().argv)
        out << ' ' << arg;
    out << "\n--- output:\n" << process.Output() << "\n--- errors:\n" << process.Errors();
    return out.str();
}

std::string FindLine(const std::string& text, const std::string& needle) {
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find(needle) != std::string::npos)
            return line;
    }
    return "";
}

std::string ReadWholeFile(const std::string& path) {
    if (path.empty())
        return "";
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace e2e
