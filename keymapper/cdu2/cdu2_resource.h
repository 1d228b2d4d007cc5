// Resource ids of KSV2_CDU2_KeyMapper.exe: the controls of its main window, which holds the
// 69 keys of the keyboard and the one panel-window row. The ids the mapper core defines
// (main window, Key Input, About, icons) come from the core's header (with the five Key
// Input controls this mapper numbers differently).
// Plain #defines: included by the resource script and by the unit's code on every target.
#pragma once

// The panel-window row: caption edit, "Find", style, width, height.
#define IDC_CDU2_CAPTION 1138
#define IDC_CDU2_FIND 1136
#define IDC_CDU2_STYLE 1147
#define IDC_CDU2_WIDTH 1144
#define IDC_CDU2_HEIGHT 1145

// Keys (ids not in slot order; see the slot table).
#define IDC_CDU2_L1 1005 // L1 to L6: 1005 to 1010
#define IDC_CDU2_INIT 1011
#define IDC_CDU2_A 1012
#define IDC_CDU2_RTE 1013 // RTE to NEXT: 1013 to 1026
#define IDC_CDU2_B 1027   // B to E: 1027 to 1030
#define IDC_CDU2_F 1038   // F to Z: 1038 to 1058
#define IDC_CDU2_SP 1059
#define IDC_CDU2_DEL 1060
#define IDC_CDU2_SLASH 1061
#define IDC_CDU2_CLR 1062
#define IDC_CDU2_1 1075 // 1 to 9: 1075 to 1083
#define IDC_CDU2_DOT 1084
#define IDC_CDU2_0 1085
#define IDC_CDU2_SIGN 1086
#define IDC_CDU2_R1 1087 // R1 to R6: 1087 to 1092

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
