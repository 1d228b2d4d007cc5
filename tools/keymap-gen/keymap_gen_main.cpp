// keymap-gen: writes a key-map file described on the command line (keymap_gen.h).
#include "keymap_gen.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // With no arguments the usage goes to stderr with exit code 2, as for any wrong argument; help
    // asked for as the first argument goes to stdout with 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(KeyMapGenUsage(), args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    KeyMapGenJob job;
    std::string error;
    if (!ParseKeyMapGenArgs(args, &job, &error)) {
        std::fprintf(stderr, "keymap-gen: %s\n%s", error.c_str(), KeyMapGenUsage());
        return 2;
    }
    // Exit code 1 sets a failed write apart from a wrong command line, which gets 2.
    if (!WriteKeyMapGenFile(job, &error)) {
        std::fprintf(stderr, "keymap-gen: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote %s (%s key map, %u bytes)\n", job.path.c_str(), job.image.Layout().unitName,
                static_cast<unsigned>(job.image.Size()));
    return 0;
}
