// Host library backend: dlopen, dlsym and dlclose.
//
// RTLD_NOW makes a library with unresolved symbols fail at the load, as on Windows, rather
// than at its first call; RTLD_LOCAL keeps one module's symbols from serving another's.
#include "library.h"

#include <dlfcn.h>

LibraryHandle LibraryLoad(const char* name) {
    if (!name || !*name)
        return nullptr;
    return static_cast<LibraryHandle>(dlopen(name, RTLD_NOW | RTLD_LOCAL));
}

void* LibraryFindSymbol(LibraryHandle library, const char* name) {
    if (!library || !name)
        return nullptr;
    return dlsym(static_cast<void*>(library), name);
}

void LibraryFree(LibraryHandle library) {
    if (library)
        dlclose(static_cast<void*>(library));
}
