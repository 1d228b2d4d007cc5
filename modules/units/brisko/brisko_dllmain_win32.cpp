// The Brisko module library's entry point on Windows: keeps the instance handle, whose
// resources hold the "Panel Config" dialog. Every notification is accepted.
#include "brisko_state.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        ModuleInstance = instance;
    return TRUE;
}
