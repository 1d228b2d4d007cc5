// Host: --map enters the pair into the serial kit's port table.
#include "port_option.h"

#include "serial_fake.h"

#include <cstdio>
#include <string>

bool ApplyPortMapOption(const char* option) {
    std::string text = option ? option : "";
    std::string::size_type eq = text.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == text.size()) {
        std::fprintf(stderr, "link-echo: --map wants COMn=PATH, got \"%s\"\n", text.c_str());
        return false;
    }
    SerialMapPort(text.substr(0, eq).c_str(), text.substr(eq + 1).c_str());
    return true;
}
