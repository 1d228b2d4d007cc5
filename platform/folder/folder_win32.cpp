// Windows backend of the working folder: the system's current-directory functions.
#include "folder.h"

#include <windows.h>

bool FolderPathExists(const char* path) {
    // INVALID_FILE_ATTRIBUTES comes back when the path cannot be found or read; empty or null
    // paths are refused first.
    return path && path[0] != '\0' && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

bool FolderGetWorking(char* buffer, int size) {
    if (!buffer || size <= 0)
        return false;
    DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(size), buffer);
    // On success the count excludes the terminator; when the buffer is too small it is the size
    // needed including it, so n >= size means it did not fit. With size 10 and a 12-character
    // folder, n is 13.
    if (n == 0 || n >= static_cast<DWORD>(size)) {
        buffer[0] = '\0';
        return false;
    }
    return true;
}

bool FolderSetWorking(const char* path) {
    return path && path[0] != '\0' && SetCurrentDirectoryA(path) != FALSE;
}
