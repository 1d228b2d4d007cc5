// WinePrefix: the Wine prefix one end-to-end test program runs its Windows programs in.
//
// Every test program has a prefix of its own, so that test programs run side by side:
// cmake/wine-prefix copies it from a template prefix (made once, about 10 s; see that
// script for KSV2_WINE_TEMPLATE) and removes it at the end. Open starts the prefix's
// wineserver (one that outlives each program, and ends by itself 30 s after the last) and
// Wine's services; Shutdown ends them with "wineserver -k" and removes the prefix.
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

    // Makes the prefix and starts its wineserver; logs go to logDir, which must outlive
    // the prefix. False, with the reason in *error, when Wine could not be brought up.
    bool Open(const std::string& logDir, std::string* error);
    // The X display the prefix's programs (wineboot included) run on.
    void SetDisplay(const std::string& display) { display_ = display; }
    // Removes the COM links made here, ends the prefix's programs and wineserver and
    // removes the prefix.
    void Shutdown();

    const std::string& Path() const { return path_; }
    // The variables a Windows program needs: WINEPREFIX, WINEDEBUG (-all unless
    // KSV2_E2E_WINEDEBUG says otherwise), WINEDLLOVERRIDES (no Mono, no Gecko).
    std::map<std::string, std::string> Environment() const;

    // Makes COMn a link to devicePath, replacing what was there. False on failure.
    bool MapComPort(int n, const std::string& devicePath);
    // Makes a link for the first COM number from 10 to 98 that is not taken; its number,
    // or 0 when none was free. (COM99 is never mapped: it stands for a port that does not
    // exist.)
    int MapFreeComPort(const std::string& devicePath);
    // Removes the link COMn.
    void UnmapComPort(int n);

  private:
    std::string LinkPath(int n) const;

    std::string path_;
    std::string logDir_;
    std::string display_;
    Process server_;
    std::set<int> mapped_;
};

} // namespace e2e
