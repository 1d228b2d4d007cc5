// The X-Plane stand-in's entry, exported by our stand-in XPLM_64.dll: the program
// xplane-standin.exe only calls it, so the simulator core, the plug-in it loads and the
// commands all live in the one library the plug-in imports the SDK from.
#pragma once

// Runs the stand-in with the program's arguments (README.md); its exit code.
extern "C" int XplaneStandinRun(int argc, char** argv);
