// The module INI convention: which profile a module starts with, and where its keys are.
//
// Every module reads the INI file of its panel type in the working directory (".\COM.ini"
// for the radio stack). The key LastSelection in the section named like the file holds the
// number of the profile the user picked in the hub; the module's own keys live in the
// profile section, "Aircraft" followed by that text (for example "Aircraft3"). A start-up
// without LastSelection fails with a message box the user must act on.
#pragma once

// LastSelection is read with a 4-byte buffer: at most 3 characters.
constexpr int kLastSelectionSize = 4;

struct ModuleIni {
    char path[280];          // the INI file, as given to ModuleIniStart (".\COM.ini")
    char profileSection[16]; // "Aircraft" followed by the LastSelection text
};

// Reads LastSelection from mainSection of the INI file at path and forms the profile
// section. When it is empty or missing, shows "Selected Aircraft is missing.\nCheck INI
// file: " followed by path in an owner-less message box with caption and the stop icon, and
// returns false (ini then names the file and an empty profile section). Paths longer than
// ini.path holds are cut.
bool ModuleIniStart(ModuleIni& ini, const char* path, const char* mainSection, const char* caption);

// Reads key from the profile section into buffer (at most size - 1 characters, empty
// default); returns the number of characters read.
int ModuleIniReadText(const ModuleIni& ini, const char* key, char* buffer, int size);

// The yes-flag rule, read with a 4-byte buffer: a value whose first letter is 'y' or 'Y'
// sets flag, any other non-empty value clears it, an empty or missing value leaves it as it
// was.
void ModuleIniReadYesFlag(const ModuleIni& ini, const char* key, bool& flag);
