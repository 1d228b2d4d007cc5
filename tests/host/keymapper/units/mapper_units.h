// The five mapper programs' units as the tests walk them: per program its unit, its
// resource script and headers, and what the tables must give (the slots its
// buttons record and the buttons that stay disabled), written here independently of the
// unit's own tables.
#pragma once

#include "mapper_unit.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

struct MapperProgram {
    const char* name; // for test names: "Brisko", ...
    const MapperUnit& (*unit)();
    std::string script;      // the resource script's path
    const char* mainCaption; // the main window's caption before a file is read
    const char* aboutText;   // the About box's text
    std::vector<std::string> headers;
    std::set<int> recordedSlots;   // every slot a button records
    std::set<int> disabledButtons; // slot buttons the template disables
};

// Test names show the program's name only.
inline void PrintTo(const MapperProgram& program, std::ostream* out) {
    *out << program.name;
}

// Brisko, Ombrel, Tarvik, small Brisko, CDU2.
const std::vector<MapperProgram>& MapperPrograms();

// The slot buttons of unit: the main window's, or every part dialog's, with the template
// each stands in.
struct PlacedSlotButton {
    int templateId;
    MapperSlotButton button;
};
std::vector<PlacedSlotButton> AllSlotButtons(const MapperUnit& unit);
