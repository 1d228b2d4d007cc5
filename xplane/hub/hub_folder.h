// The hub's folder inside the simulator: where ".\Kestov2.ini", the panel INI files and
// module libraries named by a relative path are looked up.
//
// The simulator usually runs in its own root folder, and the hub's files sit beside the
// plug-in in ".\Resources\plugins\". When a panel dialog is initialised and the working
// folder holds no ".\Kestov2.ini", the hub's folder is that sub-folder; otherwise it is
// the working folder itself. The hub enters its folder only for the steps that read or
// load its files, and gives the simulator its own working folder back after each.
#pragma once

#include <cstddef>

constexpr std::size_t kHubFolderSize = 1024;

// Decides the hub's folder from the working folder as it is now.
void ChooseHubFolder();

// The folder ChooseHubFolder decided (empty before).
const char* HubFolder();

// Enters the hub's folder for the scope's life and returns to the working folder it found.
// Nothing changes when no hub folder is decided or it cannot be entered.
class HubFolderScope {
  public:
    HubFolderScope();
    ~HubFolderScope();
    HubFolderScope(const HubFolderScope&) = delete;
    HubFolderScope& operator=(const HubFolderScope&) = delete;

  private:
    char saved_[kHubFolderSize];
    bool entered_ = false;
};
