// Kestov2_XPLM.xpl's library entry: keeps the library's instance handle, whose resources
// hold the panel dialog.
#include "panel_links.h"

#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(instance);
        SetPluginModule(instance);
    }
    return TRUE;
}
