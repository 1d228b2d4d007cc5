// Choosing an aircraft profile: reading it into the session, and the choices the panel
// INI file remembers (LastSelection, Retry).
#pragma once

#include "panel_session.h"

#include <cstdint>

// Reads profile number's keys (presets included when readPresets) and sets PollInterval
// by PollIntervalFromUpdateTime with minPollMs. True when the profile names a module and
// no module is running: the Load button may be offered.
bool ReadAircraftProfile(PanelSession& session, int number, std::int32_t minPollMs,
                         bool readPresets);

// The user picked list entry number - 1: remembers number as LastSelection, pauses 100 ms
// and reads the profile. The result is ReadAircraftProfile's.
bool ChooseAircraftProfile(PanelSession& session, int number, std::int32_t minPollMs,
                           bool readPresets);

// LastSelection of the panel INI file as a number (0 when absent or not a number).
int ReadLastSelection(const PanelSession& session);

// Whether Retry of the panel INI file is on ("y" or "Y" first), and writing it.
bool ReadRetryOption(const PanelSession& session);
void WriteRetryOption(const PanelSession& session, bool on);
