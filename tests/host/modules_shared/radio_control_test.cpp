// The radio handlers and the display poll's radio item on the in-memory simulator: what each
// radio message writes, which caches it sets and what it selects; what the poll answers for
// each followed radio, change by change, and how a refused read is skipped.
#include "radio_display.h"
#include "radio_handlers.h"
#include "radio_state.h"
#include "sim_requests.h"
#include "sim_state.h"

#include "desktop_fake.h"
#include "fsuipc_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

using Handler = void (*)(char*);
using CacheChange = void (*)(RadioDisplayCaches&);

// A value laid into the simulator before the case.
struct Preset {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint64_t value;
};

std::vector<SimWriteSeen> Writes() {
    return SimWrites();
}

// The caches as one line of text, so that a difference shows by name.
std::string Describe(const RadioDisplayCaches& c) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "com %04X/%04X %04X/%04X nav %04X/%04X %04X/%04X adf %04X.%04X %04X.%04X "
                  "squawk %04X dme1 '%s' '%s' '%s' dme2 '%s' '%s' '%s'",
                  c.comActive[0], c.comStandby[0], c.comActive[1], c.comStandby[1], c.navActive[0],
                  c.navStandby[0], c.navActive[1], c.navStandby[1], c.adfMain[0], c.adfExtension[0],
                  c.adfMain[1], c.adfExtension[1], c.squawk, c.dme[0].identifier, c.dme[0].distance,
                  c.dme[0].speed, c.dme[1].identifier, c.dme[1].distance, c.dme[1].speed);
    return text;
}

RadioDisplayCaches StartCaches() {
    ResetRadioCaches();
    return RadioCaches;
}

void SetDme(DmeDisplayTexts& texts, const char* identifier, const char* distance,
            const char* speed) {
    std::snprintf(texts.identifier, sizeof texts.identifier, "%s", identifier);
    std::snprintf(texts.distance, sizeof texts.distance, "%s", distance);
    std::snprintf(texts.speed, sizeof texts.speed, "%s", speed);
}

class RadioTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        FsuipcFakeReset();
        FakeDesktopStopRecordingPauses();
    }

    // The module as loaded: simulator open with its radios on the caches' start values,
    // caches at those values, nothing followed.
    static void Start() {
        FsuipcFakeReset();
        FakeDesktopReset(); // pauses recorded, not waited
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        for (std::uint32_t com : {0x034E, 0x311A, 0x3118, 0x311C})
            FsuipcFakeSetValue(com, 2, 0x1800);
        for (std::uint32_t nav : {0x0350, 0x311E, 0x0352, 0x3120})
            FsuipcFakeSetValue(nav, 2, 0x0800);
        FsuipcFakeSetValue(0x0354, 2, 0x1200);
        SimRequest = FsuipcRequest{};
        ResetRadioCaches();
        DisplaySource = kDisplayNone;
        AdfNumber = 1;
        vorBeeper = false;
    }

    static void Lay(const std::vector<Preset>& presets) {
        for (const Preset& p : presets)
            FsuipcFakeSetValue(p.offset, p.size, p.value);
    }

    // Hands handler a tail as FP_CMD does: inside a zero-filled 9-byte record.
    static void Run(Handler handler, const char* tail) {
        PanelRecord record;
        RecordClear(record);
        std::snprintf(record.text + 3, sizeof record.text - 3, "%s", tail);
        handler(record.text + 3);
        EXPECT_EQ(record.text[3], '\0') << "the tail's first character is cleared";
    }

    // Polls until the poll answers nothing (at most 8 times); the replies in order.
    static std::vector<std::string> PollUntilQuiet() {
        std::vector<std::string> replies;
        for (int i = 0; i < 8; ++i) {
            PanelRecord record;
            RecordClear(record);
            AnswerRadioDisplay(record);
            if (RecordIsEmpty(record))
                break;
            replies.emplace_back(record.text);
        }
        return replies;
    }
};

// ---- the handlers ----

