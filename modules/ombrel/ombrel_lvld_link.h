// KSV2_MCP_LVLD_763_FSUIPC's session with the Level-D add-on's SDK library: opened at
// start-up once the FSUIPC link is open, closed after the FSUIPC link.
#pragma once

// Opens the session (LVLDSession(1, 202)); true when the add-on answers ready. Any other
// answer shows the owner-less stop message "Fail to load aircraft dependent
// module.\nCheck Level-D 767-300ER installation" with the caption "Kestov/Ombrel" and gives
// false; the FSUIPC link stays open, so a later start-up only tries the session again. No
// pause: the start-up's closing pause follows a ready session.
bool StartOmbrelLvldAddOn();

// Ends the session (LVLDSession(0, 202)), whatever the start-up gave.
void CloseOmbrelLvldAddOn();
