// What each mapper's slot buttons must do, written in the mapper's own terms (runs of
// consecutive ids, the title rules), independently of the units' own tables: per button
// the dialog it stands in, its slot, the window its mouse points belong to, and the title
// Key Input shows for it.
#pragma once

#include <string>
#include <vector>

struct ExpectedButton {
    int templateId;
    int controlId;
    int slot;
    int block; // the panel window of the slot's mouse points
};

// The buttons of program name ("Brisko", "Ombrel", "Tarvik", "SmallBrisko", "Cdu2").
std::vector<ExpectedButton> ExpectedButtons(const std::string& name);

// The title of Key Input opened for slot of program name.
std::string ExpectedKeyInputTitle(const std::string& name, int slot);
