// Choosing an aircraft profile: reading it, remembering the pick and the retry option.
#include "profile_choice.h"

#include "clock.h"
#include "profile.h"

#include <cstdio>

bool ReadAircraftProfile(PanelSession& session, int number, std::int32_t minPollMs,
                         bool readPresets) {
    ReadAircraftProfileKeys(number, session.panelIniPath, session.profile);
    // Without presets the SPD, HDG and ALT texts are emptied, so SendPresets finds none of them
    // set.
    if (!readPresets) {
        session.profile.spd[0] = '\0';
        session.profile.hdg[0] = '\0';
        session.profile.alt[0] = '\0';
    }
    // PollThread reads this interval on each of its loops, so a new profile's interval applies
    // from the next poll without restarting the link.
    session.link.pollInterval = PollIntervalFromUpdateTime(session.profile.updateTime, minPollMs);
    // Offered only when the profile names a module and none is running yet.
    return session.profile.module[0] != '\0' && !session.moduleReady;
}

bool ChooseAircraftProfile(PanelSession& session, int number, std::int32_t minPollMs,
                           bool readPresets) {
    char text[12];
    std::snprintf(text, sizeof text, "%d", number);
    // LastSelection goes into the section of the panel's type, so ReadLastSelection returns this
    // number for the same panel next time.
    ProfileWriteText(session.link.panelType, "LastSelection", text, session.panelIniPath);
    PauseMs(100);
    return ReadAircraftProfile(session, number, minPollMs, readPresets);
}

int ReadLastSelection(const PanelSession& session) {
    char lastSelection[5] = {};
    ProfileReadText(session.link.panelType, "LastSelection", "", lastSelection,
                    sizeof lastSelection, session.panelIniPath);
    return ProfileParseInt(lastSelection);
}

bool ReadRetryOption(const PanelSession& session) {
    char retry[5] = {};
    ProfileReadText(session.link.panelType, "Retry", "", retry, sizeof retry, session.panelIniPath);
    return FlagIsYes(retry);
}

void WriteRetryOption(const PanelSession& session, bool on) {
    // ReadRetryOption judges only the first letter, so "yes" reads back as on and "no" as off.
    ProfileWriteText(session.link.panelType, "Retry", on ? "yes" : "no", session.panelIniPath);
}
