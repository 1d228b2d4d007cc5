// WinePrefix: the Wine prefix one end-to-end test program runs its Windows programs in.
//
// Every test program has a prefix of its own, so that test programs run side by side.
// Open has cmake/wine-prefix bring one fully up before the program's first test: a copy of
// the template prefix (made once, about 10 s; see that script for KSV2_WINE_TEMPLATE), its
// wineserver, wineboot done, and the desktop up, answering and held up by our
// desktop-hold.exe for the whole session. Wine's own programs sometimes crash or stall
// while many prefixes start at once on a busy machine: the script starts again on a new
// copy (a bounded number of times) and says so plainly when the prefix still does not come
// up. Shutdown ends the prefix's programs and server ("wineserver -k") and removes it; a
// test program that ends without Shutdown (killed at a time-out) has it removed by the
// script's watch on the program's process.
//
// Wine writes only its error messages (WINEDEBUG=-all,err+all), to each program's own
// standard error; a crashing Wine program ends at once, without the crash debugger. Wine's
// programs never see TMPDIR (ProcessLaunch::startsWine).
//
// COM ports are symbolic links $WINEPREFIX/dosdevices/comN to a device path, normally
// the hub's end of a panel emulator's pseudo-terminal. COM1 to COM99 open nothing until
// mapped: the machine's own serial devices are never among them (cmake/wine-prefix).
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

    // Brings the prefix up (see above); the logs of its start go to logDir, which must
    // outlive the prefix. False, with the reason in *error, when Wine could not be brought
    // up.
    bool Open(const std::string& logDir, std::string* error);
    // The X display the prefix's programs (wineboot included) run on.
    void SetDisplay(const std::string& display) { display_ = display; }
    // The Windows build's desktop-hold.exe, which brings the desktop up and holds it; empty:
    // the prefix comes up without its desktop (the first window starts it).
    void SetDesktopHold(const std::string& exe) { desktopHold_ = exe; }
    // Removes the COM links made here, ends the prefix's programs and wineserver and
    // removes the prefix.
    void Shutdown();

    const std::string& Path() const { return path_; }
    // The variables a Windows program needs: WINEPREFIX, WINEDEBUG (Wine's error messages
    // only, unless KSV2_E2E_WINEDEBUG says otherwise), WINEDLLOVERRIDES (no Mono, no
    // Gecko, no crash debugger), and one locale (C.UTF-8) whatever the user's.
    std::map<std::string, std::string> Environment() const;

    // Makes COMn a link to devicePath, replacing what was there. False on failure.
    bool MapComPort(int n, const std::string& devicePath);
    // Makes a link for the first COM number from 10 to 98 that is not taken; its number,
    // or 0 when none was free. (COM99 is never mapped: it stands for a port with nothing
    // on it.)
    int MapFreeComPort(const std::string& devicePath);
    // Removes the link COMn.
    void UnmapComPort(int n);

  private:
    std::string LinkPath(int n) const;

    std::string path_;
    std::string logDir_;
    std::string display_;
    std::string desktopHold_;
    std::set<int> mapped_;
};

} // namespace e2e
