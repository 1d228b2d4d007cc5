// WinePrefix: the Wine prefix one end-to-end test program runs its Windows programs in.
//
// With KSV2_WINEPREFIX set, that prefix is used (made first when missing, under the same
// lock cmake/wine-run takes), so a CI run makes one prefix for all its suites. Otherwise a
// scratch prefix is made (about 10 s) and removed at the end. Open starts the prefix's
// wineserver (one that outlives each program, and ends by itself 30 s after the last) and
// Wine's services; Shutdown ends them with "wineserver -k" unless another test program
// is still using the prefix (each user holds a shared lock on "<prefix>.users").
//
// COM ports are symbolic links $WINEPREFIX/dosdevices/comN to a device path, normally
// the hub's end of a panel emulator's pseudo-terminal.
#pragma once

#include "process.h"

#include <map>
#include <set>
#include <string>

namespace e2e {

class WinePrefix {
  public:
    WinePrefix() = default;
    ~WinePrefix(); // Shutdown
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // Makes or reuses the prefix and starts its wineserver; logs go to logDir. False,
    // with the reason in *error, when Wine could not be brought up.
    bool Open(const std::string& logDir, std::string* error);
    // The X display the prefix's programs (wineboot included) run on.
    void SetDisplay(const std::string& display) { display_ = display; }
    // Removes the COM links made here, ends the wineserver (when this program is the
    // prefix's last user) and removes a scratch prefix.
    void Shutdown();

    const std::string& Path() const { return path_; }
    // The variables a Windows program needs: WINEPREFIX, WINEDEBUG (-all unless
    // KSV2_E2E_WINEDEBUG says otherwise), WINEDLLOVERRIDES (no Mono, no Gecko).
    std::map<std::string, std::string> Environment() const;

    // Makes COMn a link to devicePath, replacing what was there. False on failure.
    bool MapComPort(int n, const std::string& devicePath);
    // Makes a link for the first COM number from 10 to 98 that no one has taken; its
    // number, or 0 when none was free. (COM99 is never mapped: it stands for a port that
    // does not exist.)
    int MapFreeComPort(const std::string& devicePath);
    // Removes the link COMn.
    void UnmapComPort(int n);

  private:
    std::string LinkPath(int n) const;
    bool Create(const std::string& logDir, std::string* error);

    std::string path_;
    std::string display_;
    bool scratch_ = false; // made here, removed at the end
    int usersLock_ = -1;   // shared lock on "<prefix>.users" while this program uses it
    Process server_;
    std::set<int> mapped_;
};

} // namespace e2e
