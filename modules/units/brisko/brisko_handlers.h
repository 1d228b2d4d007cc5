// The Brisko module's message handlers. Each takes the message text after its three-letter
// group, plays what the text selects and answers nothing.
#pragma once

// The slot a message text selects; 0 when it selects none.
int CduKeySlot(const char* text);
int AuxButtonSlot(const char* text);
int NdButtonSlot(const char* text);
int MfdButtonSlot(const char* text);

void HandleCduKeyCommand(const char* text);
void HandleAuxCommand(const char* text);
void HandleNdfCommand(const char* text);
void HandleMfdCommand(const char* text);

// The view knobs ("VIW" and "ENC"): key-map turns in the 2D views, the view moves in the
// virtual cockpit (brisko_view.cpp).
void HandleViewCommand(const char* text);
