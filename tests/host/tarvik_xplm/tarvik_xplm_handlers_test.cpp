// The Tarvik module's handlers under X-Plane: every button and knob plays its key-map slot
// when it is filled and writes nothing then; an empty slot writes the button's dataref (or
// nothing, where the button has no built-in action). Radios always write their datarefs.
// Every record goes through a dispatcher thread, so every write passed the main-thread gate.
#include "tarvik_xplm_fixture.h"

#include <gmock/gmock.h>

#include <cctype>
#include <utility>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

namespace p = xplm_path;

// A button or knob token: its slot, and the dataref writes when the slot is empty.
struct SlotCase {
    const char* record;
    int slot;
    std::vector<std::string> fallback;
};

std::string State(int value) {
    return TarvikXplmTest::SetI(p::kAutopilotState, value);
}

const SlotCase kSlotCases[] = {
    // Mode buttons: autopilot_state's fallbacks write the same value for both signs.
    {"APMAT+", 42, {State(1)}},
    {"APMAT-", 41, {State(1)}},
    {"APMNAV+", 36, {State(256)}},
    {"APMNAV-", 35, {State(256)}},
    {"APMAPR+", 38, {State(1024)}},
    {"APMAPR-", 37, {State(1024)}},
    {"APMBC+", 40, {TarvikXplmTest::SetI(p::kBackcourseOn, 1)}},
    {"APMBC-", 39, {TarvikXplmTest::SetI(p::kBackcourseOn, 0)}},
    {"APMFD+", 44, {TarvikXplmTest::SetI(p::kAutopilotMode, 1)}},
    {"APMFD-", 43, {TarvikXplmTest::SetI(p::kAutopilotMode, 0)}},
    {"APMMST+", 46, {TarvikXplmTest::SetI(p::kAutopilotMode, 2)}},
    {"APMMST-", 45, {TarvikXplmTest::SetI(p::kAutopilotMode, 0)}},
    {"APMCMD", 49, {}},
    {"APMROT+", 48, {}},
    {"APMROT-", 47, {}},
    // Value knobs: the value as a float; single and fast steps.
    {"HDG090+", 7, {TarvikXplmTest::SetF(p::kApHeading, "90")}},
    {"HDG090-", 5, {TarvikXplmTest::SetF(p::kApHeading, "90")}},
    {"HDG359++", 8, {TarvikXplmTest::SetF(p::kApHeading, "359")}},
    {"HDG000--", 6, {TarvikXplmTest::SetF(p::kApHeading, "0")}},
    {"HDGSEL", 9, {State(2)}},
    {"HDGHOLD", 10, {State(2)}},
    {"SPD250+", 13, {TarvikXplmTest::SetF(p::kApAirspeed, "250")}},
    {"SPD400-", 11, {TarvikXplmTest::SetF(p::kApAirspeed, "400")}},
    {"SPD120++", 14, {TarvikXplmTest::SetF(p::kApAirspeed, "120")}},
    {"SPDSEL", 15, {State(8)}},
    {"SPDHOLD", 16, {State(8)}},
    {"ALT100+", 25, {TarvikXplmTest::SetF(p::kApAltitude, "10000")}},
    {"ALT350--", 24, {TarvikXplmTest::SetF(p::kApAltitude, "35000")}},
    {"ALTSEL", 27, {State(32)}},
    {"ALTHOLD", 28, {State(32)}},
    // Vertical speed: the sign and the first two digits, times 100.
    {"VVS-120-", 29, {TarvikXplmTest::SetF(p::kApVerticalSpeed, "-1200")}},
    {"VVS+125+", 31, {TarvikXplmTest::SetF(p::kApVerticalSpeed, "1200")}},
    {"VVSSEL", 33, {State(16)}},
    {"VVSHOLD", 34, {State(16)}},
    // The barometer has slots only.
    {"BAR2992+", 19, {}},
    {"BAR2992-", 17, {}},
    {"BARSEL", 21, {}},
    {"BARHOLD", 22, {}},
    // Gear and flaps: slots only, no reply.
    {"FLPINC", 4, {}},
    {"FLPDEC", 3, {}},
    {"GEAUP", 1, {}},
    {"GEADN", 2, {}},
};

class XplmSlotTokens : public TarvikXplmTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(XplmSlotTokens, EmptySlotWritesTheFallbackOnly) {
    const SlotCase& c = GetParam();
    EXPECT_EQ(Handle(c.record), "");
    EXPECT_THAT(Writes(), ElementsAreArray(c.fallback));
    EXPECT_THAT(PlayedKeys(), IsEmpty());
}

