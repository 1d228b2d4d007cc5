// The Ombrel module frame linked straight into the test: the start-up's steps, their order
// and what each start-up resets or keeps; FP_CMD's dispatch of the message groups; and the
// module's own key-map player and control sender.
#include "ombrel_actions.h"
#include "ombrel_fixture.h"
#include "ombrel_init.h"
#include "scratch_dir.h"

#include "profile.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\Ombr.ini";
constexpr char kKeyMap[] = "KSV2_MCP_Test.dat";

// Writes an Ombrel key map whose MCP caption is caption.
bool WriteKeyMap(const char* path, const char* caption) {
    KeyMapImage image(KeyMapUnit::Ombrel);
    image.SetCaption(kMcpBlock, caption);
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(image.Bytes(), 1, image.Size(), file) == image.Size();
    return std::fclose(file) == 0 && ok;
}

std::string McpCaption() {
    return OmbrelKeyMap.Block(kMcpBlock).caption;
}

class OmbrelStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        FsuipcFakeReset();
        UiFakeReset();
        FakeDesktopSetScreenSize(65536, 65536); // absolute coordinates read as screen points
        SimLinkOpen = false;
        SimMainWindow = nullptr;
        SimRequest = FsuipcRequest{};
        KeyMapPath[0] = '\0';
        FsuipcFakeSetValue(0x3304, 4, 0x37100000);
        ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", "1", kIni));
        ASSERT_TRUE(WriteKeyMap(kKeyMap, "MCP one"));
    }
    void TearDown() override {
        FsuipcFakeReset();
        FakeDesktopStopRecordingPauses();
        ModuleReady = false;
        SimLinkOpen = false;
    }
    static void StartSimulator() {
        FakeWindowSetup setup;
        setup.className = "FS98MAIN";
        setup.caption = "Flight Simulator";
        FakeDesktopCreateWindow(setup);
    }
    static bool Start(const char* keyMap1 = kKeyMap) {
        return StartOmbrelModule(keyMap1, "", 25, false);
    }
    ScratchDir dir_;
};

// The key map, at once the simulator's window, then the version read with its two pauses;
// a later start-up only looks for the window and pauses once.
TEST_F(OmbrelStartTest, StepsInOrderWithoutAPauseBeforeTheWindowSearch) {
    StartSimulator();
    FakeDesktopClearLog();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ModuleReady);
    EXPECT_EQ(SleepTime, 25);
    EXPECT_EQ(McpCaption(), "MCP one");
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("find FS98MAIN * -> \"Flight Simulator\"", "pause 100", "pause 100"));
    const auto reads = FsuipcFakeLog();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].offset, 0x3304u);
    EXPECT_EQ(reads[0].size, 4u);

    FakeDesktopClearLog();
    FsuipcFakeClearLog();
    ASSERT_TRUE(Start());
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("find FS98MAIN * -> \"Flight Simulator\"", "pause 100"));
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
}

// LastSelection is read with a 4-byte buffer: up to three characters name the profile.
TEST_F(OmbrelStartTest, LastSelectionNamesTheProfileSection) {
    const struct {
        const char* lastSelection;
        const char* section;
    } cases[] = {{"7", "Aircraft7"}, {"12", "Aircraft12"}, {"1234", "Aircraft123"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastSelection);
        ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", c.lastSelection, kIni));
        Start();
        EXPECT_STREQ(OmbrelIni.profileSection, c.section);
    }
}

// VOR_Beeper: a value beginning with y or Y sets the flag, another value clears it, a
// missing one keeps what the previous start-up left.
TEST_F(OmbrelStartTest, VorBeeperFollowsTheProfile) {
    const struct {
        const char* value; // null: the key removed
        bool before;
        bool after;
    } cases[] = {{"yes", false, true}, {"Y", false, true},    {"no", true, false},
                 {"x", true, false},   {nullptr, true, true}, {nullptr, false, false}};
    int profile = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        // A profile of its own per case, holding the key only when the case has a value.
        const std::string number = std::to_string(++profile);
        ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", number.c_str(), kIni));
        if (c.value != nullptr) {
            ASSERT_TRUE(
                ProfileWriteText(("Aircraft" + number).c_str(), "VOR_Beeper", c.value, kIni));
        }
        vorBeeper = c.before;
        Start();
        EXPECT_EQ(vorBeeper, c.after);
    }
}

