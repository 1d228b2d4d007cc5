// Resource ids of KSV2_uBrisko_KeyMapper.exe: the controls of its main window, which holds
// the 23 slot buttons and the one panel-window row. The ids the mapper core defines (main
// window, Key Input, About, icons, knob picture) come from the core's header.
// Plain #defines: included by the resource script and by the unit's code on every target.
#pragma once

// The panel-window row: caption edit, "Find", style, width, height.
#define IDC_UBRISKO_CAPTION 1172
#define IDC_UBRISKO_FIND 1171
#define IDC_UBRISKO_STYLE 1154
#define IDC_UBRISKO_WIDTH 1152
#define IDC_UBRISKO_HEIGHT 1153

// Slot buttons, in slot order (slots 0 to 22).
#define IDC_UBRISKO_B0 1214
#define IDC_UBRISKO_B1 1217
#define IDC_UBRISKO_B2 1218
#define IDC_UBRISKO_B3 1219
#define IDC_UBRISKO_B4 1220
#define IDC_UBRISKO_B5 1221
#define IDC_UBRISKO_B6 1222
#define IDC_UBRISKO_B7 1223
#define IDC_UBRISKO_X_RIGHT 1224
#define IDC_UBRISKO_X_FAST_RIGHT 1225
#define IDC_UBRISKO_X_LEFT 1215
#define IDC_UBRISKO_X_FAST_LEFT 1216
#define IDC_UBRISKO_X_PUSH 1211
#define IDC_UBRISKO_Y_RIGHT 1149
#define IDC_UBRISKO_Y_FAST_RIGHT 1151
#define IDC_UBRISKO_Y_LEFT 1148
#define IDC_UBRISKO_Y_FAST_LEFT 1150
#define IDC_UBRISKO_Y_PUSH 1212
#define IDC_UBRISKO_Z_RIGHT 1137
#define IDC_UBRISKO_Z_FAST_RIGHT 1139
#define IDC_UBRISKO_Z_LEFT 1136
#define IDC_UBRISKO_Z_FAST_LEFT 1138
#define IDC_UBRISKO_Z_PUSH 1213

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
