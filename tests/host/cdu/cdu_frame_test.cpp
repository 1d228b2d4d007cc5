// The CDU module frame linked into the test: the start-up's steps with its two key maps,
// what a repeated start-up reloads or keeps, and FP_CMD's dispatch of the message groups.
#include "cdu_fixture.h"
#include "cdu_init.h"
#include "scratch_dir.h"

#include "profile.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\CDU.ini";
constexpr char kCduFile[] = "KSV2_CDU_Keys.dat";
constexpr char kRadioFile[] = "KSV2_CDU_Radio.dat";

// Writes the first size bytes of a CDU key map whose caption is caption and whose slot 0
// holds key vk.
bool WriteKeyMap(const char* path, const char* caption, std::uint32_t size = 5260,
                 std::uint16_t vk = 0x41) {
    KeyMapImage image(KeyMapUnit::Cdu);
    image.SetCaption(0, caption);
    image.SetStep(0, 0, KeyMapKeyStep(vk, 0x1E, false));
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(image.Bytes(), 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

std::string CaptionOf(const KeyMapImage& image) {
    return image.Block(0).caption;
}

class CduStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        FsuipcFakeReset();
        UiFakeReset();
        SimLinkOpen = false;
        SimMainWindow = nullptr;
        SimRequest = FsuipcRequest{};
        KeyMapPath[0] = '\0';
        CduKeyMap.Clear();
        RadioKeyMap.Clear();
        ActiveKeyMap.Clear();
        CduMode = false;
        RadioMode = false;
        CduPanelWindow = nullptr;
        DisplaySource = kDisplayNone;
        AdfNumber = 1;
        vorBeeper = false;
        FsuipcFakeSetValue(0x3304, 4, 0x37100000);
        ASSERT_TRUE(ProfileWriteText("CDU", "LastSelection", "1", kIni));
        ASSERT_TRUE(WriteKeyMap(kCduFile, "CDU one"));
        ASSERT_TRUE(WriteKeyMap(kRadioFile, "Radio one"));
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
    static bool Start(const char* cduFile = kCduFile, const char* radioFile = kRadioFile) {
        return StartCduModule(cduFile, radioFile, 25, true);
    }
    static std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const UiFakeMessageBox& box : UiFakeMessageBoxes()) {
            EXPECT_EQ(box.caption, "Kestov/CDU");
            EXPECT_EQ(box.icon, UiIcon::Stop);
            EXPECT_EQ(box.ownerTemplateId, 0);
            texts.push_back(box.text);
        }
        return texts;
    }
    ScratchDir dir_;
};

// Both key maps, the Radio map made active, a pause, the simulator's window, then the
// version read with its two pauses; a later start-up neither opens nor checks FSUIPC.
TEST_F(CduStartTest, StepsInOrder) {
    StartSimulator();
    FakeDesktopClearLog();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ModuleReady);
    EXPECT_EQ(SleepTime, 25);
    EXPECT_EQ(CaptionOf(CduKeyMap), "CDU one");
    EXPECT_EQ(CaptionOf(RadioKeyMap), "Radio one");
    EXPECT_EQ(CaptionOf(ActiveKeyMap), "Radio one");
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("pause 100", "find FS98MAIN * -> \"Flight Simulator\"", "pause 100",
                            "pause 100"));
    const auto reads = FsuipcFakeLog();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].offset, 0x3304u);
    EXPECT_EQ(reads[0].size, 4u);
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    FakeDesktopClearLog();
    FsuipcFakeClearLog();
    ASSERT_TRUE(Start());
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("pause 100", "find FS98MAIN * -> \"Flight Simulator\"", "pause 100"));
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
}

// LastSelection is read with a 4-byte buffer: up to three characters name the profile; an
// empty one stops the start-up with its message.
TEST_F(CduStartTest, LastSelectionNamesTheProfileSection) {
    const struct {
        const char* lastSelection;
        const char* section;
    } cases[] = {{"7", "Aircraft7"}, {"12", "Aircraft12"}, {"1234", "Aircraft123"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastSelection);
        ASSERT_TRUE(ProfileWriteText("CDU", "LastSelection", c.lastSelection, kIni));
        Start();
        EXPECT_STREQ(CduIni.profileSection, c.section);
    }
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    ASSERT_TRUE(ProfileWriteText("CDU", "LastSelection", "", kIni));
    EXPECT_FALSE(Start());
    EXPECT_THAT(MessageTexts(),
                ElementsAre("Selected Aircraft is missing.\nCheck INI file: .\\CDU.ini"));
}

// VOR_Beeper: a value beginning with y or Y sets the flag, another value clears it, a
// missing one keeps what the previous start-up left.
TEST_F(CduStartTest, VorBeeperFollowsTheProfile) {
    const struct {
        const char* value; // null: the key is missing
        bool before;
        bool after;
    } cases[] = {{"yes", false, true}, {"Y", false, true},    {"no", true, false},
                 {"x", true, false},   {nullptr, true, true}, {nullptr, false, false}};
    int profile = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        const std::string number = std::to_string(++profile);
        ASSERT_TRUE(ProfileWriteText("CDU", "LastSelection", number.c_str(), kIni));
        if (c.value != nullptr) {
            ASSERT_TRUE(
                ProfileWriteText(("Aircraft" + number).c_str(), "VOR_Beeper", c.value, kIni));
        }
        vorBeeper = c.before;
        Start();
        EXPECT_EQ(vorBeeper, c.after);
    }
}

