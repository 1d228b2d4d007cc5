// The input hook: system-wide keyboard and mouse hooks that report what they see to one
// window, as posted messages.
//
// The key mappers record key strokes that a dialog never receives and mouse clicks made in
// another program's window. While a hook is set for a window, every key press (key-downs
// only, an auto-repeat counted once) is posted to it as the key message: wParam the
// virtual-key code, lParam bits 0-7 the scan code and bit 8 the extended-key flag; every
// mouse event as the mouse message: wParam the mouse message that occurred (0x200 a move,
// 0x202 a left-button release, ...), lParam the screen point (x low word, y high word).
// The events still reach their targets. Both message numbers are registered messages
// (0xC000 and up), which a dialog receives through CUiDialog::OnRegisteredMessage.
//
// Backends: win32 is our KeytrapDll.dll, linked at load time (a mapper does not start
// without it); host is a scripted stand-in that tests drive through keytrap_fake.h.
#pragma once

#include <cstdint>

// The mouse messages the hook reports, as the system numbers them.
constexpr unsigned kKeytrapMouseMove = 0x200;
constexpr unsigned kKeytrapLeftButtonDown = 0x201;
constexpr unsigned kKeytrapLeftButtonUp = 0x202;

// Installs the hooks for window (a dialog's Window()); from now on the key and mouse
// messages are posted to it. A later call moves them to another window. Returns the
// library's result (not 0 on success).
int KeytrapSetHook(void* window);

// Removes the hooks set for window; afterwards no more messages are posted to it. Returns
// the library's result (not 0 when hooks were removed).
int KeytrapClear(void* window);

// The message number of a key event (read each time, as the library may set it late).
unsigned KeytrapKeyMessage();

// The message number of a mouse event.
unsigned KeytrapMouseMessage();

// The parts of a key message's lParam.
constexpr std::uint32_t KeytrapScanCode(std::intptr_t lParam) {
    return static_cast<std::uint32_t>(lParam) & 0xFFu;
}
constexpr std::uint32_t KeytrapExtended(std::intptr_t lParam) {
    return (static_cast<std::uint32_t>(lParam) >> 8) & 1u;
}
