// The four CDU deliverables through the exports of the built module libraries, each loaded
// afresh for every test as a hub loads it, with ".\CDU.ini" and both key maps in a scratch
// working directory, the in-memory desktop, the in-memory simulator and the headless ui.
#include "fsuipc_module_library_test.h"

#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "keymap_image.h"
#include "module_abi.h"
#include "profile.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\CDU.ini";
constexpr char kCduFile[] = "KSV2_CDU_Keys.dat";
constexpr char kRadioFile[] = "KSV2_CDU_Radio.dat";
constexpr int kKeyR4C1 = 1 * 9 + 4; // slot 13

// A CDU key map with caption and a key step in slot 13 (row 4, column 1) and slot 53 (the
// mode slot), each with its own virtual key.
bool WriteKeyMap(const char* path, const char* caption, std::uint16_t vk) {
    KeyMapImage image(KeyMapUnit::Cdu);
    image.SetCaption(0, caption);
    image.SetStep(kKeyR4C1, 0, KeyMapKeyStep(vk, 0x1E, false));
    image.SetStep(53, 0, KeyMapKeyStep(vk + 1, 0x1F, false));
    return WriteKeyMapFile(path, image);
}

class CduModule : public FsuipcModuleLibraryTest {
  protected:
    void SetUp() override {
        FsuipcModuleLibraryTest::SetUp();
        FakeDesktopSetScreenSize(65536, 65536);
        FsuipcFakeSetValue(0x3304, 4, 0x37100000);
        ASSERT_TRUE(ProfileWriteText("CDU", "LastSelection", "1", kIni));
        ASSERT_TRUE(WriteKeyMap(kCduFile, "CDU Panel", 0x41));
        ASSERT_TRUE(WriteKeyMap(kRadioFile, "Radio Panel", 0x51));
    }

    bool Init() { return module_.init(kCduFile, kRadioFile, 0, true); }

    // The keys pressed (down events), as "key 0x41/0x1e down".
    static std::vector<std::string> KeysDown() {
        std::vector<std::string> down;
        for (const std::string& line : FakeDesktopLog(kFakeInput)) {
            if (line.size() > 5 && line.compare(line.size() - 5, 5, " down") == 0)
                down.push_back(line);
        }
        return down;
    }
};

// The two FSUIPC deliverables built from the same sources behave alike.
class CduFsuipcModule : public CduModule, public ::testing::WithParamInterface<const char*> {};

// The start-up, the first polls of COM1, a key of the Radio map through FP_CMD and through
// Proc_FP_CMD, the autopilot lamps, CMDEXIT when the simulator has gone, and the close.
TEST_P(CduFsuipcModule, StartsPollsAndCloses) {
    Load(GetParam());
    StartSimulator();
    ASSERT_TRUE(Init());
    EXPECT_THAT(FsuipcFakeLog().size(), 1u);
    EXPECT_TRUE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    EXPECT_EQ(Reply("DSPALL"), "");
    EXPECT_EQ(Reply("COMSEL1"), "");
    FsuipcFakeSetValue(0x034E, 2, 0x2250);
    FsuipcFakeSetValue(0x311A, 2, 0x1895);
    EXPECT_EQ(Reply("DSPALL"), "COMx2250");
    EXPECT_EQ(Reply("DSPALL"), "COMs1895");
    EXPECT_EQ(Reply("DSPALL"), "");

    FakeDesktopClearLog();
    EXPECT_EQ(Reply("CDUR4C1"), "");
    char text[] = "R4C1";
    module_.proc(text);
    EXPECT_EQ(text[0], '\0');
    EXPECT_THAT(KeysDown(), ElementsAre("key 0x51/0x1e down", "key 0x51/0x1e down"));
    // The Radio map's attitude keys turned the display to the attitude page.
    EXPECT_EQ(Reply("DSPALL"), "ATTP*00");

    EXPECT_EQ(Reply("APLSEL"), "");
    FsuipcFakeSetValue(0x07BC, 4, 0);
    EXPECT_EQ(Reply("APLMST"), "");
    EXPECT_EQ(FsuipcFakeGetValue(0x07BC, 4), 1u);
    EXPECT_EQ(Reply("DSPALL"), "APLMSTON");

    FakeDesktopCloseWindow(sim_);
    for (int poll = 0; poll < 10; ++poll)
        Reply("DSPALL");
    EXPECT_EQ(Reply("DSPALL"), "CMDEXIT");
    module_.close();
    EXPECT_FALSE(FsuipcClient::IsOpen());
}

// The FSUIPC version word at 0x3304: 0x36FF.... is refused with its message and the link
// closed, 0x3700.... accepted.
TEST_P(CduFsuipcModule, FsuipcVersionWord) {
    const struct {
        std::uint32_t word;
        bool accepted;
    } cases[] = {{0x36FF0000, false}, {0x36FFFFFF, false}, {0x37000000, true}, {0x3700FFFF, true}};
    StartSimulator();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.word);
        Load(GetParam());
        FsuipcFakeReset();
        UiFakeReset();
        FsuipcFakeSetValue(0x3304, 4, c.word);
        EXPECT_EQ(Init(), c.accepted);
        EXPECT_EQ(FsuipcClient::IsOpen(), c.accepted);
        if (c.accepted) {
            EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
        } else {
            const auto boxes = UiFakeMessageBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Use FSUIPC version 3.7 or later");
            EXPECT_EQ(boxes[0].caption, "Kestov/CDU");
            EXPECT_EQ(Reply("DSPALL"), "");
        }
        module_.close();
    }
}