// Both paths empty: two dialogs in turn, the second opening with the first one's choice;
// confirming it loads the same file as the Radio map.
TEST_F(CduStartTest, EmptyPathsOpenTwoDialogs) {
    StartSimulator();
    UiFakeQueueFileDialogAnswer(true, kCduFile);
    UiFakeQueueFileDialogAnswer(true, kCduFile);
    ASSERT_TRUE(Start("", ""));
    const auto dialogs = UiFakeFileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].title, "Open File (CDU Func)");
    EXPECT_EQ(dialogs[1].title, "Open File (Radio Func)");
    for (const UiFakeFileDialog& dialog : dialogs) {
        EXPECT_FALSE(dialog.save);
        EXPECT_EQ(dialog.filter, "CDU Key Map File (*.dat)|KSV2_CDU_*.dat|All Files (*.*)|*.*");
        EXPECT_EQ(dialog.defaultExt, "dat");
    }
    EXPECT_EQ(dialogs[1].initialPath, kCduFile);
    EXPECT_EQ(CaptionOf(RadioKeyMap), "CDU one");
    EXPECT_EQ(CaptionOf(ActiveKeyMap), "CDU one");
}

// Each key-map failure has its message and ends the start-up; a Radio-map failure keeps
// the CDU map loaded.
TEST_F(CduStartTest, KeyMapFailures) {
    StartSimulator();
    const struct {
        const char* cduFile;
        const char* radioFile;
        bool cancel; // the dialog for an empty path is cancelled
        const char* message;
        const char* cduCaption;
    } cases[] = {
        {"", kRadioFile, true, "Key-Map File for CDU NOT specified", ""},
        {"Gone.dat", kRadioFile, false, "Key-Map file for CDU loading failed:\nGone.dat", ""},
        {kCduFile, "Gone.dat", false, "Key-Map file for Radio loading failed:\nGone.dat",
         "CDU one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        UiFakeReset();
        CduKeyMap.Clear();
        RadioKeyMap.Clear();
        KeyMapPath[0] = '\0';
        if (c.cancel)
            UiFakeQueueFileDialogAnswer(false, "");
        EXPECT_FALSE(Start(c.cduFile, c.radioFile));
        EXPECT_FALSE(ModuleReady);
        EXPECT_THAT(MessageTexts(), ElementsAre(c.message));
        EXPECT_EQ(CaptionOf(CduKeyMap), c.cduCaption);
        EXPECT_EQ(CaptionOf(RadioKeyMap), "");
    }
    // The Radio dialog starts from the CDU map's path; cancelling it keeps that path, so the
    // CDU map's file is loaded as the Radio map.
    UiFakeReset();
    UiFakeQueueFileDialogAnswer(false, "");
    EXPECT_TRUE(Start(kCduFile, ""));
    EXPECT_EQ(CaptionOf(RadioKeyMap), "CDU one");
    // A Radio dialog that leaves the path empty: the Radio map's own message.
    UiFakeReset();
    UiFakeQueueFileDialogAnswer(true, "");
    EXPECT_FALSE(Start(kCduFile, ""));
    EXPECT_THAT(MessageTexts(), ElementsAre("Key-Map file for Radio NOT specified"));
}

// A short file fills only its own length; the rest keeps what the image held (zero on the
// first load).
TEST_F(CduStartTest, ShortFileFillsItsOwnLength) {
    StartSimulator();
    ASSERT_TRUE(WriteKeyMap(kRadioFile, "Radio one", 100, 0x42));
    ASSERT_TRUE(Start());
    EXPECT_EQ(RadioKeyMap.Step(0, 0).code, 0x42u);
    EXPECT_EQ(CaptionOf(RadioKeyMap), "");

    ASSERT_TRUE(WriteKeyMap(kRadioFile, "Radio two"));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WriteKeyMap(kRadioFile, "Radio three", 100, 0x43));
    ASSERT_TRUE(Start());
    EXPECT_EQ(RadioKeyMap.Step(0, 0).code, 0x43u);
    EXPECT_EQ(CaptionOf(RadioKeyMap), "Radio two");
    EXPECT_EQ(CaptionOf(ActiveKeyMap), "Radio two");
}

// Without the simulator every retry reloads both key maps and fails silently, without
// touching FSUIPC.
TEST_F(CduStartTest, WithoutTheSimulatorRetriesReloadBothMaps) {
    EXPECT_FALSE(Start());
    EXPECT_EQ(CaptionOf(CduKeyMap), "CDU one");
    EXPECT_EQ(CaptionOf(RadioKeyMap), "Radio one");
    ASSERT_TRUE(WriteKeyMap(kCduFile, "CDU two"));
    ASSERT_TRUE(WriteKeyMap(kRadioFile, "Radio two"));
    EXPECT_FALSE(Start());
    EXPECT_EQ(CaptionOf(CduKeyMap), "CDU two");
    EXPECT_EQ(CaptionOf(RadioKeyMap), "Radio two");
    EXPECT_FALSE(ModuleReady);
    EXPECT_EQ(FsuipcFakeTryCount(), 0);
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    StartSimulator();
    EXPECT_TRUE(Start());
}