struct HandlerCase {
    const char* label;
    Handler handler;
    const char* tail;
    std::vector<Preset> sim;
    std::vector<SimWriteSeen> writes;
    std::int32_t sourceAfter;     // DisplaySource afterwards (it starts at 4, NAV2)
    std::int16_t adfAfter = 1;    // AdfNumber afterwards
    CacheChange caches = nullptr; // what it changes in the start caches (nullptr: nothing)
    std::uint32_t refused = 0;    // an offset whose reads the simulator refuses (0: none)
    bool beeper = false;
    std::int16_t adfBefore = 1;
};

TEST_F(RadioTest, HandlersWriteTheirValuesSelectAndSetTheCaches) {
    // clang-format off
    const HandlerCase cases[] = {
        // COM: the old active frequency becomes the standby.
        {"COMx", HandleComCommand, "x1895", {{0x034E, 2, 0x2270}},
         {{0x311A, 2, 0x2270}, {0x034E, 2, 0x1895}}, 4, 1,
         [](RadioDisplayCaches& c) { c.comStandby[0] = 0x2270, c.comActive[0] = 0x1895; }},
        {"COMX", HandleComCommand, "X1200", {{0x3118, 2, 0x2450}},
         {{0x311C, 2, 0x2450}, {0x3118, 2, 0x1200}}, 4, 1,
         [](RadioDisplayCaches& c) { c.comStandby[1] = 0x2450, c.comActive[1] = 0x1200; }},
        {"COMx, active unreadable", HandleComCommand, "x1895", {{0x034E, 2, 0x2270}},
         {{0x034E, 2, 0x1895}}, 4, 1,
         [](RadioDisplayCaches& c) { c.comActive[0] = 0x1895; }, 0x034E},
        {"COMs", HandleComCommand, "s2005", {}, {{0x311A, 2, 0x2005}}, 4, 1,
         [](RadioDisplayCaches& c) { c.comStandby[0] = 0x2005; }},
        {"COMS", HandleComCommand, "S3000", {}, {{0x311C, 2, 0x3000}}, 4, 1,
         [](RadioDisplayCaches& c) { c.comStandby[1] = 0x3000; }},
        {"COMx malformed digits", HandleComCommand, "x1:?5", {},
         {{0x311A, 2, 0x1800}, {0x034E, 2, 0x1AF5}}, 4, 1,
         [](RadioDisplayCaches& c) { c.comActive[0] = 0x1AF5; }},
        {"COMx short", HandleComCommand, "x12", {},
         {{0x311A, 2, 0x1800}, {0x034E, 2, 0x1200}}, 4, 1,
         [](RadioDisplayCaches& c) { c.comActive[0] = 0x1200; }},
        {"COMSEL1", HandleComCommand, "SEL1", {{0x3122, 1, 0x5F}}, {{0x3122, 1, 0x9F}}, 1},
        {"COMSEL2", HandleComCommand, "SEL2", {{0x3122, 1, 0x9F}}, {{0x3122, 1, 0x5F}}, 2},
        {"COMSEL2 both on", HandleComCommand, "SEL2", {{0x3122, 1, 0xFF}}, {{0x3122, 1, 0x7F}}, 2},
        {"COMSEL9", HandleComCommand, "SEL9", {{0x3122, 1, 0xC3}}, {{0x3122, 1, 0xC3}}, 4},
        {"COMSEL", HandleComCommand, "SEL", {{0x3122, 1, 0x40}}, {{0x3122, 1, 0x40}}, 4},
        {"COMSEL1 unreadable", HandleComCommand, "SEL1", {{0x3122, 1, 0x5F}}, {}, 1, 1, nullptr,
         0x3122},
        {"COM other", HandleComCommand, "q1234", {}, {}, 4},
        // NAV: the same forms; the select works on the ident bits.
        {"NAVx", HandleNavCommand, "x1050", {{0x0350, 2, 0x1130}},
         {{0x311E, 2, 0x1130}, {0x0350, 2, 0x1050}}, 4, 1,
         [](RadioDisplayCaches& c) { c.navStandby[0] = 0x1130, c.navActive[0] = 0x1050; }},
        {"NAVX", HandleNavCommand, "X1175", {},
         {{0x3120, 2, 0x0800}, {0x0352, 2, 0x1175}}, 4, 1,
         [](RadioDisplayCaches& c) { c.navActive[1] = 0x1175; }},
        {"NAVs", HandleNavCommand, "s1090", {}, {{0x311E, 2, 0x1090}}, 4, 1,
         [](RadioDisplayCaches& c) { c.navStandby[0] = 0x1090; }},
        {"NAVS", HandleNavCommand, "S1110", {}, {{0x3120, 2, 0x1110}}, 4, 1,
         [](RadioDisplayCaches& c) { c.navStandby[1] = 0x1110; }},
        {"NAVSEL1 no beeper", HandleNavCommand, "SEL1", {{0x3122, 1, 0x18}}, {{0x3122, 1, 0x00}}, 3},
        {"NAVSEL3 no beeper", HandleNavCommand, "SEL3", {{0x3122, 1, 0x9F}}, {{0x3122, 1, 0x87}}, 4},
        {"NAVSEL1 beeper", HandleNavCommand, "SEL1", {{0x3122, 1, 0x18}}, {{0x3122, 1, 0x10}}, 3,
         1, nullptr, 0, true},
        {"NAVSEL2 beeper", HandleNavCommand, "SEL2", {{0x3122, 1, 0x97}}, {{0x3122, 1, 0x8F}}, 4,
         1, nullptr, 0, true},
        {"NAVSEL3 beeper", HandleNavCommand, "SEL3", {{0x3122, 1, 0x18}}, {{0x3122, 1, 0x18}}, 4,
         1, nullptr, 0, true},
        // ADF: thdu.f kHz into the ADF that AdfNumber names.
        {"ADF 0123.4", HandleAdfCommand, "01234", {}, {{0x034C, 2, 0x0123}, {0x0356, 2, 0x0004}},
         4, 1, [](RadioDisplayCaches& c) { c.adfMain[0] = 0x0123, c.adfExtension[0] = 0x0004; }},
        {"ADF 1123.4", HandleAdfCommand, "11234", {}, {{0x034C, 2, 0x0123}, {0x0356, 2, 0x0104}},
         4, 1, [](RadioDisplayCaches& c) { c.adfMain[0] = 0x0123, c.adfExtension[0] = 0x0104; }},
        {"ADF2 0567.8", HandleAdfCommand, "05678", {}, {{0x02D4, 2, 0x0567}, {0x02D6, 2, 0x0008}},
         4, 2, [](RadioDisplayCaches& c) { c.adfMain[1] = 0x0567, c.adfExtension[1] = 0x0008; },
         0, false, 2},
        {"ADF malformed digits", HandleAdfCommand, "1:?;<", {},
         {{0x034C, 2, 0x0AFB}, {0x0356, 2, 0x010C}}, 4, 1,
         [](RadioDisplayCaches& c) { c.adfMain[0] = 0x0AFB, c.adfExtension[0] = 0x010C; }},
        {"ADF 2123.4", HandleAdfCommand, "21234", {}, {}, 4},
        {"ADFSEL2", HandleAdfCommand, "SEL2", {}, {}, 6, 2},
        {"ADFSEL1", HandleAdfCommand, "SEL1", {}, {}, 5, 1, nullptr, 0, false, 2},
        {"ADFSEL3", HandleAdfCommand, "SEL3", {}, {}, 4, 2, nullptr, 0, false, 2},
        // DME: selects only; the display texts start afresh.
        {"DMESEL1", HandleDmeCommand, "SEL1", {}, {{0x0378, 2, 1}}, 7, 1,
         [](RadioDisplayCaches& c) { SetDme(c.dme[0], "-----", "00.0", "000"); }},
        {"DMESEL2", HandleDmeCommand, "SEL2", {}, {{0x0378, 2, 2}}, 8, 1,
         [](RadioDisplayCaches& c) { SetDme(c.dme[1], "-----", "00.0", "000"); }},
        {"DMESEL3", HandleDmeCommand, "SEL3", {}, {}, 4},
        {"DME other", HandleDmeCommand, "1", {}, {}, 4},
        // CRS acts only while a DME is followed (see the test below).
        {"CRS for NAV2", HandleCrsCommand, "090", {}, {}, 4},
        // TRN: the mode toggles only while enabled.
        {"TRNSEL", HandleTrnCommand, "SEL", {}, {}, 9},
        {"TRNX disabled", HandleTrnCommand, "X", {{0x7B81, 1, 0}, {0x7B91, 1, 0}}, {}, 4},
        {"TRNX 0 to 1", HandleTrnCommand, "X", {{0x7B81, 1, 1}, {0x7B91, 1, 0}},
         {{0x7B91, 1, 1}}, 4},
        {"TRNX 1 to 0", HandleTrnCommand, "X", {{0x7B81, 1, 0x80}, {0x7B91, 1, 1}},
         {{0x7B91, 1, 0}}, 4},
        {"TRNX other mode", HandleTrnCommand, "X", {{0x7B81, 1, 1}, {0x7B91, 1, 2}}, {}, 4},
        {"TRNX enable unreadable", HandleTrnCommand, "X", {{0x7B81, 1, 1}, {0x7B91, 1, 0}}, {}, 4,
         1, nullptr, 0x7B81},
        {"TRNX mode unreadable", HandleTrnCommand, "X", {{0x7B81, 1, 1}, {0x7B91, 1, 0}}, {}, 4,
         1, nullptr, 0x7B91},
        {"TRNS", HandleTrnCommand, "S7000", {}, {{0x0354, 2, 0x7000}}, 4, 1,
         [](RadioDisplayCaches& c) { c.squawk = 0x7000; }},
        {"TRN other", HandleTrnCommand, "Q", {}, {}, 4},
    };
    // clang-format on
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.label);
        Start();
        Lay(c.sim);
        if (c.refused != 0)
            FsuipcFakeRefuseRead(c.refused);
        DisplaySource = kDisplayNav2;
        AdfNumber = c.adfBefore;
        vorBeeper = c.beeper;
        FsuipcFakeClearLog();
        RadioDisplayCaches expected = StartCaches();

        Run(c.handler, c.tail);

        EXPECT_THAT(Writes(), ElementsAreArray(c.writes));
        EXPECT_EQ(DisplaySource, c.sourceAfter);
        EXPECT_EQ(AdfNumber, c.adfAfter);
        if (c.caches != nullptr)
            c.caches(expected);
        EXPECT_EQ(Describe(RadioCaches), Describe(expected));
    }
}

