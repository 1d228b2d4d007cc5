// Dataref writes of the Tarvik module's X-Plane handlers, each one hand-over through the
// main-thread gate (xplm_gate.h), so that FP_CMD on the dispatcher thread never calls the
// SDK itself.
//
// A write by path looks the dataref up at that moment; when the simulator does not know
// the path, nothing is written. A hand-over that the gate refuses (stopped, or the main
// thread did not come round in time) writes nothing either; nothing is reported.
#pragma once

#include "xplm.h"

// Writes value to the integer dataref at path.
void WriteIntDataref(const char* path, int value);

// Writes value to the float dataref at path.
void WriteFloatDataref(const char* path, float value);

// Writes value through a handle the start-up looked up (not tested: a null handle writes
// nothing).
void WriteIntHandle(XPLMDataRef handle, int value);

// Tunes a radio pair: the standby dataref takes the active one's present value, then the
// active one takes frequency. Nothing when the active path is unknown; only the active
// frequency when the standby path is.
void SwapInFrequency(const char* activePath, const char* standbyPath, int frequency);

// Reads the integer dataref at path, lets change turn it into the value to write and
// writes that back, all in one hand-over; nothing when the path is unknown.
void ChangeIntDataref(const char* path, int (*change)(int value));
