// The two operations each profile backend provides; only profile.cpp calls them.
//
// profile.cpp has already checked and cleaned the arguments: no pointer is null, size is
// above 0, names and value are trimmed, non-empty names, no line breaks, and the default
// has lost its trailing spaces. The win32 backend hands them to Windows; the host backend
// implements the same semantics over real files.
#pragma once

// Copies the value (or the default) into buffer, at most size - 1 characters, zero-ended;
// returns the count copied.
int ProfileBackendRead(const char* section, const char* key, const char* defaultText, char* buffer,
                       int size, const char* path);

// Writes key=value into section; true when the file was written.
bool ProfileBackendWrite(const char* section, const char* key, const char* value, const char* path);