// The course goes to the NAV of the followed DME, then the handler pauses 100 ms.
TEST_F(RadioTest, CourseGoesToTheFollowedDmesNavAndPauses) {
    struct Case {
        std::int32_t source;
        const char* tail;
        std::vector<SimWriteSeen> writes;
    };
    const Case cases[] = {
        {kDisplayDme1, "090", {{0x0C4E, 2, 90}}},
        {kDisplayDme2, "359", {{0x0C5E, 2, 359}}},
        {kDisplayDme1, "3:?", {{0x0C4E, 2, 415}}}, // malformed digits: 3, 10, 15
        {kDisplayDme1, "400", {}},
        {kDisplayNav1, "090", {}},
        {kDisplayNone, "090", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        Start();
        DisplaySource = c.source;
        Run(HandleCrsCommand, c.tail);
        EXPECT_THAT(Writes(), ElementsAreArray(c.writes));
        if (c.writes.empty())
            EXPECT_THAT(FakeDesktopLog(kFakePause), IsEmpty());
        else
            EXPECT_THAT(FakeDesktopLog(kFakePause), ElementsAre("pause 100"));
    }

    // After "DMESEL1" the same message that did nothing for NAV1 sets the NAV1 course.
    Start();
    DisplaySource = kDisplayNav1;
    Run(HandleCrsCommand, "090");
    Run(HandleDmeCommand, "SEL1");
    FsuipcFakeClearLog();
    Run(HandleCrsCommand, "090");
    EXPECT_THAT(Writes(), ElementsAre(SimWriteSeen{0x0C4E, 2, 90}));
}

// AdfNumber follows the ADF selects only: a COM select between does not change it.
TEST_F(RadioTest, AdfFrequencyTunesTheLastSelectedAdf) {
    Run(HandleAdfCommand, "SEL2");
    Run(HandleComCommand, "SEL1");
    FsuipcFakeClearLog();
    Run(HandleAdfCommand, "03456");
    EXPECT_THAT(Writes(),
                ElementsAre(SimWriteSeen{0x02D4, 2, 0x0345}, SimWriteSeen{0x02D6, 2, 0x0006}));
    EXPECT_EQ(DisplaySource, kDisplayCom1);
}

// With the simulator not answering, the caches take what was sent all the same, so the
// poll reports a radio again only when the simulator's value changes; the active
// frequency's read failed too, so the standby and its cache are left.
TEST_F(RadioTest, CachesAreSetEvenWhenTheWritesFail) {
    FsuipcFakeFailTries(-1);
    Run(HandleComCommand, "s2005");
    Run(HandleNavCommand, "X1175");
    Run(HandleAdfCommand, "11234");
    Run(HandleTrnCommand, "S7000");
    FsuipcFakeFailTries(0);

    EXPECT_THAT(Writes(), IsEmpty());
    const std::string caches = Describe(RadioCaches);
    RadioDisplayCaches expected = StartCaches();
    expected.comStandby[0] = 0x2005;
    expected.navActive[1] = 0x1175;
    expected.adfMain[0] = 0x0123;
    expected.adfExtension[0] = 0x0104;
    expected.squawk = 0x7000;
    EXPECT_EQ(caches, Describe(expected));
}

// ---- the display poll's radio item ----

struct PollCase {
    const char* label;
    std::int32_t source;
    std::vector<Preset> sim;
    std::vector<std::string> replies; // poll after poll until quiet
    CacheChange before = nullptr;     // caches changed from their start values first
    std::uint32_t refused = 0;        // an offset whose reads the simulator refuses
};

// DME identifier bytes as a little-endian value of up to 6 bytes.
constexpr std::uint64_t Ident(const char (&text)[7]) {
    std::uint64_t v = 0;
    for (int i = 5; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(text[i]);
    return v;
}

TEST_F(RadioTest, PollAnswersTheFollowedRadioFirstChangeFirst) {
    // clang-format off
    const PollCase cases[] = {
        {"COM1 at start values", kDisplayCom1, {}, {}},
        {"COM1", kDisplayCom1, {{0x034E, 2, 0x1895}, {0x311A, 2, 0x2270}},
         {"COMx1895", "COMs2270"}},
        {"COM2", kDisplayCom2, {{0x3118, 2, 0x1200}, {0x311C, 2, 0x2450}},
         {"COMX1200", "COMS2450"}},
        {"NAV1 active only", kDisplayNav1, {{0x0350, 2, 0x1050}}, {"NAVx1050"}},
        {"NAV2", kDisplayNav2, {{0x0352, 2, 0x1175}, {0x3120, 2, 0x1090}},
         {"NAVX1175", "NAVS1090"}},
        {"COM1 not BCD", kDisplayCom1, {{0x034E, 2, 0x1A2F}}, {"COMx1:2?"}},
        {"COM1 active unreadable", kDisplayCom1, {{0x034E, 2, 0x1895}, {0x311A, 2, 0x2270}},
         {"COMs2270"}, nullptr, 0x034E},
        {"ADF1 both words, one reply", kDisplayAdf1, {{0x034C, 2, 0x0123}, {0x0356, 2, 0x0104}},
         {"adf11234"}},
        {"ADF2", kDisplayAdf2, {{0x02D4, 2, 0x0345}, {0x02D6, 2, 0x0006}}, {"ADF03456"}},
        {"ADF2 extension alone", kDisplayAdf2, {{0x02D4, 2, 0x0345}, {0x02D6, 2, 0x0107}},
         {"ADF13457"},
         [](RadioDisplayCaches& c) { c.adfMain[1] = 0x0345, c.adfExtension[1] = 0x0006; }},
        {"ADF1 main unreadable", kDisplayAdf1, {{0x034C, 2, 0x0999}, {0x0356, 2, 0x0105}},
         {"adf10235"}, [](RadioDisplayCaches& c) { c.adfMain[0] = 0x0023; }, 0x034C},
        {"ADF1 unchanged", kDisplayAdf1, {}, {}},
        {"DME1", kDisplayDme1,
         {{0x3000, 6, Ident("ABC\0\0\0")}, {0x0300, 2, 123}, {0x0302, 2, 1450}},
         {"DMiABC  ", "DMEd0123", "DMEs145"}},
        {"DME1 all zero", kDisplayDme1, {}, {"DMi-----", "DMEd0000", "DMEs000"}},
        {"DME2 long texts", kDisplayDme2,
         {{0x301F, 6, Ident("LONGID")}, {0x0306, 2, 12345}, {0x0308, 2, 32767}},
         {"DMILONGI", "DMED123.", "DMES3276"}},
        {"DME2 negative", kDisplayDme2,
         {{0x301F, 6, Ident("VOR\0\0\0")}, {0x0306, 2, 0xFFFF}, {0x0308, 2, 0xFFCE}},
         {"DMIVOR  ", "DMED----", "DMES---"}},
        {"DME2 small", kDisplayDme2, // -0.5 knots truncates to 0
         {{0x301F, 6, Ident("X\0\0\0\0\0")}, {0x0306, 2, 50}, {0x0308, 2, 0xFFFB}},
         {"DMIX    ", "DMED0050", "DMES000"}},
        {"DME1 identifier unreadable", kDisplayDme1,
         {{0x3000, 6, Ident("ABC\0\0\0")}, {0x0300, 2, 123}, {0x0302, 2, 1450}},
         {"DMEd0123", "DMEs145"}, nullptr, 0x3000},
        {"transponder", kDisplayTransponder, {{0x0354, 2, 0x7000}}, {"TRN7000"}},
        {"transponder at start value", kDisplayTransponder, {}, {}},
        {"nothing followed", kDisplayNone, {{0x034E, 2, 0x1895}, {0x0354, 2, 0x7000}}, {}},
        {"unknown source", 10, {{0x034E, 2, 0x1895}, {0x0354, 2, 0x7000}}, {}},
    };
    // clang-format on
    for (const PollCase& c : cases) {
        SCOPED_TRACE(c.label);
        Start();
        Lay(c.sim);
        if (c.before != nullptr)
            c.before(RadioCaches);
        if (c.refused != 0)
            FsuipcFakeRefuseRead(c.refused);
        DisplaySource = c.source;
        EXPECT_THAT(PollUntilQuiet(), ElementsAreArray(c.replies));
    }
}

// A refused read leaves its cache: once readable, the value is answered.
TEST_F(RadioTest, RefusedValueIsAnsweredWhenReadableAgain) {
    Lay({{0x034E, 2, 0x1895}, {0x311A, 2, 0x2270}});
    DisplaySource = kDisplayCom1;
    FsuipcFakeRefuseRead(0x034E);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("COMs2270"));
    EXPECT_EQ(RadioCaches.comActive[0], 0x1800);
    FsuipcFakeRefuseRead(0x034E, false);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("COMx1895"));
}

