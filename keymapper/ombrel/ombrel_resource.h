// Resource ids of KSV2_MCP_KeyMapper.exe: its part dialogs, the part buttons and window rows
// of its main window, and the slot buttons of every part dialog. The ids the mapper core
// defines (main window, Key Input, About, icons) come from the core's header.
// Plain #defines: included by the resource script and by the unit's code on every target.
#pragma once

// Part dialogs.
#define IDD_OMBREL_EFIS 135
#define IDD_OMBREL_MCP 136
#define IDD_OMBREL_CTL 137

// Part buttons of the main window.
#define IDC_OMBREL_MCP_PART 1099
#define IDC_OMBREL_EFIS_PART 1100
#define IDC_OMBREL_CTL_PART 1103

// Window rows of the main window: caption edit, "Find", style, width, height.
#define IDC_OMBREL_MCP_CAPTION 1163
#define IDC_OMBREL_MCP_FIND 1162
#define IDC_OMBREL_MCP_STYLE 1167
#define IDC_OMBREL_MCP_WIDTH 1146
#define IDC_OMBREL_MCP_HEIGHT 1166
#define IDC_OMBREL_EFIS_CAPTION 1159
#define IDC_OMBREL_EFIS_FIND 1168
#define IDC_OMBREL_EFIS_STYLE 1160
#define IDC_OMBREL_EFIS_WIDTH 1149
#define IDC_OMBREL_EFIS_HEIGHT 1161
#define IDC_OMBREL_CTL_CAPTION 1164
#define IDC_OMBREL_CTL_FIND 1165
#define IDC_OMBREL_CTL_STYLE 1147
#define IDC_OMBREL_CTL_WIDTH 1144
#define IDC_OMBREL_CTL_HEIGHT 1145

// MCP dialog.
#define IDC_MCP_TOGA_SET 1127
#define IDC_MCP_TOGA_CLR 1136
#define IDC_MCP_AT_UP 1139
#define IDC_MCP_AT_DN 1141
#define IDC_MCP_FD_UP 1142
#define IDC_MCP_FD_DN 1143
#define IDC_MCP_VNAV 1153
#define IDC_MCP_LNAV 1154
#define IDC_MCP_LOC 1155
#define IDC_MCP_APP 1156
#define IDC_MCP_CMDA 1157
#define IDC_MCP_CMDC 1158
#define IDC_MCP_CMDB 1159
#define IDC_MCP_CWSA 1160
#define IDC_MCP_CWSB 1161
#define IDC_MCP_APDIS_UP 1144
#define IDC_MCP_APDIS_DN 1145
#define IDC_MCP_CRS_PUSH1 1164
#define IDC_MCP_CRS_RIGHT 1133
#define IDC_MCP_CRS_LEFT 1132
#define IDC_MCP_CRS_FAST_RIGHT 1135
#define IDC_MCP_CRS_FAST_LEFT 1134
#define IDC_MCP_CRS_PUSH2 1165
#define IDC_MCP_SPD_PUSH1 1170
#define IDC_MCP_SPD_RIGHT 1169
#define IDC_MCP_SPD_LEFT 1168
#define IDC_MCP_N1 1140
#define IDC_MCP_SPD 1147
#define IDC_MCP_FLCH 1148
#define IDC_MCP_SPD_FAST_RIGHT 1181
#define IDC_MCP_SPD_FAST_LEFT 1180
#define IDC_MCP_SPD_PUSH2 1188
#define IDC_MCP_HDG_PUSH1 1173
#define IDC_MCP_HDG_RIGHT 1172
#define IDC_MCP_HDG_LEFT 1171
#define IDC_MCP_HDG_SEL 1149
#define IDC_MCP_HDG_HLD 1150
#define IDC_MCP_HDG_FAST_RIGHT 1183
#define IDC_MCP_HDG_FAST_LEFT 1182
#define IDC_MCP_HDG_PUSH2 1189
#define IDC_MCP_ALT_PUSH1 1176
#define IDC_MCP_ALT_RIGHT 1175
#define IDC_MCP_ALT_LEFT 1174
#define IDC_MCP_ALT_HLD 1151
#define IDC_MCP_ALT_FAST_RIGHT 1185
#define IDC_MCP_ALT_FAST_LEFT 1184
#define IDC_MCP_ALT_PUSH2 1190
#define IDC_MCP_VS_PUSH1 1179
#define IDC_MCP_VS_RIGHT 1178
#define IDC_MCP_VS_LEFT 1177
#define IDC_MCP_VS 1152
#define IDC_MCP_VS_FAST_RIGHT 1187
#define IDC_MCP_VS_FAST_LEFT 1186
#define IDC_MCP_VS_PUSH2 1191

// EFIS dialog.
#define IDC_EFIS_MINS 1143
#define IDC_EFIS_MINS_RIGHT 1131
#define IDC_EFIS_MINS_LEFT 1130
#define IDC_EFIS_BARO 1144
#define IDC_EFIS_BARO_RIGHT 1052
#define IDC_EFIS_BARO_LEFT 1051
#define IDC_EFIS_FPV 1126
#define IDC_EFIS_MTR 1127
#define IDC_EFIS_SEL1_UP 1132
#define IDC_EFIS_SEL1_DN 1133
#define IDC_EFIS_MODE_LEFT 1134
#define IDC_EFIS_MODE_RIGHT 1135
#define IDC_EFIS_CTR 1128
#define IDC_EFIS_TFC 1129
#define IDC_EFIS_SEL2_UP 1145
#define IDC_EFIS_SEL2_DN 1147
#define IDC_EFIS_RANGE_LEFT 1146
#define IDC_EFIS_RANGE_RIGHT 1148
#define IDC_EFIS_WX 1136
#define IDC_EFIS_STA 1137
#define IDC_EFIS_WPT 1138
#define IDC_EFIS_APRT 1139
#define IDC_EFIS_DATA 1140
#define IDC_EFIS_POS 1141
#define IDC_EFIS_TERR 1142

// Control Key dialog: buttons "0" to "7" are 1149 to 1156.
#define IDC_CTL_0 1149

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
