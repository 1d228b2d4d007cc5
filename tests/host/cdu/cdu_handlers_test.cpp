// The CDU radio and autopilot handlers linked into the test, with the module started
// (cdu_fixture.h): what each record writes to the simulator, what it selects for the
// display poll, which poll caches it leaves alone (all but the DME texts), and that no
// key-map slot and no simulator control is involved.
#include "cdu_fixture.h"
#include "cdu_handlers.h"
#include "sim_requests.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// A value laid into the simulator before a case.
struct Preset {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint64_t value;
};

class CduHandlersTest : public CduFixture {
  protected:
    void SetUp() override {
        CduFixture::SetUp();
        // Every slot filled: a handler that consulted the key map would play one.
        for (int slot = 0; slot < ActiveKeyMap.SlotCount(); ++slot)
            FillSlot(slot);
        FakeDesktopClearLog();
    }

    static void Lay(const std::vector<Preset>& presets) {
        for (const Preset& p : presets)
            FsuipcFakeSetValue(p.offset, p.size, p.value);
    }

    // The poll caches' bytes, to show that a handler left them alone.
    static std::vector<unsigned char> CacheBytes() {
        std::vector<unsigned char> bytes(sizeof CduCaches);
        std::memcpy(bytes.data(), &CduCaches, sizeof CduCaches);
        return bytes;
    }
};

struct RecordCase {
    const char* text;
    std::vector<Preset> sim;
    std::vector<SimWriteSeen> writes;
    std::int32_t sourceAfter;   // DisplaySource afterwards; it starts at 0
    std::int16_t adfAfter = 1;  // AdfNumber afterwards
    std::uint32_t refused = 0;  // an offset whose reads the simulator refuses (0: none)
    bool beeper = false;        // VOR_Beeper
    std::int16_t adfBefore = 1; // AdfNumber before
};

