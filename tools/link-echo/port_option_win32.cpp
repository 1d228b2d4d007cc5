// Windows: COM ports are the system's (a Wine prefix maps them in its dosdevices folder).
#include "port_option.h"

#include <cstdio>

bool ApplyPortMapOption(const char* option) {
    std::fprintf(stderr, "link-echo: --map %s: this build opens the system's COM ports\n",
                 option ? option : "");
    return false;
}
