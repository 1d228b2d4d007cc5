// The simulator's datarefs the Tarvik module for X-Plane reads and writes, by path, and the
// eight handles every start-up looks up.
//
// The lamps and the attitude page read through the start-up's handles; the handlers look
// their datarefs up by path each time they write (tarvik_xplm_access.h). Integer datarefs
// hold switches, bit sets and frequencies; float datarefs hold degrees, knots and feet.
#pragma once

#include "xplm.h"

namespace xplm_path {

// Autopilot.
constexpr char kAutopilotMode[] = "sim/cockpit/autopilot/autopilot_mode";      // int
constexpr char kAutopilotState[] = "sim/cockpit/autopilot/autopilot_state";    // int bit set
constexpr char kBackcourseOn[] = "sim/cockpit/autopilot/backcourse_on";        // int
constexpr char kApHeading[] = "sim/cockpit/autopilot/heading_mag";             // float
constexpr char kApAirspeed[] = "sim/cockpit/autopilot/airspeed";               // float
constexpr char kApAltitude[] = "sim/cockpit/autopilot/altitude";               // float
constexpr char kApVerticalSpeed[] = "sim/cockpit/autopilot/vertical_velocity"; // float

// The attitude page's instruments (floats).
constexpr char kBank[] = "sim/cockpit/gyros/phi_vac_ind_deg";
constexpr char kPitch[] = "sim/cockpit/gyros/the_vac_ind_deg";
constexpr char kHeading[] = "sim/cockpit/gyros/psi_vac_ind_degm";
constexpr char kAltitude[] = "sim/flightmodel/misc/h_ind";
constexpr char kAirspeed[] = "sim/flightmodel/position/indicated_airspeed";

// Radios (ints, except the two courses).
constexpr char kAudioPanelOut[] = "sim/cockpit/switches/audio_panel_out";
constexpr char kCom1[] = "sim/cockpit/radios/com1_freq_hz";
constexpr char kCom1Standby[] = "sim/cockpit/radios/com1_stdby_freq_hz";
constexpr char kCom2[] = "sim/cockpit/radios/com2_freq_hz";
constexpr char kCom2Standby[] = "sim/cockpit/radios/com2_stdby_freq_hz";
constexpr char kNav1[] = "sim/cockpit/radios/nav1_freq_hz";
constexpr char kNav1Standby[] = "sim/cockpit/radios/nav1_stdby_freq_hz";
constexpr char kNav2[] = "sim/cockpit/radios/nav2_freq_hz";
constexpr char kNav2Standby[] = "sim/cockpit/radios/nav2_stdby_freq_hz";
constexpr char kAdf1[] = "sim/cockpit/radios/adf1_freq_hz";
constexpr char kAdf2[] = "sim/cockpit/radios/adf2_freq_hz";
constexpr char kNav1Course[] = "sim/cockpit/radios/nav1_obs_degm"; // float
constexpr char kNav2Course[] = "sim/cockpit/radios/nav2_obs_degm"; // float
constexpr char kTransponderMode[] = "sim/cockpit/radios/transponder_mode";
constexpr char kTransponderCode[] = "sim/cockpit/radios/transponder_code";

} // namespace xplm_path

// The handles the start-up looks up, in lookup order; null at load and for a path the
// simulator does not know (such a handle reads 0 and writes nothing).
struct TarvikDatarefHandles {
    XPLMDataRef autopilotMode;
    XPLMDataRef autopilotState;
    XPLMDataRef backcourseOn;
    XPLMDataRef bank;
    XPLMDataRef pitch;
    XPLMDataRef heading;
    XPLMDataRef altitude;
    XPLMDataRef airspeed;
};

extern TarvikDatarefHandles TarvikDatarefs;

// Looks the eight handles up again (through the main-thread gate).
void LookUpTarvikDatarefs();
