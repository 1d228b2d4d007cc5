// The --map option of link-echo: how a COM port name reaches a device.
//
// On the host, COM names reach device paths through the serial kit's port table; under
// Windows (and Wine) the system maps them itself, so the option is refused there.
#pragma once

// Applies "COMn=/dev/pts/X". False, with a message on standard error, when the text is
// malformed or this build has no port table.
bool ApplyPortMapOption(const char* option);
