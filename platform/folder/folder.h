// The process's working folder and whether a file exists: what the X-Plane plug-in hub
// needs to find its INI files and modules beside itself inside the simulator's folder.
//
// Paths are written as on Windows (".\Resources\plugins\"); the host backend reads '\' as
// its own separator. Backends: win32 calls the system's current-directory functions, host
// the POSIX ones.
#pragma once

// True when path names an existing file or folder.
bool FolderPathExists(const char* path);

// Copies the absolute working folder into buffer (size bytes, at most size - 1
// characters); false, with buffer emptied, when it does not fit or cannot be read.
bool FolderGetWorking(char* buffer, int size);

// Makes path the working folder; false when it cannot be entered (nothing changes).
bool FolderSetWorking(const char* path);
