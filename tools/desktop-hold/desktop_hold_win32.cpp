// desktop-hold: brings the desktop of a Wine prefix up and holds it up.
//
//   desktop-hold [--hold] [--answer-ms N]
//
// N: how long the desktop may take to come up and answer (default 45000 ms).
//
// Under Wine the desktop window belongs to a process of its own (explorer /desktop) that
// the first window of a session starts, and that ends a moment after the last program
// using the desktop has gone. A program that makes its first window while that process
// starts or is still coming up may wait for it and fail. This program is started once per
// test session, before the session's first program: it makes the desktop come up, checks
// that the desktop window answers a message, prints "desktop up" and, with --hold, stays
// (without a window) so that the desktop stays up until the session ends its programs.
//
// Exit code 0 after the check (without --hold); 1, with the call that failed and its error
// code on standard error, when the desktop did not come up or did not answer.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Fail(const char* call) {
    std::fprintf(stderr, "desktop-hold: the desktop did not come up: %s failed (error %lu)\n", call,
                 static_cast<unsigned long>(GetLastError()));
    std::fflush(stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    bool hold = false;
    DWORD answerMs = 45000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--hold") == 0) {
            hold = true;
        } else if (std::strcmp(argv[i], "--answer-ms") == 0 && i + 1 < argc) {
            answerMs = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: desktop-hold [--hold] [--answer-ms N]\n");
            return 2;
        }
    }
    // The desktop process may still be starting when the first call gives up on it (Wine
    // waits 10 s for it): it is asked again until it answers or the time is up.
    const DWORD start = GetTickCount();
    HWND desktop = nullptr;
    const char* failed = nullptr;
    DWORD error = 0;
    for (;;) {
        SetLastError(0);
        desktop = GetDesktopWindow();
        DWORD_PTR answer = 0;
        DWORD owner = 0;
        if (desktop == nullptr || !IsWindow(desktop)) {
            failed = "GetDesktopWindow";
        } else if (GetWindowThreadProcessId(desktop, &owner) == 0 ||
                   owner == GetCurrentProcessId()) {
            // Only the desktop process's own answer counts, not a window made in its place.
            failed = "GetWindowThreadProcessId(desktop): no desktop process";
        } else if (SendMessageTimeoutA(desktop, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer) ==
                   0) {
            failed = "SendMessageTimeout(desktop, WM_NULL)";
        } else {
            break;
        }
        error = GetLastError();
        if (GetTickCount() - start >= answerMs) {
            SetLastError(error);
            return Fail(failed);
        }
        Sleep(500);
    }
    RECT screen = {};
    if (!GetWindowRect(desktop, &screen) || screen.right <= screen.left)
        return Fail("GetWindowRect(desktop)");
    std::printf("desktop up %ldx%ld\n", screen.right - screen.left, screen.bottom - screen.top);
    std::fflush(stdout);
    if (hold)
        Sleep(INFINITE); // ended with the session's other programs (wineserver -k)
    return 0;
}
