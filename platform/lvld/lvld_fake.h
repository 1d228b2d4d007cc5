// Host only: the in-memory Level-D add-on behind lvld.h, for tests.
//
// The test sets the cockpit state ReadLVLDData hands out and the result the next session
// opening gives, and reads back every call the module made, in order. Guarded by a lock.
#pragma once

#include "lvld.h"

#include <string>
#include <vector>

// Back to the start: a zero cockpit state, sessions answering kLvldSessionReady, no calls.
void LvldFakeReset();

// The cockpit state ReadLVLDData copies out from now on.
void LvldFakeSetData(const LvldDataBlock& block);
LvldDataBlock LvldFakeData();

// What LVLDSession(1, ...) answers from now on.
void LvldFakeSetSessionResult(int result);

// The calls so far, one line each, oldest first:
//   "session 1 202"   LVLDSession(1, 202)
//   "read"            ReadLVLDData
//   "command 21 10000" SendLVLDCommand(21, 10000)
std::vector<std::string> LvldFakeCalls();
void LvldFakeClearCalls();
