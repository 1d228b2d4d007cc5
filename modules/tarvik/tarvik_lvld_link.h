// The Level-D module's session with the add-on's SDK library: opened as the start-up's
// last step, closed after the FSUIPC link.
#pragma once

// Opens the session (LVLDSession(1, 202)). Ready: pauses 100 ms and gives true. Any other
// answer: the owner-less stop message "Fail to load aircraft dependent module.\nCheck
// Level-D 767-300ER installation" with the module's caption, and false; a later start-up
// tries again.
bool StartLvldAddOn();

// Closes the session (LVLDSession(0, 202)), whatever the start-up gave.
void CloseLvldAddOn();
