// Choosing an aircraft profile: reading it, remembering the pick and the retry option.
#include "kestov2_dlg.h"

#include "clock.h"
#include "profile.h"
#include "resource.h"

#include <cstdio>

bool CKestov2Dlg::ReadAircraftProfile(int number) {
    // Fills profile_ and takes the poll interval from its UpdateTime. It answers true and enables
    // Load only when the profile names a Module and no module is ready yet.
    ReadAircraftProfileKeys(number, panelIniPath_, profile_);
    link_.pollInterval = PollIntervalFromUpdateTime(profile_.updateTime);
    if (profile_.module[0] != '\0' && !moduleReady_) {
        EnableItem(IDC_LOAD_MODULE, true);
        return true;
    }
    return false;
}

void CKestov2Dlg::OnCbnSelchangeAircraft() {
    int number = ListSelection(IDC_AIRCRAFT) + 1;
    char text[12];
    std::snprintf(text, sizeof text, "%d", number);
    // Stored 1-based as text, so the third list entry writes "3".
    ProfileWriteText(link_.panelType, "LastSelection", text, panelIniPath_);
    PauseMs(100);
    if (!ReadAircraftProfile(number))
        SetItemText(IDC_AIRCRAFT, "Select Aircraft");
}

void CKestov2Dlg::OnBnClickedRetry() {
    // Stored as "yes" or "no", which FlagIsYes reads back by the first letter.
    ProfileWriteText(link_.panelType, "Retry", IsItemChecked(IDC_RETRY) ? "yes" : "no",
                     panelIniPath_);
}
