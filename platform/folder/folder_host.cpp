// Host backend of the working folder: POSIX getcwd and chdir, '\' read as '/'.
#include "folder.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Turns a null path into an empty string and every '\' into '/', so ".\Resources\plugins\" becomes
// "./Resources/plugins/" for the POSIX calls.
std::string HostPath(const char* path) {
    std::string s = path ? path : "";
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return s;
}
} // namespace

bool FolderPathExists(const char* path) {
    struct stat st;
    // An empty or null path is refused before stat runs.
    return path && path[0] != '\0' && stat(HostPath(path).c_str(), &st) == 0;
}

bool FolderGetWorking(char* buffer, int size) {
    if (!buffer || size <= 0)
        return false;
    // getcwd returns null when the folder plus its terminator needs more than size bytes; the
    // buffer is emptied so no partial path is left.
    if (!getcwd(buffer, static_cast<std::size_t>(size))) {
        buffer[0] = '\0';
        return false;
    }
    return true;
}

bool FolderSetWorking(const char* path) {
    return path && path[0] != '\0' && chdir(HostPath(path).c_str()) == 0;
}
