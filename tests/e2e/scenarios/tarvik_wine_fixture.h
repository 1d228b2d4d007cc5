// TarvikWineTest: a Tarvik panel, Kestov2.exe with KSV2_Tarvk_DEFAULT_FSUIPC and the
// simulator stand-in, all under Wine (ModuleWineTest); the test writes ".\Tarvk.ini".
#pragma once

#include "module_wine_fixture.h"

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

class TarvikWineTest : public ModuleWineTest {
  protected:
    TarvikWineTest()
        : ModuleWineTest({"Tarvk", "2.0", "KSV2_Tarvk_DEFAULT_FSUIPC", kTarvikKeyMapFile, ""}) {}

    // Writes ".\Tarvk.ini": one profile (aircraft) loading module with the key map,
    // FastRotate on, the label lines and the extra lines (e.g. "UpdateTime=100\r\n").
    void WriteTarvikIni(const LabelLines& lines, const std::string& extraLines,
                        const std::string& aircraft = "Default aircraft",
                        const std::string& module = "KSV2_Tarvk_DEFAULT_FSUIPC");
};

} // namespace e2e
