// Host only: the table that maps Windows port names to device paths.
//
// "\\.\COM3" (or "COM3") opens whatever path the table names for "COM3", typically the
// hub's end of a pseudo-terminal. A name with no entry does not exist (error 2).
#pragma once

// Maps a port name such as "COM3" to a device path; an empty or null path removes it.
void SerialMapPort(const char* portName, const char* devicePath);

// Removes every entry.
void SerialClearPortMap();
