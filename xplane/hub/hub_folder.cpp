// The hub's folder and the scope that enters it.
#include "hub_folder.h"

#include "folder.h"

#include <cstdio>

namespace {
// Relative to the working folder: when it is found there, the working folder itself is the hub's
// folder.
constexpr const char kPortMemoryFile[] = ".\\Kestov2.ini";
constexpr const char kPluginsFolder[] = "\\Resources\\plugins\\";
char hubFolder[kHubFolderSize] = {};
} // namespace

void ChooseHubFolder() {
    char working[kHubFolderSize];
    if (!FolderGetWorking(working, sizeof working))
        return;
    if (FolderPathExists(kPortMemoryFile)) {
        std::snprintf(hubFolder, sizeof hubFolder, "%s", working);
        return;
    }
    int n = std::snprintf(hubFolder, sizeof hubFolder, "%s%s", working, kPluginsFolder);
    // snprintf returns the length it needed; when that reaches the buffer size the path was cut,
    // and the empty folder makes HubFolderScope change nothing.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof hubFolder)
        hubFolder[0] = '\0'; // too long a path: stay in the working folder
}

const char* HubFolder() {
    return hubFolder;
}

HubFolderScope::HubFolderScope() {
    saved_[0] = '\0';
    // saved_ is emptied first and entered_ becomes true only when the change succeeded, so the
    // destructor restores the folder only then.
    if (hubFolder[0] == '\0' || !FolderGetWorking(saved_, sizeof saved_))
        return;
    entered_ = FolderSetWorking(hubFolder);
}

HubFolderScope::~HubFolderScope() {
    if (entered_)
        FolderSetWorking(saved_);
}
