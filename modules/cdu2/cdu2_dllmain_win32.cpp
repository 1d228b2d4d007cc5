// The CDU2 module library's entry point on Windows: keeps the instance handle, from whose
// resources the "Panel Config" dialog is created. Every notification is accepted.
#include "cdu2_state.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        ModuleInstance = instance;
    return TRUE;
}
