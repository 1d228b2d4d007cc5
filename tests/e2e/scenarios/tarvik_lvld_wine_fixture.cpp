// The TarvikLvldWineTest fixture: the Level-D module, its INI file and the SDK stand-in.
#include "tarvik_lvld_wine_fixture.h"

#include <filesystem>

namespace e2e {

namespace {

constexpr char kModule[] = "KSV2_Tarvk_LVLD763_FSUIPC";
constexpr char kSdkLibrary[] = "LVLDSDK.dll";

} // namespace

void TarvikLvldWineTest::SetUp() {
    TarvikWineTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // The module and the add-on's library beside each other in the hub's working folder.
    for (const std::string& dll : {std::string(kModule) + ".dll", std::string(kSdkLibrary)}) {
        std::error_code error;
        std::filesystem::copy_file(Win32Binary(dll), Scratch().Path(dll), error);
        ASSERT_FALSE(error) << dll << ": " << error.message()
                            << " (build the Windows target first)";
    }
}

Process& TarvikLvldWineTest::StartHubWithLvldModule() {
    WindowsRun run;
    // Empty counts as unset: the SDK stand-in keeps its files in the hub's working folder,
    // the scratch folder, whatever the test's own environment holds.
    run.env["KSV2_LVLD_STANDIN"] = "";
    Process& hub = StartWindows("Kestov2.exe", run);
    EXPECT_GE(WaitForFrame(Panel(), "CMDFR"), 0)
        << "the module did not start: " << FrameTexts(Panel()) << Describe(hub)
        << "\nSDK calls: " << testing::PrintToString(SdkCalls(0, true));
    return hub;
}

std::vector<std::string> TarvikLvldWineTest::SdkCalls(std::size_t from, bool withReads) {
    const std::vector<std::string> all = ReadLvldStandinCalls(Scratch().Path());
    std::vector<std::string> calls;
    for (std::size_t i = from; i < all.size(); ++i)
        if (withReads || all[i] != "read")
            calls.push_back(all[i]);
    return calls;
}

bool TarvikLvldWineTest::WaitForSdkCalls(std::size_t count, std::size_t from) {
    return WaitUntil([&] { return SdkCalls(from).size() >= count; });
}

void TarvikLvldWineTest::SetCockpit(const LvldDataBlock& block) {
    ASSERT_TRUE(WriteLvldStandinData(Scratch().Path(), block));
}

} // namespace e2e