// Every start-up, even one that fails at the key map, sets the display caches and clears the
// suppression flags; the attitude fields, the one-shot clear, the select flags, the re-send
// marks and the skip of the next MCP display keep their values.
TEST_F(OmbrelStartTest, ResetsTheDisplayCachesButNotTheKnobs) {
    McpCaches = {250, 90, 10000, true, true, true, true, true, true, true, 5, -7, true};
    RadioCaches.comActive[0] = 0x2250;
    RadioCaches.squawk = 0x7000;
    for (int w = 0; w < kMcpWindowCount; ++w) {
        WindowSuppressed[w] = true;
        KnobSelected[w] = true;
        WindowResendMark[w] = true;
    }
    SkipNextPanelDisplay = true;

    EXPECT_FALSE(Start("KSV2_MCP_Gone.dat"));

    EXPECT_EQ(McpCaches.speed, 0xFFFF);
    EXPECT_EQ(McpCaches.heading, 0xFFFF);
    EXPECT_EQ(McpCaches.altitude, -1);
    for (bool shown :
         {McpCaches.locMark, McpCaches.apprMark, McpCaches.bcrsMark, McpCaches.speedHold,
          McpCaches.headingHold, McpCaches.altitudeHold, McpCaches.autopilotMark})
        EXPECT_FALSE(shown);
    EXPECT_EQ(RadioCaches.comActive[0], 0x1800);
    EXPECT_EQ(RadioCaches.squawk, 0x1200);
    EXPECT_EQ(McpCaches.pitch, 5);
    EXPECT_EQ(McpCaches.bank, -7);
    EXPECT_TRUE(McpCaches.clearField1);
    for (int w = 0; w < kMcpWindowCount; ++w) {
        EXPECT_FALSE(WindowSuppressed[w]);
        EXPECT_TRUE(KnobSelected[w]);
        EXPECT_TRUE(WindowResendMark[w]);
    }
    EXPECT_TRUE(SkipNextPanelDisplay);
}

// Without the simulator every retry reloads the key map and fails silently, without
// touching FSUIPC.
TEST_F(OmbrelStartTest, WithoutTheSimulatorRetriesReloadTheKeyMap) {
    EXPECT_FALSE(Start());
    EXPECT_EQ(McpCaption(), "MCP one");
    ASSERT_TRUE(WriteKeyMap(kKeyMap, "MCP two"));
    EXPECT_FALSE(Start());
    EXPECT_EQ(McpCaption(), "MCP two");
    EXPECT_FALSE(ModuleReady);
    EXPECT_EQ(FsuipcFakeTryCount(), 0);
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    StartSimulator();
    EXPECT_TRUE(Start());
}

// A start-up that fails after an earlier success leaves the module silent.
TEST_F(OmbrelStartTest, FailedRestartSilencesTheModule) {
    StartSimulator();
    ASSERT_TRUE(Start());
    FsuipcFakeSetValue(0x07E2, 2, 250);
    ASSERT_TRUE(ProfileWriteText("Ombr", "LastSelection", "", kIni));
    EXPECT_FALSE(Start());
    PanelRecord record;
    RecordSet(record, "DSPALL");
    DispatchPanelRecord(record);
    EXPECT_TRUE(RecordIsEmpty(record));
}