TEST_P(XplmSlotTokens, FilledSlotPlaysAndWritesNothing) {
    const SlotCase& c = GetParam();
    FillSlot(c.slot, static_cast<std::uint16_t>(c.slot));
    EXPECT_EQ(Handle(c.record), "");
    EXPECT_THAT(PlayedKeys(), ElementsAre(c.slot));
    EXPECT_THAT(XplmFakeCalls(), IsEmpty());
}

// With another program in front, a filled slot is skipped: nothing is typed into that
// program, and the built-in action does not stand in for the user's macro.
TEST_P(XplmSlotTokens, FilledSlotIsSkippedWhileAnotherProgramIsInFront) {
    const SlotCase& c = GetParam();
    FillSlot(c.slot);
    FakeWindowSetup other;
    other.className = "Notepad";
    other.caption = "notes.txt";
    other.otherProcess = true;
    FakeDesktopSetForeground(FakeDesktopCreateWindow(other));
    EXPECT_EQ(Handle(c.record), "");
    EXPECT_THAT(FakeDesktopLog(kFakeInput | kFakeForeground | kFakeCursor), IsEmpty());
    EXPECT_THAT(XplmFakeCalls(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tokens, XplmSlotTokens, ::testing::ValuesIn(kSlotCases),
                         [](const ::testing::TestParamInfo<SlotCase>& info) {
                             std::string name;
                             for (const char* c = info.param.record; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c))
                                             ? *c
                                             : (*c == '+' ? 'P' : 'M');
                             return name;
                         });

// A fast turn whose fast slot is empty plays the single-step slot ten times instead and
// writes nothing.
TEST_F(TarvikXplmTest, FastTurnFallsBackToTenSingleSteps) {
    FillSlot(7, 7);
    EXPECT_EQ(Handle("HDG090++"), "");
    EXPECT_EQ(PlayedKeys(), std::vector<int>(10, 7));
    EXPECT_THAT(Writes(), IsEmpty());
}

// Panel digits are four bits each: a heading token reaches 465 degrees, written within the
// compass, as is a course.
TEST_F(TarvikXplmTest, HeadingsFromPanelDigitsStayWithinTheCompass) {
    EXPECT_EQ(Handle("HDG360+"), "");
    EXPECT_EQ(Handle("HDG3??+"), ""); // 3, 15, 15: 465 degrees
    EXPECT_EQ(Handle("HDG399-"), "");
    DisplaySource = kDisplayDme1;
    EXPECT_EQ(Handle("CRS3?0"), ""); // 450 degrees
    EXPECT_THAT(Writes(), ElementsAre(SetF(p::kApHeading, "0"), SetF(p::kApHeading, "105"),
                                      SetF(p::kApHeading, "39"), SetF(p::kNav1Course, "90")));
}

// Tokens that are not values or buttons do nothing at all.
TEST_F(TarvikXplmTest, MalformedTokensDoNothing) {
    for (const char* record : {"HDG123", "HDG400+", "HDG090x", "SPD250", "APMATx", "APMFD",
                               "VVS-120x", "BAR2992x", "APMROTx", "ALTxyz"})
        EXPECT_EQ(Handle(record), "") << record;
    EXPECT_THAT(XplmFakeCalls(), IsEmpty());
    EXPECT_THAT(FakeDesktopLog(kFakeInput), IsEmpty());
}

// ---- radios ----

struct RadioCase {
    const char* name;
    std::vector<std::pair<const char*, int>> preset; // integer datarefs set first
    std::int16_t adfNumber;
    std::int32_t displaySource;
    const char* record;
    std::vector<std::string> writes;
    std::int32_t displaySourceAfter;
    std::vector<std::string> pauses;
};

std::string I(const char* path, int value) {
    return TarvikXplmTest::SetI(path, value);
}
std::string F(const char* path, const char* value) {
    return TarvikXplmTest::SetF(path, value);
}

const RadioCase kRadioCases[] = {
    {"ComSelect1", {}, 1, 0, "COMSEL1", {I(p::kAudioPanelOut, 10)}, kDisplayCom1, {}},
    {"ComSelect2", {}, 1, 0, "COMSEL2", {I(p::kAudioPanelOut, 11)}, kDisplayCom2, {}},
    {"ComSelectOther", {}, 1, 4, "COMSEL3", {}, 4, {}},
    {"Com1Swap",
     {{p::kCom1, 12250}},
     1,
     0,
     "COMx1895",
     {I(p::kCom1Standby, 12250), I(p::kCom1, 11895)},
     0,
     {}},
    {"Com2Swap",
     {{p::kCom2, 12000}},
     1,
     0,
     "COMX2270",
     {I(p::kCom2Standby, 12000), I(p::kCom2, 12270)},
     0,
     {}},
    {"Com1Standby", {}, 1, 0, "COMs1895", {I(p::kCom1Standby, 11895)}, 0, {}},
    {"Com2Standby", {}, 1, 0, "COMS1340", {I(p::kCom2Standby, 11340)}, 0, {}},
    {"NavSelect1", {}, 1, 0, "NAVSEL1", {I(p::kAudioPanelOut, 0)}, kDisplayNav1, {}},
    {"NavSelect2", {}, 1, 0, "NAVSEL2", {I(p::kAudioPanelOut, 1)}, kDisplayNav2, {}},
    {"Nav1Swap",
     {{p::kNav1, 11390}},
     1,
     0,
     "NAVx1050",
     {I(p::kNav1Standby, 11390), I(p::kNav1, 11050)},
     0,
     {}},
    {"Nav2Swap",
     {{p::kNav2, 10800}},
     1,
     0,
     "NAVX1170",
     {I(p::kNav2Standby, 10800), I(p::kNav2, 11170)},
     0,
     {}},
    {"Nav1Standby", {}, 1, 0, "NAVs1120", {I(p::kNav1Standby, 11120)}, 0, {}},
    {"Nav2Standby", {}, 1, 0, "NAVS0950", {I(p::kNav2Standby, 10950)}, 0, {}},
    {"AdfSelect1", {}, 2, 0, "ADFSEL1", {I(p::kAudioPanelOut, 2)}, kDisplayAdf1, {}},
    {"AdfSelect2", {}, 1, 0, "ADFSEL2", {I(p::kAudioPanelOut, 3)}, kDisplayAdf2, {}},
    {"AdfSelectOther", {}, 1, 3, "ADFSEL9", {}, 3, {}},
    {"Adf1Thousands", {}, 1, 0, "ADF11234", {I(p::kAdf1, 1123)}, 0, {}},
    {"Adf1Hundreds", {}, 1, 0, "ADF03625", {I(p::kAdf1, 362)}, 0, {}},
    {"Adf2", {}, 2, 0, "ADF10350", {I(p::kAdf2, 1035)}, 0, {}},
    {"AdfNoFrequency", {}, 1, 0, "ADF21234", {}, 0, {}},
    {"DmeSelect1", {}, 1, 0, "DMESEL1", {}, kDisplayDme1, {}},
    {"DmeSelect2", {}, 1, 0, "DMESEL2", {}, kDisplayDme2, {}},
    {"DmeSelectOther", {}, 1, 5, "DMESEL3", {}, 5, {}},
    {"CourseNav1",
     {},
     1,
     kDisplayDme1,
     "CRS090",
     {F(p::kNav1Course, "90")},
     kDisplayDme1,
     {"pause 100"}},
    {"CourseNav2",
     {},
     1,
     kDisplayDme2,
     "CRS245",
     {F(p::kNav2Course, "245")},
     kDisplayDme2,
     {"pause 100"}},
    {"CourseOtherSource", {}, 1, kDisplayNav1, "CRS090", {}, kDisplayNav1, {"pause 100"}},
    {"CourseNoDigits", {}, 1, kDisplayDme1, "CRS490", {}, kDisplayDme1, {}},
    {"TransponderSelect", {}, 1, 0, "TRNSEL", {}, kDisplayTransponder, {}},
    {"TransponderMode1",
     {{p::kTransponderMode, 1}},
     1,
     0,
     "TRNX",
     {I(p::kTransponderMode, 2)},
     0,
     {}},
    {"TransponderMode0",
     {{p::kTransponderMode, 0}},
     1,
     0,
     "TRNX",
     {I(p::kTransponderMode, 1)},
     0,
     {}},
    {"TransponderMode2",
     {{p::kTransponderMode, 2}},
     1,
     0,
     "TRNX",
     {I(p::kTransponderMode, 1)},
     0,
     {}},
    {"TransponderCode", {}, 1, 0, "TRNS7000", {I(p::kTransponderCode, 7000)}, 0, {}},
};

class XplmRadios : public TarvikXplmTest, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(XplmRadios, WriteTheirDatarefsAndPickTheDisplaySource) {
    const RadioCase& c = GetParam();
    for (const auto& preset : c.preset)
        ASSERT_TRUE(XplmFakeSetInt(preset.first, preset.second));
    AdfNumber = c.adfNumber;
    DisplaySource = c.displaySource;
    EXPECT_EQ(Handle(c.record), "");
    EXPECT_THAT(Writes(), ElementsAreArray(c.writes));
    EXPECT_EQ(DisplaySource, c.displaySourceAfter);
    EXPECT_THAT(FakeDesktopLog(kFakePause), ElementsAreArray(c.pauses));
    EXPECT_THAT(FakeDesktopLog(kFakeInput), IsEmpty()); // radios have no slots
}

INSTANTIATE_TEST_SUITE_P(Groups, XplmRadios, ::testing::ValuesIn(kRadioCases),
                         [](const ::testing::TestParamInfo<RadioCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TarvikXplmTest, AdfSelectDecidesWhichAdfLaterFrequenciesTune) {
    EXPECT_EQ(Handle("ADFSEL2"), "");
    EXPECT_EQ(Handle("COMSEL1"), "");
    EXPECT_EQ(Handle("ADF10350"), "");
    EXPECT_EQ(AdfNumber, 2);
    EXPECT_EQ(Writes().back(), SetI(p::kAdf2, 1035));
}

// A dataref the simulator does not know is not written; the other datarefs of the token
// still are.
TEST_F(TarvikXplmTest, UnknownDatarefsAreNotWritten) {
    XplmFakeRemove(p::kCom1Standby);
    XplmFakeRemove(p::kNav1);
    XplmFakeRemove(p::kApHeading);
    XplmFakeRemove(p::kTransponderMode);
    ASSERT_TRUE(XplmFakeSetInt(p::kCom1, 12250));
    EXPECT_EQ(Handle("COMx1895"), "");
    EXPECT_EQ(Handle("NAVx1050"), "");
    EXPECT_EQ(Handle("HDG090+"), "");
    EXPECT_EQ(Handle("TRNX"), "");
    EXPECT_THAT(Writes(), ElementsAre(SetI(p::kCom1, 11895)));
}

// ---- user page ----

TEST_F(TarvikXplmTest, UserPageKnobPlaysItsSlotsOnly) {
    PageMode = kPageUserKeys;
    EXPECT_EQ(Handle("USRROT+"), "");
    EXPECT_EQ(Handle("USRROT-"), "");
    EXPECT_THAT(XplmFakeCalls(), IsEmpty());
    EXPECT_THAT(FakeDesktopLog(kFakeInput), IsEmpty());
    FillSlot(63, 63);
    FillSlot(62, 62);
    FillSlot(51, 51);
    EXPECT_EQ(Handle("USRROT++"), "");
    EXPECT_EQ(Handle("USRROT-"), "");
    EXPECT_EQ(Handle("USRBTN1+"), "");
    EXPECT_THAT(PlayedKeys(), ElementsAre(63, 62, 51));
}

TEST_F(TarvikXplmTest, UserCommandWithoutMacroTurnsToTheAttitudePage) {
    PageMode = kPageUserKeys;
    EXPECT_EQ(Handle("USRCMD"), "FUNUSR0");
    EXPECT_EQ(PageMode, kPageUserView);
    // On the attitude page this module has no view control: "USR" does nothing.
    for (const char* record : {"USRCMD", "USRROT+", "USRBTN1+", "USRBTN4-", "USRXYZ"})
        EXPECT_EQ(Handle(record), "") << record;
    EXPECT_EQ(PageMode, kPageUserView);
    EXPECT_THAT(XplmFakeCalls(), IsEmpty());
    EXPECT_THAT(FakeDesktopLog(kFakeInput | kFakePause), IsEmpty());
}

// Messages the module ignores get no reply and reach neither the simulator nor the desktop.
TEST_F(TarvikXplmTest, IgnoredMessagesDoNothing) {
    PageMode = kPageApValues;
    for (const char* record :
         {"CMDEXIT", "XYZ123", "FLPUP", "GEAXX", "USRCMD", "USRROT+", "HD", ""})
        EXPECT_EQ(Handle(record), "") << record;
    EXPECT_THAT(XplmFakeCalls(), IsEmpty());
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

// The page selection is echoed as in the FS modules, with its pause.
TEST_F(TarvikXplmTest, PageSelectionIsEchoed) {
    EXPECT_EQ(Handle("FUNAPC11"), "FUNAPC01");
    EXPECT_EQ(PageMode, kPageApValuesNoPanel);
    EXPECT_EQ(Handle("FUNRAD11"), "FUNRAD11");
    EXPECT_EQ(DisplaySource, kDisplayCom1);
    EXPECT_THAT(FakeDesktopLog(kFakePause), ElementsAre("pause 100", "pause 100"));
    EXPECT_THAT(XplmFakeCalls(), IsEmpty());
}

} // namespace
