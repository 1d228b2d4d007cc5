// The Level-D modules' common use of the add-on's SDK library (lvld.h): the session that
// each start-up opens once the FSUIPC link is open and each close ends, and the NAV
// frequency the add-on is told after the simulator's radio is tuned.
//
// Compiled only into the Level-D modules (ksv2_module_lvld), so no other module links the
// add-on's library.
#pragma once

#include "reply_text.h"

// Opens the session (LVLDSession(1, 202)); true when the add-on answers ready. Any other
// answer shows the owner-less stop message "Fail to load aircraft dependent
// module.\nCheck Level-D 767-300ER installation" with caption and gives false. No pause.
bool OpenLvldSession(const char* caption);

// Ends the session (LVLDSession(0, 202)).
void CloseLvldSession();

// After a NAV message (its tail as read before the handler emptied it): a frequency message
// ('x' or 's' for NAV1, 'X' or 'S' for NAV2, then four digits) tells the add-on the
// frequency, command 30 for NAV1 or 31 for NAV2 with 10000 + the four digits; a select
// ("SEL...") or any other message tells nothing.
void TellLvldNavFrequency(const MessageTail& message);
