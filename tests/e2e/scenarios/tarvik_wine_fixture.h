// TarvikWineTest: a Tarvik panel, Kestov2.exe with KSV2_Tarvk_DEFAULT_FSUIPC and the
// simulator stand-in, all under Wine, seen from the panel and from the stand-in.
//
// Each test starts the stand-in (sim-standin.exe, the simulator's main window and its
// FSUIPC), writes ".\Tarvk.ini", a key map made by keymap-gen and ".\Kestov2.ini"
// remembering the panel's port into its scratch folder (the hub's working directory, which
// also holds a copy of the module library), and starts the hub, which finds the panel and
// loads the module at once.
#pragma once

#include "panel_emulator.h"
#include "standin_session.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

// The key-map file of these scenarios, in the hub's working directory.
constexpr const char kTarvikKeyMapFile[] = "KSV2_Tarvk_Test.dat";
// The hub's title once it has found the Tarvik panel.
constexpr const char kTarvikHubTitle[] = "Kestov2-Tarvk";

// The six label lines of the profile, in the order APC_Buff_0, APC_Buff_1, APM_Buff_0,
// APM_Buff_1, USR_Buff_0, USR_Buff_1.
using LabelLines = std::vector<std::string>;

// The 36 records the module streams to the panel on its first polls for these lines.
std::vector<std::string> PageSetUpRecords(const LabelLines& lines);

class TarvikWineTest : public StandinWineTest {
  protected:
    void SetUp() override;

    // Makes the key map with keymap-gen and these items (e.g. {"default-panel", "AP/C"}).
    void MakeKeyMap(const std::vector<std::string>& items);
    // Writes ".\Tarvk.ini": one profile (aircraft) loading module with the key map,
    // FastRotate on, the label lines and the extra lines (e.g. "UpdateTime=100\r\n").
    void WriteTarvikIni(const LabelLines& lines, const std::string& extraLines,
                        const std::string& aircraft = "Default aircraft",
                        const std::string& module = "KSV2_Tarvk_DEFAULT_FSUIPC");

    // Starts the Tarvik panel on a free COM port and remembers that port for the hub.
    PanelEmulator& StartPanel();
    // Starts Kestov2.exe in the scratch folder and waits until the module has started
    // ("CMDFR" at the panel); the process.
    Process& StartHubWithModule();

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

  private:
    std::unique_ptr<PanelEmulator> panel_;
};

// Milliseconds between two time points, for the timings the tests print.
long long MsBetween(std::chrono::steady_clock::time_point from,
                    std::chrono::steady_clock::time_point to);

} // namespace e2e
