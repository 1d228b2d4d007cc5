// Windows library backend: LoadLibraryA, GetProcAddress and FreeLibrary.
#include "library.h"

#include <windows.h>

LibraryHandle LibraryLoad(const char* name) {
    if (!name || !*name)
        return nullptr;
    return reinterpret_cast<LibraryHandle>(LoadLibraryA(name));
}

void* LibraryFindSymbol(LibraryHandle library, const char* name) {
    if (!library || !name)
        return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(library), name));
}

void LibraryFree(LibraryHandle library) {
    if (library)
        FreeLibrary(reinterpret_cast<HMODULE>(library));
}
