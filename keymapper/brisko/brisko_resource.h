// Resource ids of KSV2_Brisko_KeyMapper.exe: its part dialogs, the part buttons and window
// rows of its main window, and the slot buttons of every part dialog. The ids the mapper
// core defines (main window, Key Input, About, icons) come from the core's header.
// Plain #defines: included by the resource script and by the unit's code on every target.
#pragma once

// Part dialogs.
#define IDD_BRISKO_VIEW 136
#define IDD_BRISKO_CDU 137
#define IDD_BRISKO_AUX 138
#define IDD_BRISKO_ND 139
#define IDD_BRISKO_MFD 140

// Part buttons of the main window.
#define IDC_BRISKO_CDU_PART 1099
#define IDC_BRISKO_AUX_PART 1100
#define IDC_BRISKO_ND_PART 1103
#define IDC_BRISKO_VIEW_PART 1104
#define IDC_BRISKO_MFD_PART 1105

// Window rows of the main window: caption edit, "Find", style, width, height.
#define IDC_BRISKO_CDU_CAPTION 1163
#define IDC_BRISKO_CDU_FIND 1162
#define IDC_BRISKO_CDU_STYLE 1167
#define IDC_BRISKO_CDU_WIDTH 1146
#define IDC_BRISKO_CDU_HEIGHT 1166
#define IDC_BRISKO_AUX_CAPTION 1159
#define IDC_BRISKO_AUX_FIND 1168
#define IDC_BRISKO_AUX_STYLE 1160
#define IDC_BRISKO_AUX_WIDTH 1149
#define IDC_BRISKO_AUX_HEIGHT 1161
#define IDC_BRISKO_ND_CAPTION 1164
#define IDC_BRISKO_ND_FIND 1165
#define IDC_BRISKO_ND_STYLE 1147
#define IDC_BRISKO_ND_WIDTH 1144
#define IDC_BRISKO_ND_HEIGHT 1145
#define IDC_BRISKO_MFD_CAPTION 1172
#define IDC_BRISKO_MFD_FIND 1171
#define IDC_BRISKO_MFD_STYLE 1154
#define IDC_BRISKO_MFD_WIDTH 1152
#define IDC_BRISKO_MFD_HEIGHT 1153
#define IDC_BRISKO_VIEW_CAPTION 1170
#define IDC_BRISKO_VIEW_FIND 1169
#define IDC_BRISKO_VIEW_STYLE 1151
#define IDC_BRISKO_VIEW_WIDTH 1148
#define IDC_BRISKO_VIEW_HEIGHT 1150

// CDU dialog: line-select keys, function keys, digits and letters.
#define IDC_CDU_L1 1005 // L1 to L6: 1005 to 1010
#define IDC_CDU_INIT 1011
#define IDC_CDU_A 1012
#define IDC_CDU_RTE 1013
#define IDC_CDU_DEP 1014
#define IDC_CDU_ALTN 1015
#define IDC_CDU_VNAV 1016
#define IDC_CDU_FIX 1017
#define IDC_CDU_LEGS 1018
#define IDC_CDU_HOLD 1019
#define IDC_CDU_COMM 1020
#define IDC_CDU_PROG 1021
#define IDC_CDU_EXEC 1022
#define IDC_CDU_MENU 1023
#define IDC_CDU_NAV 1024
#define IDC_CDU_PREV 1025
#define IDC_CDU_NEXT 1026
#define IDC_CDU_B 1027 // B to E: 1027 to 1030
#define IDC_CDU_FUNC 1031
#define IDC_CDU_F 1038 // F to Z: 1038 to 1058
#define IDC_CDU_SP 1059
#define IDC_CDU_DEL 1060
#define IDC_CDU_SLASH 1061
#define IDC_CDU_CLR 1062
#define IDC_CDU_1 1075 // 1 to 9: 1075 to 1083
#define IDC_CDU_DOT 1084
#define IDC_CDU_0 1085
#define IDC_CDU_SIGN 1086
#define IDC_CDU_R1 1087 // R1 to R6: 1087 to 1092

// AUX dialog: buttons "1" to "8" ("3" has id 3).
#define IDC_AUX_1 1194
#define IDC_AUX_2 1195
#define IDC_AUX_3 3
#define IDC_AUX_4 1196
#define IDC_AUX_5 1197
#define IDC_AUX_6 1198
#define IDC_AUX_7 1199
#define IDC_AUX_8 1200

// ND dialog: buttons "1" to "10" are 1201 to 1210, then "11" and "12".
#define IDC_ND_1 1201
#define IDC_ND_11 1196
#define IDC_ND_12 1197

// MFD dialog: buttons "1" to "10" are 1186 to 1195.
#define IDC_MFD_1 1186

// View dialog: "<", ">", "<<", ">>" of each rotary, and the disabled push buttons.
#define IDC_VIEW_X_LEFT 1132
#define IDC_VIEW_X_RIGHT 1133
#define IDC_VIEW_X_FAST_LEFT 1134
#define IDC_VIEW_X_FAST_RIGHT 1135
#define IDC_VIEW_Y_LEFT 1140
#define IDC_VIEW_Y_RIGHT 1141
#define IDC_VIEW_Y_FAST_LEFT 1142
#define IDC_VIEW_Y_FAST_RIGHT 1143
#define IDC_VIEW_Z_LEFT 1144
#define IDC_VIEW_Z_RIGHT 1145
#define IDC_VIEW_Z_FAST_LEFT 1146
#define IDC_VIEW_Z_FAST_RIGHT 1147
#define IDC_VIEW_T_LEFT 1148
#define IDC_VIEW_T_RIGHT 1149
#define IDC_VIEW_T_FAST_LEFT 1150
#define IDC_VIEW_T_FAST_RIGHT 1151
#define IDC_VIEW_X_PUSH 1153
#define IDC_VIEW_Y_PUSH 1155
#define IDC_VIEW_Z_PUSH 1156
#define IDC_VIEW_T_PUSH 1157

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
