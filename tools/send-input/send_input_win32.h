// The input records that SendInput takes, for the Windows test tools that act as a user's
// keyboard and mouse (dlg-probe, the KeytrapDll tests).
#pragma once

#include <windows.h>

// A keyboard record: virtual key vk, scan code scan, KEYEVENTF_* flags (0: a press).
inline INPUT KeyboardInput(unsigned vk, unsigned scan, DWORD flags) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = static_cast<WORD>(vk);
    in.ki.wScan = static_cast<WORD>(scan);
    in.ki.dwFlags = flags;
    return in;
}

// A mouse record: movement or absolute point dx, dy (as flags say) and MOUSEEVENTF_* flags.
inline INPUT MouseInput(LONG dx, LONG dy, DWORD flags) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = dx;
    in.mi.dy = dy;
    in.mi.dwFlags = flags;
    return in;
}
