// The state files of our LVLDSDK.dll stand-in (tools/lvld-standin), for tests: the cockpit
// state it hands out, the session result it gives, and the calls it logged.
//
// Plain file access, built into host tests and Windows tests alike. The folder is the one
// the stand-in reads (KSV2_LVLD_STANDIN, or the working folder of the process that loaded it).
#pragma once

#include "lvld.h"

#include <string>
#include <vector>

// Writes block as "lvld-data.bin" in folder, through a temporary file renamed over the old
// one, so a module reading at the same time sees either the old block or the new one.
bool WriteLvldStandinData(const std::string& folder, const LvldDataBlock& block);

// Writes "lvld-session.txt": what LVLDSession(1, ...) answers from now on.
bool WriteLvldStandinSession(const std::string& folder, int result);

// The lines of "lvld-calls.log", oldest first ("session 1 202", "read", "command 21 10000");
// a last line still without its line end is left out. No file: no lines.
std::vector<std::string> ReadLvldStandinCalls(const std::string& folder);

// Removes the log, so the next lines start a fresh record.
void ClearLvldStandinCalls(const std::string& folder);