// The player maps each slot range through its panel window; controls do not pause.
TEST_F(OmbrelStartTest, SlotsUseTheirPanelWindowsAndControlsDoNotPause) {
    StartSimulator();
    const char* captions[kOmbrelBlockCount] = {"MCP", "EFIS", "CTL"};
    for (int block = 0; block < kOmbrelBlockCount; ++block) {
        FakeWindowSetup panel;
        panel.className = "FS98FLOAT";
        panel.caption = captions[block];
        panel.clientX = 1000 * (block + 1);
        panel.clientWidth = 100;
        panel.clientHeight = 100;
        FakeDesktopCreateWindow(panel);
        PanelWindowBlock b{};
        std::snprintf(b.caption, sizeof b.caption, "%s", captions[block]);
        b.width = 100;
        b.height = 100;
        OmbrelKeyMap.SetBlock(block, b);
    }
    SimMainWindow = nullptr;
    const struct {
        int slot;
        const char* click;
    } cases[] = {{1, "mouse 1010,10"},  {39, "mouse 1010,10"}, {73, "mouse 1010,10"},
                 {87, "mouse 1010,10"}, {40, "mouse 2010,10"}, {64, "mouse 2010,10"},
                 {65, "mouse 3010,10"}, {72, "mouse 3010,10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        OmbrelKeyMap.SetStep(c.slot, 0, KeyMapMouseStep(MouseLeftClick, 10, 10));
        FakeDesktopClearLog();
        EXPECT_TRUE(PlayKeyMapSlot(c.slot));
        const auto input = FakeDesktopLog(kFakeInput);
        ASSERT_FALSE(input.empty());
        EXPECT_EQ(input[0].substr(0, std::string(c.click).size()), c.click) << input[0];
    }
    EXPECT_FALSE(PlayKeyMapSlot(2));
    EXPECT_FALSE(PlayKeyMapSlotRepeat(2));

    ASSERT_TRUE(FsuipcClient::Open(nullptr));
    FakeDesktopClearLog();
    FsuipcFakeClearLog();
    SendSimControl(65728);
    const auto log = FsuipcFakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].offset, 0x3110u);
    EXPECT_EQ(log[0].size, 8u);
    EXPECT_EQ(log[0].Value(), 65728u);
    EXPECT_THAT(FakeDesktopLog(kFakePause), IsEmpty());
}

using OmbrelDispatchTest = OmbrelFixture;

// Only the poll is ever answered: every group, "MFD", unknown groups and short records
// leave the record empty.
TEST_F(OmbrelDispatchTest, NoMessageButThePollIsAnswered) {
    for (const char* text :
         {"MFDSEL",  "ADFSEL1", "COMSEL1", "DMESEL2", "CRS123", "NAVSEL1", "TRNSEL", "OBS+",
          "SPD250+", "HDG090-", "ALT350+", "VVS+",    "APLLOC", "MINSEL",  "BARSEL", "NDMSEL",
          "NDRSEL",  "EFIWX",   "CTLBN0",  "XYZ123",  "CO",     ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Handle(text), "");
    }
}

// Before a successful start-up even the poll is emptied.
TEST_F(OmbrelDispatchTest, NothingIsAnsweredBeforeTheStartUp) {
    ModuleReady = false;
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(Handle("COMSEL2"), "");
    EXPECT_EQ(DisplaySource, kDisplayNone);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
}

// The radio groups reach their handlers: each select names the radio the poll follows.
TEST_F(OmbrelDispatchTest, RadioSelectsReachTheirHandlers) {
    const struct {
        const char* text;
        std::int32_t source;
    } cases[] = {{"COMSEL2", kDisplayCom2},
                 {"NAVSEL1", kDisplayNav1},
                 {"ADFSEL2", kDisplayAdf2},
                 {"DMESEL1", kDisplayDme1},
                 {"TRNSEL", kDisplayTransponder}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DisplaySource = kDisplayNone;
        Handle(c.text);
        EXPECT_EQ(DisplaySource, c.source);
    }
    DisplaySource = kDisplayNone;
    Handle("MFDSEL1");
    EXPECT_EQ(DisplaySource, kDisplayNone);
}

// The simulator version is read with every message other than the poll until it is known.
TEST_F(OmbrelDispatchTest, SimulatorVersionIsReadUntilKnown) {
    auto versionReads = [] {
        int reads = 0;
        for (const FsuipcFakeAccess& access : FsuipcFakeLog())
            reads += !access.write && access.offset == 0x3308 ? 1 : 0;
        return reads;
    };
    SimVersion = 0;
    FsuipcFakeSetValue(0x3308, 2, 0);
    Poll();
    EXPECT_EQ(versionReads(), 0);
    Handle("XYZ");
    Handle("MFDSEL");
    EXPECT_EQ(versionReads(), 2);
    EXPECT_EQ(SimVersion, 0);
    FsuipcFakeSetValue(0x3308, 2, 7);
    Handle("XYZ");
    Handle("XYZ");
    EXPECT_EQ(versionReads(), 3);
    EXPECT_EQ(SimVersion, 7);
}

} // namespace