// The poll caches' values on a fresh load: 0x9999 for the COM, NAV and squawk words, zero
// for the ADF words, 1 for the transponder mode and all bits set for the lamps. A simulator
// holding exactly those values gets no reply until one of them changes.
TEST_P(CduFsuipcModule, PollCachesStartWithTheirLoadValues) {
    Load(GetParam());
    StartSimulator();
    ASSERT_TRUE(Init());
    for (std::uint32_t offset :
         {0x034E, 0x311A, 0x3118, 0x311C, 0x0350, 0x311E, 0x0352, 0x3120, 0x0354})
        FsuipcFakeSetValue(offset, 2, 0x9999);
    FsuipcFakeSetValue(0x7B81, 1, 1);
    FsuipcFakeSetValue(0x7B91, 1, 1);
    for (std::uint32_t offset :
         {0x07BC, 0x0810, 0x2EE0, 0x07C8, 0x07C4, 0x0800, 0x07D0, 0x07C0, 0x07DC, 0x0804, 0x0808})
        FsuipcFakeSetValue(offset, 4, 0xFFFFFFFF);
    for (const char* select :
         {"COMSEL1", "COMSEL2", "NAVSEL1", "NAVSEL2", "ADFSEL1", "ADFSEL2", "TRNSEL", "APLSEL"}) {
        SCOPED_TRACE(select);
        EXPECT_EQ(Reply(select), "");
        EXPECT_EQ(Reply("DSPALL"), "");
    }
    FsuipcFakeSetValue(0x7B91, 1, 0);
    EXPECT_EQ(Reply("TRNSEL"), "");
    EXPECT_EQ(Reply("DSPALL"), "SB3NORM");
    FsuipcFakeSetValue(0x02D6, 2, 0x0105);
    EXPECT_EQ(Reply("ADFSEL2"), "");
    EXPECT_EQ(Reply("DSPALL"), "ADF10005");
}

INSTANTIATE_TEST_SUITE_P(Builds, CduFsuipcModule,
                         ::testing::Values(KSV2_CDU_DEFAULT_MODULE, KSV2_CDU_B744X_MODULE));

// KSV2_CDU_PMDG_B744_FSUIPC: any autopilot message turns the display to the attitude page
// and toggles nothing, so the lamps are never shown.
TEST_F(CduModule, B744AutopilotMessagesSelectTheAttitudePage) {
    Load(KSV2_CDU_B744_MODULE);
    StartSimulator();
    ASSERT_TRUE(Init());
    // Each message turns the page on from where its caches left it.
    const struct {
        const char* text;
        const char* replies[2];
    } cases[] = {{"APLMST", {"ATTP*00", "ATTB*00"}}, {"APLSEL", {"ATTS000", "ATTH000"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Reply("COMSEL1"), "");
        FsuipcFakeClearLog();
        EXPECT_EQ(Reply(c.text), "");
        EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
        EXPECT_EQ(Reply("DSPALL"), c.replies[0]);
        EXPECT_EQ(Reply("DSPALL"), c.replies[1]);
    }
    EXPECT_EQ(FsuipcFakeGetValue(0x07BC, 4), 0u);
    EXPECT_EQ(Reply("COMSEL1"), "");
    EXPECT_EQ(Reply("DSPALL"), "COMx0000");
}

// KSV2_CDU_KeyCmd: ready without the simulator and without FSUIPC; polls never answered,
// radio messages without effect, keys played from the Radio map, the CDU map's window
// found among all top-level windows.
TEST_F(CduModule, KeyCmdPlaysKeysOnly) {
    Load(KSV2_CDU_KEYCMD_MODULE);
    FakeDesktopClearLog();
    ASSERT_TRUE(Init());
    EXPECT_THAT(FakeDesktopLog(), ElementsAre("pause 100", "find FS98MAIN * -> none", "pause 100"));
    EXPECT_EQ(FsuipcFakeTryCount(), 0);
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    FakeWindowSetup panel;
    panel.className = "SomeClass";
    panel.caption = "CDU Panel";
    FakeDesktopCreateWindow(panel);
    StartSimulator();
    FakeDesktopClearLog();
    for (const char* text : {"DSPALL", "COMx1895", "COMSEL1", "APLMST", "TRNSEL"})
        EXPECT_EQ(Reply(text), "") << text;
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
    EXPECT_EQ(FsuipcFakeTryCount(), 0);

    EXPECT_EQ(Reply("CDUR4C1"), "");
    EXPECT_THAT(KeysDown(), ElementsAre("key 0x51/0x1e down"));
    FakeDesktopClearLog();
    EXPECT_EQ(Reply("CDUON"), "");
    EXPECT_THAT(KeysDown(), ElementsAre("key 0x42/0x1f down"));
    EXPECT_THAT(FakeDesktopLog(kFakeFind), ElementsAre("find * \"CDU Panel\" -> \"CDU Panel\""));

    FakeDesktopCloseWindow(sim_);
    for (int poll = 0; poll < 3; ++poll)
        EXPECT_EQ(Reply("DSPALL"), "");
    module_.close();
    EXPECT_EQ(FsuipcFakeTryCount(), 0);
}

} // namespace
