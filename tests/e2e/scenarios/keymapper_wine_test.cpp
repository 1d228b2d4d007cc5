// The key mappers end to end under Wine: each real mapper with the real KeytrapDll.dll
// records a slot into a new key-map file from key strokes and a click made through the
// system's input queue, against sim-standin's panel windows, and saves it; the bytes of the
// file hold the slot's steps and the panel window's caption, size and style. The Brisko
// file is then played by the modules' player into the stand-in, which receives the same
// keys and the click at the same point. A mapper without KeytrapDll.dll beside it does not
// start.
#include "keymapper_wine_fixture.h"
#include "tarvik_wine_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <ostream>

using namespace e2e;

namespace {

const MapperNames kBrisko{"KSV2_Brisko_KeyMapper.exe", "Kestov/Brisko", "Brisko Panel Window Info.",
                          "Brisko Panel Key-Map", KeyMapUnit::Brisko};

constexpr char kBriskoFile[] = "KSV2_Brisko_Test.dat";

// The letter A (no name: shown by its character) and Insert of the navigation block, an
// extended key.
const RecordedKey kKeyA{0x41, 0x1E, 0, "a"};
const RecordedKey kKeyInsert{0x2D, 0x52, 1, "INS"};

std::string Caption(const KeyMapImage& image, int block) {
    char caption[kPanelCaptionSize];
    image.Caption(block, caption, sizeof caption);
    return caption;
}

// The slot's steps as text, for a readable comparison.
std::string StepsText(const KeyMapImage& image, int slot) {
    std::string text;
    for (int i = 0; i < kKeyMapStepsPerSlot; ++i) {
        KeyMapStep s = image.Step(slot, i);
        char step[48];
        std::snprintf(step, sizeof step, "{0x%X %d %d}", s.code, KeyMapSigned(s.a),
                      KeyMapSigned(s.b));
        text += step;
    }
    return text;
}

std::string ExpectedSteps(const std::vector<KeyMapStep>& steps) {
    KeyMapImage image(KeyMapUnit::Brisko);
    for (std::size_t i = 0; i < steps.size(); ++i)
        image.SetStep(1, static_cast<int>(i), steps[i]);
    return StepsText(image, 1);
}

// The stand-in's key and button lines since mark; key lines without their window.
std::vector<std::string> InputLines(const std::string& output, std::size_t mark) {
    std::vector<std::string> input;
    for (const std::string& line : LinesFrom(output, mark)) {
        if (line.rfind("key ", 0) == 0)
            input.push_back(line.substr(0, line.find(" window=")));
        else if (line.rfind("mouse ", 0) == 0 && line.rfind("mouse move", 0) != 0)
            input.push_back(line);
    }
    return input;
}

// Brisko: a new file, the docked CDU and the floating ND window found, ND button "1"
// (slot 89) recorded as A, Insert and a left click at (100, 50) of the ND window, saved.
// The file has the Brisko size, the slot and both blocks; the modules' player plays slot 89
// into the stand-in: A and Insert (extended) pressed, the click at the same point of the ND
// window, the keys released in reverse.
TEST_F(KeyMapperWineTest, BriskoRecordsASlotThatTheModulePlaysBack) {
    StartStandinWithPanels("CDU Panel", "ND Panel");
    ASSERT_FALSE(HasFatalFailure());
    Process& mapper = StartWindows(kBrisko.exe, {});
    CreateKeyFile(kBrisko, kBriskoFile);
    FindPanelWindow(kBrisko, {1163, 1162}, "CDU Panel", "CDU");
    FindPanelWindow(kBrisko, {1164, 1165}, "ND Panel", "ND");
    ProbeWindow main = ProbeOk({"--prefix", kBrisko.titlePrefix, "dump"}).Window();
    EXPECT_EQ(main.Control(1167).text, "Docked");
    EXPECT_EQ(main.Control(1147).text, "Undocked");
    EXPECT_EQ(main.Control(1144).text, "400");
    EXPECT_EQ(main.Control(1145).text, "300");

    ProbeOk({"--prefix", kBrisko.titlePrefix, "click", "1103"}); // "ND Part"
    ProbeOk({"--title", "ND Control", "click", "1201"});         // "1": slot 89
    const ScreenPoint at = ClientToScreen("ND Panel", 100, 50);
    RecordSlot("Key Input [KeyNum=89]", {kKeyA, kKeyInsert}, &at);
    ProbeOk({"--title", "ND Control", "click", "1", "gone"});
    SaveAndQuit(kBrisko, mapper);

    std::size_t size = 0;
    auto image = ReadKeyFile(KeyMapUnit::Brisko, kBriskoFile, &size);
    EXPECT_EQ(size, 9092u);
    EXPECT_EQ(StepsText(*image, 89),
              ExpectedSteps({KeyMapKeyStep(0x41, 0x1E, false), KeyMapKeyStep(0x2D, 0x52, true),
                             KeyMapMouseStep(MouseLeftClick, 100, 50)}));
    const PanelWindowBlock cdu = image->Block(0), nd = image->Block(2);
    EXPECT_EQ(Caption(*image, 0), "CDU Panel");
    EXPECT_EQ(Caption(*image, 2), "ND Panel");
    EXPECT_EQ(cdu.width, 400);
    EXPECT_EQ(cdu.height, 300);
    EXPECT_EQ(cdu.style, kPanelStyleDocked);
    EXPECT_EQ(nd.width, 400);
    EXPECT_EQ(nd.height, 300);
    EXPECT_EQ(nd.style, kPanelStyleFloating);
    for (int slot = 0; slot < image->SlotCount(); ++slot)
        EXPECT_TRUE(slot == 89 || KeyMapSlotIsEmpty(image->Slot(slot))) << "slot " << slot;

    // Keys go to the window in front: the simulator's, as a player's keys do.
    ASSERT_EQ(Command("front \"Sim Stand-in\"", "front"), "front \"Sim Stand-in\"");
    const std::size_t mark = Output().size();
    WindowsRun play;
    play.args = {kBriskoFile, "Brisko", "89", "50"};
    Process& player = StartWindows("keymap-play.exe", play);
    EXPECT_EQ(WaitForExitCode(player), 0) << Describe(player);
    EXPECT_NE(WaitForLine("key up vk=0x41", mark), "") << Output();
    const std::string at100 = " x=100 y=50 window=\"ND Panel\"";
    EXPECT_EQ(InputLines(Output(), mark),
              (std::vector<std::string>{
                  "key down vk=0x41 scan=0x1E ext=0", "key down vk=0x2D scan=0x52 ext=1",
                  "mouse lbuttondown" + at100, "mouse lbuttonup" + at100,
                  "key up vk=0x2D scan=0x52 ext=1", "key up vk=0x41 scan=0x1E ext=0"}))
        << Output();
    EXPECT_TRUE(Quit());
}

// A mapper links KeytrapDll.dll at load time: copied alone into a folder without the
// library, it ends at once with the loader's failure and never shows its window.
TEST_F(KeyMapperWineTest, MapperDoesNotStartWithoutTheHookLibrary) {
    const std::string folder = Scratch().Path("alone");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string exe = folder + "/" + kBrisko.exe;
    Scratch().WriteFile(std::string("alone/") + kBrisko.exe,
                        ReadWholeFile(Win32Binary(kBrisko.exe)));
    WindowsRun run;
    run.workDir = folder;
    Process& mapper = StartWindows(exe, run);
    const int code = WaitForExitCode(mapper);
    EXPECT_NE(code, 0) << Describe(mapper);
    EXPECT_NE(code, -1) << "the mapper still runs: " << Describe(mapper);
    ProbeReport probe = ProbeOk({"--prefix", kBrisko.titlePrefix, "gone"});
    EXPECT_EQ(probe.Value("gone"), "1") << probe.output;
}

// One record-and-save run of a mapper: the window it finds and the slot it records.
struct MapperRun {
    const char* label;
    MapperNames names;
    const char* fileName;
    std::size_t fileSize;
    FindRow row;
    const char* windowName; // in the Find messages
    bool floating;          // the stand-in's floating panel, else the docked one
    int partButton;         // 0: the slot buttons are on the main window
    const char* partTitle;
    int slotButton;
    const char* keyInputTitle;
    int slot;
    int block;
    KeyInputIds ids;
};

const MapperRun kMapperRuns[] = {
    {"Ombrel",
     {"KSV2_MCP_KeyMapper.exe", "Kestov/Pelcor's Ombrel", "MCP Panel Window Info.",
      "MCP Panel Key-Map", KeyMapUnit::Ombrel},
     "KSV2_MCP_Test.dat",
     6564,
     {1163, 1162},
     "MCP",
     false,
     1099,
     "MCP",
     1127,
     "Key Input [KeyNum=1]",
     1,
     0,
     KeyInputIds()},
    {"Tarvik",
     {"KSV2_Tarvk_KeyMapper.exe", "Kestov/Tarvik Key Mapper", "MCP Panel Window Info.",
      "Tarvik Key-Mapper", KeyMapUnit::Tarvik},
     "KSV2_Tarvk_Test.dat",
     4908,
     {1152, 1157},
     "AP/C",
     false,
     0,
     "",
     1139,
     "Key for Gear-Up",
     1,
     0,
     KeyInputIds()},
    {"SmallBrisko",
     {"KSV2_uBrisko_KeyMapper.exe", "Kestov/u-Brisko", "u-Brisko Panel Window Info.",
      "u-Brisko Panel Key-Map", KeyMapUnit::SmallBrisko},
     "KSV2_uBrisko_Test.dat",
     1732,
     {1172, 1171},
     "MFD",
     true,
     0,
     "",
     1214,
     "Key Input [KeyNum=0]",
     0,
     0,
     KeyInputIds()},
    {"Cdu2",
     {"KSV2_CDU2_KeyMapper.exe", "Kestov v2/CDU-II", "CDU-II Panel Window Info.",
      "CDU-II Panel Key-Map", KeyMapUnit::Cdu2},
     "KSV2_CDU2_Test.dat",
     5044,
     {1138, 1136},
     "CDU-II",
     true,
     0,
     "",
     1005,
     "Key Input [LSK_L1]",
     0,
     0,
     KeyInputIds{1130, 1133, 1134}},
};

// A run is shown by its label in test output.
void PrintTo(const MapperRun& run, std::ostream* os) {
    *os << run.label;
}

class MapperRecordWineTest : public KeyMapperWineTest,
                             public ::testing::WithParamInterface<MapperRun> {};

// Each of the other mappers: a new file, its window found (docked or floating), one slot
// recorded from A, Insert and a left click at (120, 80) of that window, saved; the file has
// the unit's size, the slot's three steps, the block's caption, size and style, and
// nothing in any other slot.
TEST_P(MapperRecordWineTest, RecordsASlotAndSavesIt) {
    const MapperRun& r = GetParam();
    const char* window = r.floating ? "Float Panel" : "Dock Panel";
    StartStandinWithPanels("Dock Panel", "Float Panel");
    ASSERT_FALSE(HasFatalFailure());
    Process& mapper = StartWindows(r.names.exe, {});
    CreateKeyFile(r.names, r.fileName);
    FindPanelWindow(r.names, r.row, window, r.windowName);
    if (r.partButton)
        ProbeOk({"--prefix", r.names.titlePrefix, "click", std::to_string(r.partButton)});
    ProbeOk({"--prefix", r.partButton ? r.partTitle : r.names.titlePrefix, "click",
             std::to_string(r.slotButton)});
    const ScreenPoint at = ClientToScreen(window, 120, 80);
    RecordSlot(r.keyInputTitle, {kKeyA, kKeyInsert}, &at, r.ids);
    if (r.partButton)
        ProbeOk({"--title", r.partTitle, "click", "1", "gone"});
    SaveAndQuit(r.names, mapper);

    std::size_t size = 0;
    auto image = ReadKeyFile(r.names.unit, r.fileName, &size);
    EXPECT_EQ(size, r.fileSize);
    EXPECT_EQ(StepsText(*image, r.slot),
              ExpectedSteps({KeyMapKeyStep(0x41, 0x1E, false), KeyMapKeyStep(0x2D, 0x52, true),
                             KeyMapMouseStep(MouseLeftClick, 120, 80)}));
    const PanelWindowBlock block = image->Block(r.block);
    EXPECT_EQ(Caption(*image, r.block), window);
    EXPECT_EQ(block.width, 400);
    EXPECT_EQ(block.height, 300);
    EXPECT_EQ(block.style & 0xFF, r.floating ? kPanelStyleFloating : kPanelStyleDocked);
    for (int slot = 0; slot < image->SlotCount(); ++slot)
        EXPECT_TRUE(slot == r.slot || KeyMapSlotIsEmpty(image->Slot(slot))) << "slot " << slot;
    EXPECT_TRUE(Quit());
}

INSTANTIATE_TEST_SUITE_P(Mappers, MapperRecordWineTest, ::testing::ValuesIn(kMapperRuns),
                         [](const ::testing::TestParamInfo<MapperRun>& info) {
                             return std::string(info.param.label);
                         });

using TarvikMapperWineTest = KeyMapperSteps<TarvikWineTest>;

// The Tarvik mapper records Gear-Up (slot 1) as a click at (120, 80) of the docked AP/C
// window; the Tarvik module, started with that file, plays the slot when the panel's gear
// lever goes up: the click arrives at the same point of that window and the gear offset is
// not written. Gear down (slot 2 empty) still writes the lever.
TEST_F(TarvikMapperWineTest, RecordedGearSlotIsPlayedByTheModule) {
    const MapperNames tarvik = kMapperRuns[1].names;
    StartStandinWithPanels("Gear Panel", "Float Panel");
    ASSERT_FALSE(HasFatalFailure());
    Process& mapper = StartWindows(tarvik.exe, {});
    CreateKeyFile(tarvik, kTarvikKeyMapFile);
    FindPanelWindow(tarvik, {1152, 1157}, "Gear Panel", "AP/C");
    ProbeOk({"--prefix", tarvik.titlePrefix, "click", "1139"}); // GEAR "Up"
    const ScreenPoint at = ClientToScreen("Gear Panel", 120, 80);
    RecordSlot("Key for Gear-Up", {}, &at);
    SaveAndQuit(tarvik, mapper);

    WriteTarvikIni(
        {"SPD HDG ALT V/S", "BARO", "NAV APR BC  A/T", "FD  MSTRROT CMD", "", "IAS GEARFLAPTRIM"},
        "UpdateTime=100\r\nSleepTime=20\r\n");
    StartPanel();
    const auto started = std::chrono::steady_clock::now();
    Process& hub = StartHubWithModule();
    ASSERT_FALSE(HasFailure());

    const std::size_t mark = Output().size();
    const std::string down = SendAndWaitForStandin("GEAUP", "mouse lbuttondown x=120 y=80");
    EXPECT_EQ(down, "mouse lbuttondown x=120 y=80 window=\"Gear Panel\"");
    EXPECT_NE(WaitForLine("mouse lbuttonup x=120 y=80 window=\"Gear Panel\"", mark), "")
        << Output().substr(mark);
    SendAndWaitForStandin("GEADN", FsuipcWriteLine("0x0BE8", "FF3F0000"));
    EXPECT_EQ(CountFrom(Output(), "fsuipc write 0x0BE8", mark), 1)
        << "the played slot wrote the lever too: " << Output().substr(mark);
    SimulatorQuits(hub, started, "recorded gear slot");
}

} // namespace