// Every radio and autopilot record through FP_CMD's dispatch: the writes in order, the
// selection, and no slot played, no control sent, no poll cache touched (the DME selects
// are checked on their own below) and no reply.
TEST_F(CduHandlersTest, RecordsWriteAndSelect) {
    // clang-format off
    const RecordCase cases[] = {
        // COM: the active frequency alone; no standby form.
        {"COMx1895", {{0x034E, 2, 0x2270}}, {{0x034E, 2, 0x1895}}, 0},
        {"COMX1200", {}, {{0x3118, 2, 0x1200}}, 0},
        {"COMx1:?5", {}, {{0x034E, 2, 0x1AF5}}, 0},            // digits by their low bits
        {"COMx12", {}, {{0x034E, 2, 0x1200}}, 0},              // a short record reads zeros
        {"COMs2005", {}, {}, 0},
        {"COMS3000", {}, {}, 0},
        {"COMSEL1", {{0x3122, 1, 0x5F}}, {{0x3122, 1, 0x9F}}, 1},
        {"COMSEL2", {{0x3122, 1, 0x9F}}, {{0x3122, 1, 0x5F}}, 2},
        {"COMSEL3", {{0x3122, 1, 0xC3}}, {{0x3122, 1, 0xC3}}, 0}, // written back unchanged
        {"COMSEL", {{0x3122, 1, 0x40}}, {{0x3122, 1, 0x40}}, 0},
        {"COMSEL2", {{0x3122, 1, 0x9F}}, {}, 2, 1, 0x3122},    // unreadable: no write
        {"COM", {}, {}, 0},
        // NAV: the active frequency alone; the select works on the ident bits.
        {"NAVx1050", {}, {{0x0350, 2, 0x1050}}, 0},
        {"NAVX1175", {}, {{0x0352, 2, 0x1175}}, 0},
        {"NAVs1090", {}, {}, 0},
        {"NAVSEL2", {{0x3122, 1, 0x10}}, {{0x3122, 1, 0x08}}, 4, 1, 0, true},
        {"NAVSEL2", {{0x3122, 1, 0x10}}, {{0x3122, 1, 0x00}}, 4},
        {"NAVSEL1", {{0x3122, 1, 0x88}}, {{0x3122, 1, 0x90}}, 3, 1, 0, true},
        {"NAVSEL1", {{0x3122, 1, 0x98}}, {{0x3122, 1, 0x80}}, 3},
        {"NAVSEL3", {{0x3122, 1, 0x18}}, {{0x3122, 1, 0x18}}, 0, 1, 0, true},
        {"NAVSEL3", {{0x3122, 1, 0x9F}}, {{0x3122, 1, 0x87}}, 0},
        {"NAVSEL1", {{0x3122, 1, 0x18}}, {}, 3, 1, 0x3122, true},
        // ADF: thdu.f kHz into the ADF that AdfNumber names.
        {"ADF01234", {}, {{0x034C, 2, 0x0123}, {0x0356, 2, 0x0004}}, 0},
        {"ADF11234", {}, {{0x034C, 2, 0x0123}, {0x0356, 2, 0x0104}}, 0},
        {"ADF01234", {}, {{0x02D4, 2, 0x0123}, {0x02D6, 2, 0x0004}}, 0, 2, 0, false, 2},
        {"ADF1:?;<", {}, {{0x034C, 2, 0x0AFB}, {0x0356, 2, 0x010C}}, 0},
        {"ADF1", {}, {{0x034C, 2, 0x0000}, {0x0356, 2, 0x0100}}, 0},
        {"ADF21234", {}, {}, 0},
        {"ADFSEL2", {}, {}, 6, 2},
        {"ADFSEL1", {}, {}, 5, 1, 0, false, 2},
        {"ADFSEL3", {}, {}, 0, 2, 0, false, 2},
        // DME: the selector follows the select.
        {"DMESEL1", {}, {{0x0378, 2, 1}}, 7},
        {"DMESEL2", {}, {{0x0378, 2, 2}}, 8},
        {"DMESEL3", {}, {}, 0},
        {"DMESEL", {}, {}, 0},
        {"DME1", {}, {}, 0},
        // TRN: the code by either letter; "AUX" flips the mode while it is enabled.
        {"TRNSEL", {}, {}, 9},
        {"TRNX7000", {}, {{0x0354, 2, 0x7000}}, 0},
        {"TRNx7000", {}, {{0x0354, 2, 0x7000}}, 0},
        {"TRNS1234", {}, {}, 0},
        {"TRNAUX", {{0x7B81, 1, 0}, {0x7B91, 1, 1}}, {}, 0},
        {"TRNAUX", {{0x7B81, 1, 1}, {0x7B91, 1, 1}}, {{0x7B91, 1, 0}}, 0},
        {"TRNAUX", {{0x7B81, 1, 0x80}, {0x7B91, 1, 0}}, {{0x7B91, 1, 1}}, 0},
        {"TRNAUX", {{0x7B81, 1, 1}, {0x7B91, 1, 2}}, {}, 0},
        {"TRNAUX", {{0x7B81, 1, 1}, {0x7B91, 1, 1}}, {}, 0, 1, 0x7B81},
        {"TRNAUX", {{0x7B81, 1, 1}, {0x7B91, 1, 1}}, {}, 0, 1, 0x7B91},
        // APL: "SEL" follows the lamps; a token toggles its switch.
        {"APLSEL", {}, {}, 10},
        {"APLSELX", {}, {}, 10},
        {"APLMST", {{0x07BC, 4, 5}}, {{0x07BC, 4, 0}}, 0},
        {"APLMST", {{0x07BC, 4, 0}}, {{0x07BC, 4, 1}}, 0},
        {"APLMST", {{0x07BC, 4, 0xFFFFFFFF}}, {{0x07BC, 4, 0}}, 0},
        {"APLMST", {{0x07BC, 4, 0}}, {}, 0, 1, 0x07BC},
        {"APLALX", {}, {}, 0},
        {"APLmst", {}, {}, 0},
        {"APL", {}, {}, 0},
    };
    // clang-format on
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " beeper " << c.beeper << " adf "
                                          << c.adfBefore << " refused " << c.refused);
        FsuipcFakeReset();
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        Lay(c.sim);
        if (c.refused != 0)
            FsuipcFakeRefuseRead(c.refused);
        DisplaySource = kDisplayNone;
        AdfNumber = c.adfBefore;
        vorBeeper = c.beeper;
        ResetCaches();
        const std::vector<unsigned char> caches = CacheBytes();
        FakeDesktopClearLog();

        EXPECT_EQ(Handle(c.text), "");
        EXPECT_THAT(SimWrites(), ElementsAreArray(c.writes));
        EXPECT_EQ(DisplaySource, c.sourceAfter);
        EXPECT_EQ(AdfNumber, c.adfAfter);
        EXPECT_THAT(SentSimControls(), IsEmpty());
        EXPECT_THAT(FakeDesktopLog(kFakeInput), IsEmpty());
        if (std::strncmp(c.text, "DMESEL", 6) != 0) {
            EXPECT_TRUE(CacheBytes() == caches) << "a poll cache changed";
        }
    }
}

