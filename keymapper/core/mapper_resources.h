/* Resource and control ids that every key mapper shares: the main window, the About box
   and the Key Input dialog. Plain #defines, so that the mappers' resource scripts include
   this file as well as the C++ sources. */
#ifndef KSV2_MAPPER_RESOURCES_H
#define KSV2_MAPPER_RESOURCES_H

#define IDD_ABOUT 103        /* "About": icon 107, the unit's text, "OK" */
#define IDI_MAPPER 107       /* large icon of the main window's class and of the About box */
#define IDI_MAPPER_SMALL 108 /* small icon of the main window's class */
#define IDS_MAPPER_CLASS 110 /* string: the main window's class name "Kestov_Key_Mapper" */
#define IDD_KEY_INPUT 130    /* "Key Input" */
#define IDB_KNOB 131         /* the knob picture of the part dialogs */
#define IDD_MAPPER 133       /* the main window (CLASS "Kestov_Key_Mapper") */

/* Main window commands every mapper has (IDOK "OK (Save)" and IDCANCEL "Cancel" besides). */
#define IDC_MAPPER_ABOUT 1101
#define IDC_MAPPER_LOAD 1102

/* Key Input (dialog 130) as most mappers have it. */
#define IDC_KEY_STEPS 1002      /* read-only edit: the macro as text */
#define IDC_KEY_DONE 1052       /* "DONE" */
#define IDC_KEY_ERASE 1053      /* "ERASE" */
#define IDC_KEY_CANCEL 1054     /* "CANCEL" */
#define IDC_KEY_ENABLE 1150     /* check box "Enable" (mouse mode) */
#define IDC_KEY_X 1151          /* read-only number edit beside "X-Pos:" */
#define IDC_KEY_Y 1152          /* read-only number edit beside "Y-Pos:" */
#define IDC_KEY_SET 1153        /* "Set": start a mouse pick */
#define IDC_KEY_LBUTTON 1154    /* check box "L-Button" */
#define IDC_KEY_LDBLCLK 1135    /* check box "L-DBLCLK" */
#define IDC_KEY_RBUTTON 1125    /* check box "R-Button" */
#define IDC_KEY_WHEEL_UP 1167   /* check box "Wheel+" */
#define IDC_KEY_WHEEL_DOWN 1168 /* check box "Wheel-" */

/* The CDU2 mapper's Key Input gives five of them other ids. */
#define IDC_KEY2_ENABLE 1130
#define IDC_KEY2_X 1128
#define IDC_KEY2_Y 1129
#define IDC_KEY2_LBUTTON 1133
#define IDC_KEY2_SET 1134

#endif
