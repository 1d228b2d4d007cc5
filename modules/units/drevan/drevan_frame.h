// The Drevan module's start-up, dispatch and close (the work behind its exports).
#pragma once

#include "panel_record.h"

#include <cstdint>

constexpr char kDrevanIniPath[] = ".\\Drevn.ini";
constexpr char kDrevanMainSection[] = "Drevn";
constexpr char kDrevanCaption[] = "Kestov/Drevan";

// init_FP_CMD: keeps delayMs, clears the ready flag, reads the profile settings of
// ".\Drevn.ini" and brings up the simulator link (opened once per load, FSUIPC 3.7 or
// later). True when ready. Failures: no LastSelection (message), no simulator window or
// FSUIPC not running (silent), FSUIPC too old (message, link closed again).
bool StartDrevanModule(std::int32_t delayMs);

// FP_CMD: while not ready, "DLY" and the delay whatever the record held; a display poll
// ("DSP...") is answered with an axis position or nothing; any other record is left as it
// is, so it goes back to the panel.
void DispatchDrevanRecord(PanelRecord& record);

// close_FP_CMD: ends the FSUIPC link and nothing else.
void CloseDrevanModule();
