// The Stovik module's state and its values at load.
#include "stovik_state.h"

bool ModuleReady = false;
ModuleIni StovikIni = {};
// Starts with the struct's member defaults: every knob reversed except HDG, and a delta of 4.
StovikSettings Settings;

std::int16_t Vor1Course = 0;
std::int16_t Vor2Course = 0;
std::int16_t AdfCard = 0;
std::int16_t HeadingBug = 0;

// Also clears SimMainWindow, SimLinkOpen and SimRequest from sim_state.h, and returns the course
// shadows to 0.
void ResetStovikState() {
    ModuleReady = false;
    StovikIni = {};
    Settings = StovikSettings{};
    SimMainWindow = nullptr;
    SimLinkOpen = false;
    SimRequest = {};
    Vor1Course = 0;
    Vor2Course = 0;
    AdfCard = 0;
    HeadingBug = 0;
}
