// Every dialog of a binary as Windows lays it out: the binary's resources are loaded as data
// (nothing of it runs), each dialog template is created hidden, and its visible controls are
// read back in pixels with the room their texts need in the control's own font.
#pragma once

#include "dialog_rules.h"

#include <string>
#include <vector>

namespace layout {

// A read-only field that the program fills with texts of a known set (a style name, a size):
// the capture measures the widest of them in the field (Control::shows).
struct FilledField {
    int dialog = 0;
    int id = 0;
    std::vector<std::string> texts;
};

// Captures the dialogs of the binary at path, in resource order, measuring the fields it is
// told of. False with *error set when the binary cannot be loaded or a dialog not created or
// measured.
bool CaptureDialogs(const std::string& path, const std::vector<FilledField>& fields,
                    std::vector<Dialog>* dialogs, std::string* error);

} // namespace layout
