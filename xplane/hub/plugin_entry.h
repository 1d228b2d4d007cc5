// Kestov2_XPLM's entry points as the simulator calls them, its menu handler and its
// flight-loop callback. All run on the simulator's main thread.
//
// The plug-in adds the item "Parvane" to the simulator's Plugins menu with the submenu
// "Kestov2": "Connect" opens one more panel dialog (ten at most), "Reset" and
// "Load KeyMap" do nothing.
#pragma once

#include "xplm.h"

#if defined(_WIN32)
#define KSV2_PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define KSV2_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Menu item references of the submenu.
constexpr long kMenuConnect = 1;
constexpr long kMenuReset = 2;
constexpr long kMenuLoadKeyMap = 3;

// The dataref whose presence tells that the simulator is one the plug-in works with.
constexpr const char kNav1FreqDataRef[] = "sim/cockpit/radios/nav1_freq_hz";

// Fills name, signature and description (kXplmPluginTextSize bytes each); when the NAV1
// dataref exists builds the menu, registers the flight-loop callback and answers 1; when
// it does not, answers 0 with nothing registered.
KSV2_PLUGIN_EXPORT int XPluginStart(char* outName, char* outSignature, char* outDescription);
// Ends everything the plug-in started (see ShutDownPanels) and unregisters the callback.
KSV2_PLUGIN_EXPORT void XPluginStop(void);
// Answers 1.
KSV2_PLUGIN_EXPORT int XPluginEnable(void);
// Sends "CMDRST" to the live panel and stops the links; dialogs, ports and modules stay.
KSV2_PLUGIN_EXPORT void XPluginDisable(void);
// Ignores every message.
KSV2_PLUGIN_EXPORT void XPluginReceiveMessage(XPLMPluginID inFrom, int inMessage, void* inParam);

// The submenu's handler: item reference kMenuConnect runs "Connect", the rest nothing.
void PluginMenuHandler(void* inMenuRef, void* inItemRef);
// Registered but never scheduled: does nothing and answers 0.
float FlightLoopCallback(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop,
                         int inCounter, void* inRefcon);
