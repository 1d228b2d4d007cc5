// refuse-fixed-layout: runs a command the way a container's default seccomp profile runs
// it, where the personality call is allowed only for a few values and refused with EPERM
// for every other, ADDR_NO_RANDOMIZE (a fixed address layout, "setarch -R") among them.
//
//   refuse-fixed-layout COMMAND ARGS...
//
// The filter is installed in this process (after PR_SET_NO_NEW_PRIVS, so that no privilege
// is needed) and then the command is run in its place; every program it starts inherits
// the filter, whichever way it calls personality. Exit code 125 when the filter cannot be
// installed, 127 when the command cannot be run.
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#if defined(__x86_64__)
constexpr unsigned kNativeArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kNativeArch = AUDIT_ARCH_AARCH64;
#else
#error "refuse-fixed-layout knows the audit architecture of x86_64 and aarch64 only"
#endif

// The personality values a container's default profile lets through: PER_LINUX,
// PER_LINUX32, UNAME26, UNAME26 | PER_LINUX32, and the query 0xffffffff.
constexpr unsigned kAllowed[] = {0x0, 0x8, 0x20000, 0x20008, 0xffffffffu};

bool InstallFilter() {
    constexpr unsigned char kAllowedCount = sizeof(kAllowed) / sizeof(kAllowed[0]);
    // Layout: [0-5] the architecture and call number, [6..6+n) the allowed values, then
    // "refuse", then "allow".
    sock_filter program[6 + kAllowedCount + 2];
    unsigned char at = 0;
    program[at++] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch));
    program[at++] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kNativeArch, 1, 0);
    program[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    program[at++] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
    program[at++] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_personality, 0,
                             static_cast<unsigned char>(kAllowedCount + 2));
    // The call's argument is an unsigned int: the low half of the first argument.
    program[at++] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0]));
    for (unsigned char i = 0; i < kAllowedCount; ++i) {
        // Equal: on to "allow", past the values still to come and "refuse".
        program[at] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAllowed[i],
                               static_cast<unsigned char>(kAllowedCount - i), 0);
        ++at;
    }
    program[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA));
    program[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    sock_fprog filter = {at, program};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: refuse-fixed-layout COMMAND ARGS...\n");
        return 2;
    }
    if (!InstallFilter()) {
        std::fprintf(stderr, "refuse-fixed-layout: cannot install the filter: %s\n",
                     std::strerror(errno));
        return 125;
    }
    execvp(argv[1], argv + 1);
    std::fprintf(stderr, "refuse-fixed-layout: cannot run %s: %s\n", argv[1], std::strerror(errno));
    return 127;
}
