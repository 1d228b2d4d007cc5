// The radio-stack module's start-up (init_FP_CMD) and close (close_FP_CMD).
#pragma once

namespace radio_stack {

// Every call runs all steps again: LastSelection and the two profile flags from
// ".\COM.ini", the poll caches to their start values, the simulator's main window, and the
// FSUIPC link, which is opened and its version checked only once per load. True when the
// module is ready.
bool StartComModule();

// Closes the FSUIPC link.
void CloseComModule();

} // namespace radio_stack
