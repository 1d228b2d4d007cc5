// The hub's two dialogs as its resource script makes them, for host tests.
//
// Per control of IDD_MAIN: id, kind, the template's text (null where the program sets the
// text), place and size in dialog units, style bits and whether it starts enabled.
// ui_wine_tests checks this table against the real dialog under Wine; the hub's host
// tests declare it to the headless dialog with UiFakeSetTemplate(IDD_MAIN,
// Kestov2MainTemplate()), so that clicks toggle the check boxes and "Load FS Module"
// starts disabled as on Windows.
#pragma once

#include "resource.h"
#include "ui_fake.h"

#include <vector>

struct Kestov2Control {
    int id;
    UiFakeControlKind kind;
    const char* windowClass;
    const char* text;
    int x, y, w, h; // h < 0: a combo box, whose list height does not show
    unsigned styleMask, style;
    bool enabled;
};

// The controls of IDD_MAIN in the template's order.
inline const std::vector<Kestov2Control>& Kestov2MainControls() {
    using K = UiFakeControlKind;
    constexpr unsigned kButtonType = 0xF, kEditBits = 0x801, kComboType = 0x3, kStaticType = 0x1F;
    constexpr unsigned kGroupBox = 7, kAutoCheckBox = 3, kDropDown = 2, kCentred = 1;
    constexpr unsigned kCentredReadOnly = 0x801;
    static const std::vector<Kestov2Control> controls = {
        {IDC_STATIC, K::Static, "Button", "Panel Info.", 7, 7, 172, 64, kButtonType, kGroupBox,
         true},
        {IDC_STATIC, K::Static, "Static", "Port:", 12, 19, 19, 8, kStaticType, 0, true},
        {IDC_PORT, K::ComboBox, "ComboBox", nullptr, 29, 17, 37, -1, kComboType, kDropDown, true},
        {IDC_STATIC, K::Static, "Static", "Type:", 68, 19, 19, 8, kStaticType, 0, true},
        {IDC_PANEL_TYPE, K::Edit, "Edit", nullptr, 88, 17, 27, 12, kEditBits, kCentredReadOnly,
         true},
        {IDC_STATIC, K::Static, "Static", "Version:", 118, 19, 26, 8, kStaticType, 0, true},
        {IDC_PANEL_VERSION, K::Edit, "Edit", nullptr, 146, 17, 26, 12, kEditBits, kCentredReadOnly,
         true},
        {IDC_AIRCRAFT, K::ComboBox, "ComboBox", nullptr, 12, 33, 161, -1, kComboType, kDropDown,
         true},
        {IDC_LOAD_MODULE, K::PushButton, "Button", "Load FS Module", 13, 46, 158, 14, kButtonType,
         0, false},
        {IDC_RETRY, K::CheckBox, "Button", "Re-Try && Auto-Load Option", 43, 61, 102, 8,
         kButtonType, kAutoCheckBox, true},
        {IDC_STATIC, K::Static, "Button", "Test     ", 7, 72, 172, 27, kButtonType, kGroupBox,
         true},
        {IDC_TEST, K::CheckBox, "Button", "", 31, 72, 8, 8, kButtonType, kAutoCheckBox, true},
        {IDC_SHOW_DSP, K::CheckBox, "Button", "", 39, 72, 8, 8, kButtonType, kAutoCheckBox, true},
        {IDC_STATIC, K::Static, "Static", "Rx:", 9, 84, 10, 8, kStaticType, 0, true},
        {IDC_RX_HEAD, K::Edit, "Edit", nullptr, 20, 83, 22, 12, kEditBits, kCentredReadOnly, true},
        {IDC_RX_TAIL, K::Edit, "Edit", nullptr, 43, 83, 29, 12, kEditBits, kCentredReadOnly, true},
        {IDC_RX_COUNT, K::Edit, "Edit", nullptr, 73, 83, 14, 12, kEditBits, kCentredReadOnly, true},
        {IDC_STATIC, K::Static, "Static", "Tx:", 98, 84, 11, 8, kStaticType, 0, true},
        {IDC_TX_HEAD, K::Edit, "Edit", nullptr, 110, 83, 23, 12, kEditBits, kCentred, true},
        {IDC_TX_TAIL, K::Edit, "Edit", nullptr, 133, 83, 30, 12, kEditBits, kCentred, true},
        {IDC_SEND_TEST, K::PushButton, "Button", "T", 163, 83, 11, 12, kButtonType, 0, true},
        // The release line: two centred lines, wording of our own.
        {IDC_STATIC, K::Static, "Static", nullptr, 7, 100, 172, 16, kStaticType, kCentred, true},
    };
    return controls;
}

// IDD_MAIN for the headless dialog (the addressable controls; the client area about as
// Windows makes it).
inline UiFakeTemplate Kestov2MainTemplate() {
    UiFakeTemplate t;
    for (const Kestov2Control& c : Kestov2MainControls())
        if (c.id != IDC_STATIC)
            t.controls.push_back(UiFakeControlDecl{c.id, c.kind, c.text, c.enabled});
    t.clientWidth = 372;
    t.clientHeight = 231;
    return t;
}

// IDD_ABOUTBOX for the headless dialog: its OK button is the default one.
inline UiFakeTemplate Kestov2AboutTemplate() {
    UiFakeTemplate t;
    t.controls = {{kIdOk, UiFakeControlKind::DefPushButton, "OK", true}};
    return t;
}
