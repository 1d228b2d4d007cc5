// Windows profile backend: the private-profile functions themselves.
#include "profile_backend.h"

#include <windows.h>

// Windows copies the value or the default, cut to size - 1 characters and zero-ended, and returns
// the count without the zero, so the cast to int cannot lose it.
int ProfileBackendRead(const char* section, const char* key, const char* defaultText, char* buffer,
                       int size, const char* path) {
    return static_cast<int>(GetPrivateProfileStringA(section, key, defaultText, buffer,
                                                     static_cast<DWORD>(size), path));
}

bool ProfileBackendWrite(const char* section, const char* key, const char* value,
                         const char* path) {
    // Windows returns nonzero on success; FALSE becomes false.
    return WritePrivateProfileStringA(section, key, value, path) != FALSE;
}
