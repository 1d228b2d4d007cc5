// Run-time libraries: load one by name, find an exported symbol, free it.
//
// The hub loads the module libraries its aircraft profiles name and binds their exports by
// name. The name is passed to the platform's loader exactly as written, so relative names
// resolve by that platform's own search order (on Windows the program's folder, the working
// directory and the system folders; on the host the dynamic linker's paths, or the path
// itself when the name holds a '/').
#pragma once

// An open library; null stands for none.
typedef struct LibraryOpaque* LibraryHandle;

// Loads the library called name (used exactly as written) with all its symbols resolved
// now; null when it cannot be loaded or name is null or empty. Never throws, never ends the
// process.
LibraryHandle LibraryLoad(const char* name);

// The address of the exported symbol name in library, or null when it has none (or either
// argument is null).
void* LibraryFindSymbol(LibraryHandle library, const char* name);

// Releases a library loaded by LibraryLoad; addresses found in it are no longer valid once
// the last load of it is freed. Nothing happens for null.
void LibraryFree(LibraryHandle library);
