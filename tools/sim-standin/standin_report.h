// The stand-in's output: one report line per event or command on standard output, flushed
// at once so that a test reading the pipe sees it without delay.
#pragma once

// Formats one line (printf-style, without the line end), cut at 1023 characters, and writes
// it with its line end. Called from the user-interface thread only.
void StandinReport(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