// What a handler sets is not sent back; after a DME select every field that differs from
// the reset texts is sent afresh.
TEST_F(RadioTest, PollDoesNotSendBackWhatHandlersSet) {
    Lay({{0x034E, 2, 0x2270}});
    Run(HandleComCommand, "SEL1");
    Run(HandleComCommand, "x1895");
    EXPECT_THAT(PollUntilQuiet(), IsEmpty());

    Run(HandleNavCommand, "SEL2");
    Run(HandleNavCommand, "S1090");
    EXPECT_THAT(PollUntilQuiet(), IsEmpty());

    Run(HandleAdfCommand, "SEL2");
    Run(HandleAdfCommand, "10355");
    EXPECT_THAT(PollUntilQuiet(), IsEmpty());

    Run(HandleTrnCommand, "SEL");
    Run(HandleTrnCommand, "S7000");
    EXPECT_THAT(PollUntilQuiet(), IsEmpty());

    Lay({{0x3000, 6, Ident("ABC\0\0\0")}, {0x0300, 2, 0}, {0x0302, 2, 0}});
    Run(HandleDmeCommand, "SEL1");
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DMiABC  ", "DMEd0000"));
    Run(HandleDmeCommand, "SEL1");
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DMiABC  ", "DMEd0000"));
}

} // namespace
