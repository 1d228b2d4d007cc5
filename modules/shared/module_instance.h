// The module library's instance handle: its resources (the "Panel Config" dialog) are
// found through it.
#pragma once

// Set by the module's DllMain when Windows loads the library (module_dllmain_win32.cpp);
// none on the host and until then.
extern void* ModuleInstance;