// Each switch of "APL", by its token, toggled through its own 4-byte offset; characters
// behind the token are ignored, and the longer tokens win over "AT".
TEST_F(CduHandlersTest, AutopilotTokensToggleTheirSwitches) {
    const struct {
        const char* text;
        std::uint32_t offset;
    } cases[] = {
        {"APLMST", 0x07BC}, {"APLHDG", 0x07C8},  {"APLNAV", 0x07C4},  {"APLAPR", 0x0800},
        {"APLALT", 0x07D0}, {"APLLVL", 0x07C0},  {"APLIAS", 0x07DC},  {"APLREV", 0x0804},
        {"APLYD", 0x0808},  {"APLYDQ", 0x0808},  {"APLAT", 0x0810},   {"APLATHR", 0x0810},
        {"APLFD", 0x2EE0},  {"APLFD12", 0x2EE0}, {"APLHDGX", 0x07C8}, {"APLALTS", 0x07D0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FsuipcFakeSetValue(c.offset, 4, 0);
        FsuipcFakeClearLog();
        Handle(c.text);
        EXPECT_EQ(FsuipcFakeGetValue(c.offset, 4), 1u);
        Handle(c.text);
        EXPECT_EQ(FsuipcFakeGetValue(c.offset, 4), 0u);
        // Read and written back, twice, and nothing else.
        const auto log = FsuipcFakeLog();
        ASSERT_EQ(log.size(), 4u);
        for (const FsuipcFakeAccess& access : log) {
            EXPECT_EQ(access.offset, c.offset);
            EXPECT_EQ(access.size, 4u);
        }
        EXPECT_EQ(DisplaySource, kDisplayNone);
    }
}

// A frequency or code goes to its offset in one write, with no read and no standby, and no
// cache is set: the poll's caches keep their load values.
TEST_F(CduHandlersTest, TuningIsOneWriteAndSetsNoCache) {
    const struct {
        const char* text;
        std::uint32_t offset;
        std::uint64_t value;
    } cases[] = {
        {"COMx1895", 0x034E, 0x1895}, {"COMX1895", 0x3118, 0x1895}, {"NAVx1050", 0x0350, 0x1050},
        {"NAVX1050", 0x0352, 0x1050}, {"TRNx7000", 0x0354, 0x7000}, {"TRNX4321", 0x0354, 0x4321},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FsuipcFakeClearLog();
        Handle(c.text);
        const auto log = FsuipcFakeLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_TRUE(log[0].write);
        EXPECT_EQ(log[0].offset, c.offset);
        EXPECT_EQ(log[0].size, 2u);
        EXPECT_EQ(log[0].Value(), c.value);
    }
    Handle("ADFSEL2");
    Handle("ADF11234");
    EXPECT_EQ(FsuipcFakeGetValue(0x02D4, 2), 0x0123u);
    EXPECT_EQ(FsuipcFakeGetValue(0x02D6, 2), 0x0104u);
    for (int radio = 0; radio < 2; ++radio) {
        EXPECT_EQ(CduCaches.radio.comActive[radio], kCduBcdAtLoad);
        EXPECT_EQ(CduCaches.radio.navActive[radio], kCduBcdAtLoad);
        EXPECT_EQ(CduCaches.radio.adfMain[radio], 0);
        EXPECT_EQ(CduCaches.radio.adfExtension[radio], 0);
    }
    EXPECT_EQ(CduCaches.radio.squawk, kCduBcdAtLoad);
}

// The DME select resets its own DME's texts to values the poll never sends for the
// identifier and distance; the other DME's texts stay.
TEST_F(CduHandlersTest, DmeSelectResetsItsTexts) {
    const auto set = [](DmeDisplayTexts& texts, const char* identifier, const char* distance,
                        const char* speed) {
        std::snprintf(texts.identifier, sizeof texts.identifier, "%s", identifier);
        std::snprintf(texts.distance, sizeof texts.distance, "%s", distance);
        std::snprintf(texts.speed, sizeof texts.speed, "%s", speed);
    };
    const auto texts = [](const DmeDisplayTexts& t) {
        return std::string(t.identifier) + "|" + t.distance + "|" + t.speed;
    };
    set(CduCaches.radio.dme[0], "ABC  ", "0123", "250");
    set(CduCaches.radio.dme[1], "XYZ  ", "0456", "120");

    Handle("DMESEL2");
    EXPECT_EQ(texts(CduCaches.radio.dme[0]), "ABC  |0123|250");
    EXPECT_EQ(texts(CduCaches.radio.dme[1]), "*****|00.0|000");
    EXPECT_EQ(DisplaySource, 8);
    EXPECT_EQ(FsuipcFakeGetValue(0x0378, 2), 2u);

    Handle("DMESEL1");
    EXPECT_EQ(texts(CduCaches.radio.dme[0]), "*****|00.0|000");
    EXPECT_EQ(DisplaySource, 7);
    EXPECT_EQ(FsuipcFakeGetValue(0x0378, 2), 1u);

    set(CduCaches.radio.dme[0], "ABC  ", "0123", "250");
    FsuipcFakeClearLog();
    Handle("DMESEL3");
    EXPECT_EQ(texts(CduCaches.radio.dme[0]), "ABC  |0123|250");
    EXPECT_EQ(DisplaySource, 7);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
}

// What the handlers write comes back through the display poll, since they set no cache;
// a select turns the poll to its item, and the DME select makes its identifier and distance
// reported again.
TEST_F(CduHandlersTest, ThePollReportsWhatTheHandlersSet) {
    const auto pollUntilQuiet = [] {
        std::vector<std::string> replies;
        for (std::string reply = Poll(); !reply.empty() && replies.size() < 16; reply = Poll())
            replies.push_back(reply);
        return replies;
    };
    FsuipcFakeSetValue(0x034E, 2, 0x2270);
    FsuipcFakeSetValue(0x311A, 2, 0x1800);
    Handle("COMSEL1");
    EXPECT_THAT(pollUntilQuiet(), ElementsAre("COMx2270", "COMs1800"));
    Handle("COMx1895");
    EXPECT_THAT(pollUntilQuiet(), ElementsAre("COMx1895"));

    FsuipcFakeSetBytes(0x3000, "ABC", 4);
    FsuipcFakeSetValue(0x0300, 2, 123);
    Handle("DMESEL1");
    EXPECT_THAT(pollUntilQuiet(), ElementsAre("DMiABC  ", "DMEd0123"));
    Handle("DMESEL1");
    EXPECT_THAT(pollUntilQuiet(), ElementsAre("DMiABC  ", "DMEd0123"));

    Handle("TRNSEL");
    Handle("TRNx7000");
    EXPECT_THAT(pollUntilQuiet(), ElementsAre("TRN7000"));

    Handle("ADFSEL2");
    Handle("ADF13505");
    // The main word changes first, the extension at the next poll.
    EXPECT_THAT(pollUntilQuiet(), ElementsAre("ADF03500", "ADF13505"));

    Handle("APLSEL");
    EXPECT_EQ(pollUntilQuiet().size(), 11u);
    Handle("APLMST");
    Handle("APLREV");
    EXPECT_THAT(pollUntilQuiet(), ElementsAre("APLMSTON", "APLBC ON"));
}

// Each handler empties the first character of its tail and leaves the rest of the record
// to the caller.
TEST_F(CduHandlersTest, HandlersEmptyTheirTail) {
    const struct {
        void (*handler)(char*);
        const char* record;
    } cases[] = {
        {HandleCduComCommand, "COMx1895"}, {HandleCduNavCommand, "NAVSEL1"},
        {HandleCduAdfCommand, "ADF01234"}, {HandleCduDmeCommand, "DMESEL1"},
        {HandleCduTrnCommand, "TRNAUX"},   {HandleCduAplCommand, "APLMST"},
        {HandleCduAplCommand, "APLALX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        PanelRecord record;
        RecordSet(record, c.record);
        c.handler(record.text + 3);
        EXPECT_EQ(record.text[3], '\0');
        EXPECT_EQ(std::string(record.text, 3), std::string(c.record, 3));
    }
}

} // namespace
