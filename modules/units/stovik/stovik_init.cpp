// The Stovik module's start-up and close.
#include "stovik_init.h"

#include "fsuipc.h"
#include "module_ini.h"
#include "stovik_placement.h"
#include "sim_link.h"
#include "sim_window.h"
#include "stovik_settings.h"
#include "stovik_state.h"

#include <cstdio>

namespace {
char iniPath[sizeof(ModuleIni::path)];
} // namespace

bool StartStovikModule(const char* iniName) {
    const char* name = iniName != nullptr ? iniName : "";
    // A name too long for the path is cut, like any INI path.
    std::snprintf(iniPath, sizeof iniPath, ".\\%s.ini", name);
    ModuleReady = false;
    if (!ModuleIniStart(StovikIni, iniPath, name, kStovikCaption))
        return false;
    ReadStovikSettings(StovikIni, Settings);
    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        return false; // the simulator is not running
    DesktopSetForegroundWindow(SimMainWindow);
    if (!SimLinkConnect(SimMainWindow, SimLinkOpen, SimRequest, kStovikCaption))
        return false;
    PanelPlacementStart(kStovikPanelPlacement, ModuleInstance, StovikIni);
    if (!PlacePanelWindow())
        return false;
    ModuleReady = true;
    return true;
}

void CloseStovikModule() {
    ClosePanelConfigDialog();
    FsuipcError error = FsuipcOk;
    FsuipcClient::Close(&error);
}
