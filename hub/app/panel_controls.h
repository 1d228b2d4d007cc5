// Control ids of the panel dialogs: Kestov2's main dialog and the X-Plane hub's panel
// dialogs have the same controls with the same ids and roles. Plain #defines, for the
// resource scripts and the code on every target.
#pragma once

#define IDC_AIRCRAFT 1001
#define IDC_PANEL_TYPE 1002
#define IDC_PANEL_VERSION 1003
#define IDC_LOAD_MODULE 1004
#define IDC_TEST 1005
#define IDC_RX_HEAD 1006
#define IDC_RX_TAIL 1007
#define IDC_RX_COUNT 1008
#define IDC_SEND_TEST 1009
#define IDC_TX_HEAD 1010
#define IDC_TX_TAIL 1011
#define IDC_SHOW_DSP 1012
#define IDC_PORT 1013
#define IDC_RETRY 1014

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
