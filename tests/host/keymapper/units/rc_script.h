// Reads the dialogs of a mapper's resource script, for host tests: per dialog template its
// controls with their ids, kinds, texts and whether the template starts them enabled.
//
// The headless dialog reads no templates, so a test declares what a program's script says
// (RcDeclareTemplates) and checks its tables against it (which button stands in which
// dialog, which start disabled). Only the statements the mappers' scripts use are read:
// "#define NAME "text"" (the texts a script hands to the shared resources),
// "NAME DIALOGEX ...", BEGIN/END, PUSHBUTTON, DEFPUSHBUTTON, EDITTEXT, CONTROL (buttons and
// check boxes); static texts, group boxes and pictures carry no id and are skipped. Symbolic
// ids resolve through the "#define NAME number" lines of the headers given.
#pragma once

#include "ui_fake.h"

#include <map>
#include <string>
#include <vector>

struct RcControl {
    int id;
    UiFakeControlKind kind;
    std::string text;
    bool enabled;
};

struct RcDialog {
    int id;
    std::string caption;
    std::vector<RcControl> controls;

    // The control with id, or null.
    const RcControl* Find(int controlId) const;
};

struct RcScript {
    std::map<int, RcDialog> dialogs;            // by template id
    std::map<std::string, std::string> defines; // the script's own "#define NAME "text""
    std::string error;                          // empty when the script and headers were read
};

// Reads script, resolving symbolic ids through headers. error names the first statement
// that could not be read.
RcScript RcReadScript(const std::string& script, const std::vector<std::string>& headers);

// Declares every dialog of script to the headless dialog (UiFakeSetTemplate). The texts
// stay script's: it must outlive the dialogs made from the declarations.
void RcDeclareTemplates(const RcScript& script);
