// Private-profile (INI) files: reads and writes with the Windows semantics.
//
// The hub and the modules keep their settings in INI files beside the working directory
// (".\Kestov2.ini", ".\<panel type>.ini") and read them into fixed buffers. These functions
// behave like GetPrivateProfileStringA and WritePrivateProfileStringA on every target:
//   - section and key names match without regard to case; blanks around names and values
//     are dropped; a value in matching quotes (single or double) loses them;
//   - a missing file, section or key reads as the default; nothing is reported;
//   - a write creates the file and the section when missing, replaces a key in place and
//     leaves every other line of the file as it was. Lines it writes are "key=value" and
//     "[section]", ended by CR LF as Windows ends them. Keys are never deleted.
// Paths are relative to the working directory, written the Windows way (".\Kestov2.ini");
// '/' is accepted as a separator too.
#pragma once

// Reads the value of key in section of the INI file at path into buffer, copying at most
// size - 1 characters (a longer value is cut) and always ending it with a zero when size > 0.
// A missing file, section or key gives defaultText instead (null reads as empty; trailing
// spaces of the default are dropped, as Windows drops them). A null section or key reads as
// the default. Returns the number of characters copied, without the zero; 0 when size <= 0
// or buffer is null, and then nothing is written.
int ProfileReadText(const char* section, const char* key, const char* defaultText, char* buffer,
                    int size, const char* path);

// Writes key=value into section of the INI file at path: the file and the section are made
// when missing, an existing key's line is replaced in place, all other lines are kept.
// Blanks around the names and the value are dropped (a read drops them anyway). Returns
// false, leaving the file untouched, when an argument is null, a name is empty, a text holds
// a line break, the key holds '=' or begins with '[', or the section holds ']' (none of these
// could be read back); also false when the file cannot be written.
bool ProfileWriteText(const char* section, const char* key, const char* value, const char* path);

// The system's integer rule: optional blanks, at most one sign, then the leading decimal
// digits; 0 when there are none (and for null). Values beyond the signed 32-bit range
// saturate to INT_MIN or INT_MAX (int is 32 bits on both targets), so no input overflows.
int ProfileParseInt(const char* text);
