// One link-echo session seen from the panel's side, shared by the host and Wine tests.
//
// The panel (type "Tarvk", version "2.1") must see the handshake in order, get every
// ordinary record back unchanged (an 8-character one as 8 bytes without a zero byte) and
// no answer to display or command records, and hear "CMDRST" last when link-echo closes
// the port after its standard input has ended.
#pragma once

#include "panel_emulator.h"
#include "process.h"

// The panel configuration the session expects.
PanelEmuConfig EchoSessionPanel();

// Drives the session against a started link-echo whose standard input is a pipe.
void ExpectEchoSession(PanelEmulator& panel, e2e::Process& echo);
