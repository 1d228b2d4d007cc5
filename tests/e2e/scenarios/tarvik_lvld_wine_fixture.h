// TarvikLvldWineTest: a Tarvik panel, Kestov2.exe with KSV2_Tarvk_LVLD763_FSUIPC, the
// simulator stand-in and our LVLDSDK.dll stand-in (tools/lvld-standin), all under Wine.
//
// On top of TarvikWineTest: the scratch folder (the hub's working directory) also holds the
// Level-D module and LVLDSDK.dll, and the SDK stand-in keeps its files there: the test
// sets the add-on's cockpit state and follows the module's SDK calls through them.
#pragma once

#include "lvld_standin_files.h"
#include "tarvik_wine_fixture.h"

#include <string>
#include <vector>

namespace e2e {

class TarvikLvldWineTest : public TarvikWineTest {
  protected:
    void SetUp() override;

    // Starts Kestov2.exe in the scratch folder and waits until the module has started
    // ("CMDFR" at the panel); the process.
    Process& StartHubWithLvldModule();

    // The module's SDK calls from index from on, "read" lines left out unless withReads.
    std::vector<std::string> SdkCalls(std::size_t from = 0, bool withReads = false);
    // How many calls the log holds.
    std::size_t SdkCallCount() { return ReadLvldStandinCalls(Scratch().Path()).size(); }
    // Waits until the calls from index from on, reads left out, number at least count.
    bool WaitForSdkCalls(std::size_t count, std::size_t from);
    // Hands the module a new cockpit state on its next ReadLVLDData.
    void SetCockpit(const LvldDataBlock& block);
};

} // namespace e2e