// A repeated start-up makes the Radio map active again but keeps the mode flags, the panel
// window, the display item, the ADF number and the poll caches.
TEST_F(CduStartTest, RestartKeepsModeAndDisplay) {
    StartSimulator();
    ASSERT_TRUE(Start());
    std::memcpy(ActiveKeyMap.Bytes(), CduKeyMap.Bytes(), ActiveKeyMap.Size());
    CduMode = true;
    FakeWindowSetup panel;
    panel.className = "FS98FLOAT";
    panel.caption = "CDU one";
    CduPanelWindow = FakeDesktopCreateWindow(panel);
    const DesktopWindow window = CduPanelWindow;
    DisplaySource = kDisplayAttitudePage;
    AdfNumber = 2;
    CduCaches.radio.comActive[0] = 0x2250;
    CduCaches.lamps[kLampMaster] = 1;
    CduCaches.altitude = 350;

    ASSERT_TRUE(Start());
    EXPECT_EQ(CaptionOf(ActiveKeyMap), "Radio one");
    EXPECT_TRUE(CduMode);
    EXPECT_FALSE(RadioMode);
    EXPECT_EQ(CduPanelWindow, window);
    EXPECT_EQ(DisplaySource, kDisplayAttitudePage);
    EXPECT_EQ(AdfNumber, 2);
    EXPECT_EQ(CduCaches.radio.comActive[0], 0x2250);
    EXPECT_EQ(CduCaches.lamps[kLampMaster], 1u);
    EXPECT_EQ(CduCaches.altitude, 350);
}

// A start-up that fails after an earlier success leaves the module silent.
TEST_F(CduStartTest, FailedRestartSilencesTheModule) {
    StartSimulator();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ProfileWriteText("CDU", "LastSelection", "", kIni));
    EXPECT_FALSE(Start());
    DisplaySource = kDisplayCom1;
    PanelRecord record;
    RecordSet(record, "DSPALL");
    DispatchCduRecord(record);
    EXPECT_TRUE(RecordIsEmpty(record));
}

using CduDispatchTest = CduFixture;

// Only the poll is ever answered: every group, unknown groups and short records end
// empty; the handled ones still act.
TEST_F(CduDispatchTest, NoMessageButThePollIsAnswered) {
    FsuipcFakeSetValue(0x07BC, 4, 0);
    for (const char* text : {"CDUR3C5", "CDUON", "ADFSEL1", "COMSEL1", "DMESEL2", "NAVSEL1",
                             "TRNSEL", "APLMST", "CRS123", "SPD250", "XYZ123", "CD", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Handle(text), "");
    }
    EXPECT_EQ(FsuipcFakeGetValue(0x07BC, 4), 1u);
    EXPECT_EQ(DisplaySource, kDisplayTransponder);
    DisplaySource = kDisplayCom1;
    EXPECT_EQ(Poll(), "COMx0000");
}

// The groups reach their handlers: each select names what the poll follows.
TEST_F(CduDispatchTest, GroupsReachTheirHandlers) {
    const struct {
        const char* text;
        std::int32_t source;
    } cases[] = {{"COMSEL2", kDisplayCom2},        {"NAVSEL1", kDisplayNav1},
                 {"ADFSEL2", kDisplayAdf2},        {"DMESEL1", kDisplayDme1},
                 {"TRNSEL", kDisplayTransponder},  {"APLSEL", kDisplayAutopilotLamps},
                 {"CDUR4C2", kDisplayAttitudePage}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DisplaySource = kDisplayNone;
        Handle(c.text);
        EXPECT_EQ(DisplaySource, c.source);
    }
}

// Before a successful start-up every record is emptied: no key is played, no poll answered.
TEST_F(CduDispatchTest, NothingHappensBeforeTheStartUp) {
    ModuleReady = false;
    ActiveKeyMap.SetStep(3 * 9 + 5, 0, KeyMapKeyStep(0x41, 0x1E, false));
    FakeDesktopCloseWindow(SimMainWindow);
    EXPECT_EQ(Handle("CDUR5C3"), "");
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(Handle("COMSEL2"), "");
    EXPECT_EQ(DisplaySource, kDisplayNone);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

// The key matrix gets the text behind "CDU" with its terminating zero, whatever the record
// held behind its eighth character.
TEST_F(CduDispatchTest, KeyTextEndsWithTheRecord) {
    FillSlot(4 * 9 + 3);
    PanelRecord record;
    std::memset(record.text, 'R', sizeof record.text);
    std::memcpy(record.text, "CDUR3C4", 7);
    DispatchCduRecord(record);
    EXPECT_TRUE(RecordIsEmpty(record));
    EXPECT_THAT(FakeDesktopLog(kFakeInput), ::testing::Not(IsEmpty()));
}

} // namespace
