// The host backend's INI text handling: finding a value and setting one in a file's text.
//
// The text is the file's bytes; lines end with LF or CR LF (a lone CR counts as a blank at
// the line's end). A line "[name]" (blanks around it allowed, anything after the last ']'
// ignored) opens a section; a line with '=' is a key, its name before the first '=' and its
// value after it, blanks around both dropped. Other lines (comments, blank lines, stray text)
// belong to no key. Lines before the first section belong to none. Names match without
// regard to case; only the first section of a name and the first key of a name count, as
// with Windows.
#pragma once

#include <string>

// Sets *value to the value of key in section, with matching outer quotes (single or double)
// removed; false when the section or the key is missing (*value is then left as it was).
bool IniFindValue(const std::string& text, const std::string& section, const std::string& key,
                  std::string* value);

// Returns text with key=value set in section. An existing key's line becomes
// "<key as spelt in the file>=value"; a new key goes after the last non-blank line of its
// section; a new section "[section]" with the key goes at the end. Every other byte stays as
// it was; the lines written end with CR LF.
std::string IniWithValue(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value);
