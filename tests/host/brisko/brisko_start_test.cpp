// The Brisko module's start-up (init_FP_CMD) up to the panel placement, and its failures.
#include "brisko_fixture.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>

using ::testing::IsEmpty;

namespace {

constexpr char kKeyMap[] = "KSV2_Brisko_Test.dat";

bool WriteKeyMap(const char* path) {
    KeyMapImage image(KeyMapUnit::Brisko);
    image.SetStep(29, 0, KeyMapKeyStep(29, 0x1E, false));
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(image.Bytes(), 1, image.Size(), file) == image.Size();
    return std::fclose(file) == 0 && ok;
}

int VersionReads() {
    int reads = 0;
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        if (!access.write && access.offset == 0x3304u)
            ++reads;
    return reads;
}

struct FailedStart {
    const char* name;
    const char* keyMap1;
    const char* lastSelection;
    const char* message;
};

void PrintTo(const FailedStart& c, std::ostream* os) {
    *os << c.name;
}

const std::string kLongPath = std::string(250, 'k') + ".dat";
const std::string kLongPathMessage = "Key-Map file for Brisko loading failed:\n" + kLongPath;

class BriskoFailedStart : public BriskoFixture,
                          public ::testing::WithParamInterface<FailedStart> {};

// A missing profile or key map: one owner-less stop message with the module's caption,
// false, and nothing asked of the simulator.
TEST_P(BriskoFailedStart, ShowsItsStopMessage) {
    const FailedStart& c = GetParam();
    ASSERT_TRUE(ProfileWriteText("Brsko", "LastSelection", c.lastSelection, kBriskoIni));
    UiFakeQueueFileDialogAnswer(false, nullptr);
    EXPECT_FALSE(StartBriskoModule(c.keyMap1, "", 0, false));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, "Kestov/Brisko");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].buttons, UiButtons::Ok);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_FALSE(ModuleReady);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BriskoFailedStart,
    ::testing::Values(
        FailedStart{"NoProfile", kKeyMap, "",
                    "Selected Aircraft is missing.\nCheck INI file: .\\Brsko.ini"},
        FailedStart{"DialogCancelled", "", "1", "Key-Map File for Brisko NOT specified"},
        FailedStart{"KeyMapMissingLongPath", kLongPath.c_str(), "1", kLongPathMessage.c_str()}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return info.param.name; });

// The open-file dialog offers the Brisko key maps.
TEST_F(BriskoFixture, EmptyKeyMapArgumentOpensTheBriskoDialog) {
    ASSERT_TRUE(WriteKeyMap(kKeyMap));
    UiFakeQueueFileDialogAnswer(true, kKeyMap);
    StartBriskoModule("", "", 0, false);
    const auto dialogs = UiFakeFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Open File (Brisko Func)");
    EXPECT_STREQ(KeyMapPath, kKeyMap);
    EXPECT_EQ(BriskoKeyMap.Step(29, 0).code, 29u);
}

// Without the simulator's window the start-up fails silently, without opening the link.
TEST_F(BriskoFixture, NoSimulatorFailsSilently) {
    ASSERT_TRUE(WriteKeyMap(kKeyMap));
    FakeDesktopCloseWindow(sim_);
    EXPECT_FALSE(StartBriskoModule(kKeyMap, "", 0, false));
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    EXPECT_FALSE(FsuipcClient::IsOpen());
}

// An FSUIPC older than 3.7 is refused with its message and the link closed again.
TEST_F(BriskoFixture, OldFsuipcIsRefused) {
    ASSERT_TRUE(WriteKeyMap(kKeyMap));
    FsuipcFakeSetValue(0x3304, 4, 0x36990000);
    EXPECT_FALSE(StartBriskoModule(kKeyMap, "", 0, false));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Use FSUIPC version 3.7 or later");
    EXPECT_EQ(boxes[0].caption, "Kestov/Brisko");
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_FALSE(SimLinkOpen);
}

// A start-up whose placement fails (no panel window in the profile) has loaded the key map
// and opened the link; the next start-up does not open or check the link again, and the
// module stays silent.
TEST_F(BriskoFixture, FailedPlacementKeepsTheLinkOpen) {
    ASSERT_TRUE(WriteKeyMap(kKeyMap));
    EXPECT_FALSE(StartBriskoModule(kKeyMap, "", 25, false));
    EXPECT_EQ(SleepTime, 25);
    EXPECT_EQ(BriskoKeyMap.Step(29, 0).code, 29u);
    EXPECT_TRUE(SimLinkOpen);
    EXPECT_TRUE(FsuipcClient::IsOpen());
    EXPECT_EQ(VersionReads(), 1);
    EXPECT_EQ(DesktopGetForegroundWindow(), sim_);

    ClearLogs();
    EXPECT_FALSE(StartBriskoModule(kKeyMap, "", 25, false));
    EXPECT_EQ(VersionReads(), 0);
    EXPECT_TRUE(FsuipcClient::IsOpen());
    EXPECT_FALSE(ModuleReady);
    EXPECT_EQ(Dispatch("CDU1"), "");
    EXPECT_THAT(PlayedKeys(), IsEmpty());
}

} // namespace
