// Report lines on standard output (xplane_standin_win32.h). SDK calls from the plug-in's
// other threads are reported too, so every line is written under one lock.
#include "xplane_standin_win32.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

void XsReport(const char* format, ...) {
    static std::mutex lock;
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> hold(lock);
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
