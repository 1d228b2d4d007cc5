// HubWineTest: the real Kestov2.exe under Wine, seen from its panel and from dlg-probe.
//
// Each test writes ".\Kestov2.ini" and the panel's INI file into its scratch folder (the
// hub's working directory, which also holds a copy of KSV2_COM_Test.dll, so that a
// profile's `Module` text "KSV2_COM_Test.dll" loads it as written), puts panel emulators
// on COM ports of the prefix, starts the hub, and reads and drives its dialog and message
// boxes with dlg-probe.exe in the same prefix and display.
#pragma once

#include "panel_emulator.h"
#include "probe_report.h"
#include "wine_test.h"

#include <memory>
#include <string>
#include <vector>

namespace e2e {

// The radio-stack panel of these scenarios: type "COM", version "1.2".
constexpr const char kPanelType[] = "COM";
constexpr const char kPanelVersion[] = "1.2";

// A profile section that loads KSV2_COM_Test with the given extra lines.
std::string ComTestProfile(const std::string& extraLines);

class HubWineTest : public WineTest {
  protected:
    void SetUp() override;

    // Starts a panel of this type and maps a free COM port to it; *com gets its number.
    PanelEmulator& AddPanel(const std::string& type, int* com);
    // Writes ".\COM.ini": the profile list, the hub keys (LastSelection, Retry), and the
    // section [Aircraft1].
    void WriteComIni(const std::string& hubKeys, const std::string& profileLines);
    // Writes ".\Kestov2.ini" remembering a panel of this type on these ports.
    void RememberPorts(const std::vector<int>& ports, const std::string& type = kPanelType);

    // Starts Kestov2.exe in the scratch folder.
    Process& StartHub();
    // Runs dlg-probe with these arguments and waits for its end.
    ProbeReport Probe(const std::vector<std::string>& args);
    // Waits for the main dialog with exactly this title and dumps it.
    ProbeWindow DumpHub(const std::string& title);
    // Closes the dialog with this title through its close box (the system close command)
    // and waits until the window is gone.
    void CloseHub(const std::string& title);

    // The texts the panel received from index from on.
    static std::vector<std::string> FramesFrom(PanelEmulator& panel, std::size_t from = 0);

  private:
    std::vector<std::unique_ptr<PanelEmulator>> panels_;
};

} // namespace e2e
