// AircraftProfile: one profile section of the panel INI file as the hub reads it.
//
// The panel INI file is ".\<panel type>.ini". Its section named like the panel type lists
// the profiles ("Aircraft1", "Aircraft2", ...) and keeps "LastSelection" and "Retry"; the
// section "Aircraft<n>" holds profile n's keys read here.
#pragma once

#include <cstdint>

constexpr int kProfilePathSize = 260; // ModuleEx, Module, KeyMap1, KeyMap2: 258 characters
constexpr int kPanelIniPathSize = 64; // ".\<type>.ini"
constexpr int kProfileNameSize = 128; // list entries "Aircraft<n>"

struct AircraftProfile {
    char moduleEx[kProfilePathSize];
    char module[kProfilePathSize];
    char keyMap1[kProfilePathSize];
    char keyMap2[kProfilePathSize];
    bool fastRotate;
    char sleepTime[8];   // 6 characters
    char updateTime[16]; // 14 characters
    char spd[6];         // presets, 3 characters each
    char hdg[6];
    char alt[6];
};

// Forms ".\<panelType>.ini" into path (kPanelIniPathSize bytes, cut to fit).
void FormPanelIniPath(const char* panelType, char* path);

// Reads section "Aircraft<number>" of the panel INI file into profile, replacing what it
// held; every missing key reads as empty.
void ReadAircraftProfileKeys(int number, const char* panelIniPath, AircraftProfile& profile);

// The poll interval a profile's UpdateTime gives: its integer value, every negative value
// turned into -1 (no polling), and values from 0 up to minimumMs raised to minimumMs
// (Kestov2 keeps 0, the X-Plane hub polls at most every kXplmMinPollMs).
std::int32_t PollIntervalFromUpdateTime(const char* updateTime, std::int32_t minimumMs = 0);
constexpr std::int32_t kXplmMinPollMs = 300;

// True when a flag text is on by its first letter: "t"/"T" for FastRotate, "y"/"Y" for Retry.
bool FlagIsTrue(const char* text);
bool FlagIsYes(const char* text);
