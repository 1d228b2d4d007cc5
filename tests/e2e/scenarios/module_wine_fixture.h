// ModuleWineTest: a panel, Kestov2.exe with one module library and the simulator stand-in,
// all under Wine, seen from the panel and from the stand-in.
//
// Each test starts the stand-in (sim-standin.exe, the simulator's main window and its
// FSUIPC), writes the panel's INI file, a key map made by keymap-gen and ".\Kestov2.ini"
// remembering the panel's port into its scratch folder (the hub's working directory, which
// also holds a copy of the module library), and starts the hub, which finds the panel and
// loads the module at once. The unit's fixture (TarvikWineTest, OmbrelWineTest) names the
// panel, the module and the key map, and writes the unit's INI file.
#pragma once

#include "panel_emulator.h"
#include "standin_session.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

// What a unit's scenarios run: the panel's type and version, the module library (without
// ".dll", copied beside the hub), the key-map file in the hub's working directory and the
// unit keymap-gen makes it for (empty: keymap-gen's default, the Tarvik).
struct ModuleWineSetup {
    const char* panelType;
    const char* panelVersion;
    const char* module;
    const char* keyMapFile;
    const char* keyMapUnit;
};

class ModuleWineTest : public StandinWineTest {
  protected:
    explicit ModuleWineTest(const ModuleWineSetup& setup) : setup_(setup) {}
    void SetUp() override;

    // Makes the key map with keymap-gen and these items (e.g. {"slot", "11", "key:0x5A:0x2C"}).
    void MakeKeyMap(const std::vector<std::string>& items);

    // Starts the panel on a free COM port and remembers that port for the hub.
    PanelEmulator& StartPanel();
    // Starts Kestov2.exe in the scratch folder and waits until the module has started
    // ("CMDFR" at the panel); the process.
    Process& StartHubWithModule();
    // The simulator quits; the module answers the next poll "CMDEXIT", the hub forwards
    // it, resets the panel ("CMDRST") and ends by itself with code 0. Prints the timings
    // under the label.
    void SimulatorQuits(Process& hub, std::chrono::steady_clock::time_point hubStarted,
                        const char* label);

    // Sends a record from the panel and waits for a stand-in line (from now on) that starts
    // with text; the line, or empty and a failure.
    std::string SendAndWaitForStandin(const char* record, const std::string& text);
    // Waits for a frame with exactly this text at or after index from; its index or -1.
    int WaitForPanel(const char* text, std::size_t from);

    // The texts the panel received from index from on.
    std::vector<std::string> PanelTexts(std::size_t from = 0);
    // How many frames the panel has received.
    std::size_t PanelCount() { return panel_->Frames().size(); }
    // The arrival time of frame index.
    std::chrono::steady_clock::time_point PanelTime(std::size_t index);
    // The stand-in's FSUIPC value at offset (size bytes, unsigned); -1 when not answered.
    long long SimValue(const char* offset, int size);

    PanelEmulator& Panel() { return *panel_; }
    const ModuleWineSetup& Setup() const { return setup_; }

  private:
    ModuleWineSetup setup_;
    std::unique_ptr<PanelEmulator> panel_;
};

// Milliseconds between two time points, for the timings the tests print.
long long MsBetween(std::chrono::steady_clock::time_point from,
                    std::chrono::steady_clock::time_point to);

// The stand-in's FSUIPC log line of a write: offset, size and the bytes, low byte first
// (e.g. FsuipcWriteLine("0x07CC", "B520")).
std::string FsuipcWriteLine(const char* offset, const char* bytes);

// How many times line occurs in text at or after mark.
int CountFrom(const std::string& text, const std::string& line, std::size_t mark);

} // namespace e2e
