// The Level-D module's handlers, driven through FP_CMD's dispatch: the autopilot buttons
// and knobs with their add-on commands behind empty slots, the NAV and course messages
// telling the add-on, and the user page's buttons and EFIS control page.
#include "tarvik_lvld_fixture.h"

#include "radio_handlers.h"
#include "sim_requests.h"
#include "tarvik_lvld_ap_handlers.h"
#include "tarvik_lvld_radio.h"
#include "tarvik_lvld_user_page.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The virtual keys played, one per key press; each filled slot plays its own number.
std::vector<int> PlayedSlots() {
    std::vector<int> played;
    for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput))
        if (event.input.kind == DesktopInputKind::Key && (event.input.flags & kDesktopKeyUp) == 0)
            played.push_back(event.input.virtualKey);
    return played;
}

std::vector<int> Times(int slot, int count) {
    return std::vector<int>(count, slot);
}

// EditedApValue and the speed cache before each record: values no handler sets, so "left
// alone" shows.
constexpr std::uint16_t kEditedBefore = 9;
constexpr std::int32_t kSpeedBefore = 777;

struct ApCase {
    const char* record;
    std::vector<int> filledSlots;
    std::vector<int> playedSlots;
    std::vector<std::string> commands; // "command value", in order
    std::uint16_t edited;
    std::int32_t speedCache = kSpeedBefore;
    SimControls controls = {};
};
void PrintTo(const ApCase& c, std::ostream* out) {
    *out << '"' << c.record << "\" filled " << ::testing::PrintToString(c.filledSlots);
}

const std::vector<ApCase> kApCases = {
    // Mode buttons: the sign follows the word; EditedApValue is left alone.
    {"APMAT+", {}, {}, {"6 1"}, kEditedBefore},
    {"APMAT-", {}, {}, {"6 0"}, kEditedBefore},
    {"APMAT+", {42}, {42}, {}, kEditedBefore},
    {"APMATx", {}, {}, {}, kEditedBefore},
    {"APMNAV+", {}, {}, {"18 0"}, kEditedBefore},
    {"APMNAV-", {}, {}, {"18 0"}, kEditedBefore},
    {"APMNAV-", {35}, {35}, {}, kEditedBefore},
    {"APMAPR+", {}, {}, {"19 0"}, kEditedBefore},
    {"APMAPR-", {37}, {37}, {}, kEditedBefore},
    {"APMBC-", {}, {}, {"17 0"}, kEditedBefore},
    {"APMBC+", {40}, {40}, {}, kEditedBefore},
    {"APMFD+", {}, {}, {"5 1"}, kEditedBefore},
    {"APMFD-", {}, {}, {"5 0"}, kEditedBefore},
    {"APMMST+", {}, {}, {"4 0"}, kEditedBefore}, // "+" disengages: value 0
    {"APMMST-", {}, {}, {"4 1"}, kEditedBefore},
    {"APMMST+", {46}, {46}, {}, kEditedBefore},
    {"APMCMD", {}, {}, {"1 0"}, kEditedBefore},
    {"APMCMD", {49}, {49}, {}, kEditedBefore},
    // The extra rotary knob keeps the simulator controls.
    {"APMROT+", {}, {}, {}, kEditedBefore, kSpeedBefore, {{65609, 0}}},
    {"APMROT-", {}, {}, {}, kEditedBefore, kSpeedBefore, {{65617, 0}}},
    {"APMROT-", {47}, {47}, {}, kEditedBefore},
    {"APMXYZ+", {}, {}, {}, kEditedBefore},

    // Heading: three digits, first '0'..'3'.
    {"HDG090+", {}, {}, {"22 90"}, 1},
    {"HDG359--", {}, {}, {"22 359"}, 1},
    {"HDG090-", {5}, {5}, {}, 1},
    {"HDG090--", {5}, Times(5, 10), {}, 1},
    {"HDG090++", {8}, {8}, {}, 1},
    {"HDG123", {}, {}, {}, 1},
    {"HDG400+", {}, {}, {}, 1},
    {"HDGSEL", {}, {}, {"13 0"}, 1},
    {"HDGSEL", {9}, {9}, {}, 1},
    {"HDGHOLD", {}, {}, {"12 0"}, 1},

    // Speed: the digits reach the speed cache at once, before the direction.
    {"SPD250+", {}, {}, {"24 250"}, 2, 250},
    {"SPD250+", {13}, {13}, {}, 2, 250},
    {"SPD250--", {11}, Times(11, 10), {}, 2, 250},
    {"SPD250", {}, {}, {}, 2, 250},
    {"SPD250x", {}, {}, {}, 2, 250},
    {"SPD9??+", {}, {}, {"24 1065"}, 2, 1065},
    {"SPD25", {}, {}, {}, 2}, // two digits: no value
    {"SPDSEL", {}, {}, {"8 0"}, 2},
    {"SPDHOLD", {}, {}, {"10 0"}, 2},
    {"SPDHOLD", {16}, {16}, {}, 2},

    // Altitude: command 21 at once, and again when the turn's slot is empty.
    {"ALT100+", {}, {}, {"21 10000", "21 10000"}, 4},
    {"ALT100+", {25}, {25}, {"21 10000"}, 4},
    {"ALT100++", {25}, Times(25, 10), {"21 10000"}, 4},
    {"ALT350-", {}, {}, {"21 35000", "21 35000"}, 4},
    {"ALT100", {}, {}, {"21 10000"}, 4},
    {"ALT100x", {}, {}, {"21 10000"}, 4},
    {"ALTSEL", {}, {}, {"11 0"}, 4},
    {"ALTHOLD", {}, {}, {"11 0"}, 4},
    {"ALTHOLD", {28}, {28}, {}, 4},

    // Vertical speed: sign, the first two digits * 100, a single step.
    {"VVS-120-", {}, {}, {"23 -1200"}, 5},
    {"VVS+125+", {}, {}, {"23 1200"}, 5},
    {"VVS+125+", {31}, {31}, {}, 5},
    {"VVS+125", {}, {}, {}, 5},
    {"VVSSEL", {}, {}, {"20 0"}, 5},
    {"VVSHOLD", {}, {}, {"20 0"}, 5},
};

class TarvikLvldAp : public TarvikLvldFixture, public ::testing::WithParamInterface<ApCase> {};

TEST_P(TarvikLvldAp, RecordPlaysItsSlotElseSendsItsCommand) {
    const ApCase& c = GetParam();
    for (int slot : c.filledSlots)
        FillSlot(slot, static_cast<std::uint16_t>(slot));
    EditedApValue = kEditedBefore;
    LvldApValues.speed = kSpeedBefore;

    EXPECT_EQ(Handle(c.record), "");

    EXPECT_EQ(PlayedSlots(), c.playedSlots);
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_EQ(SentSimControls(), c.controls);
    EXPECT_EQ(EditedApValue, c.edited);
    EXPECT_EQ(LvldApValues.speed, c.speedCache);
}

INSTANTIATE_TEST_SUITE_P(Records, TarvikLvldAp, ::testing::ValuesIn(kApCases));

using TarvikLvld = TarvikLvldFixture;

// The add-on takes the heading as the panel shows it, whatever the simulator version; no
// value handler writes FSUIPC or the values page's other caches. The barometer stays with
// the simulator.
TEST_F(TarvikLvld, ValuesGoToTheAddOnOnly) {
    SimVersion = 7;
    EXPECT_EQ(Handle("HDG090+"), "");
    EXPECT_EQ(Handle("VVS+120+"), "");
    EXPECT_EQ(Handle("ALT100+"), "");
    EXPECT_THAT(SimWrites(), IsEmpty());
    EXPECT_EQ(LvldApValues.heading, 0);
    EXPECT_EQ(LvldApValues.altitude, 10000);
    EXPECT_EQ(LvldApValues.verticalSpeed, 1000);

    EXPECT_EQ(Handle("BAR2992+"), "");
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x0330, 2, 16212}));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"22 90", "23 1200", "21 10000", "21 10000"}));
}

// NAV frequencies and courses: the shared handler's FSUIPC writes, then the add-on's
// command; the course still pauses 100 ms.
TEST_F(TarvikLvld, NavAndCourseTellTheAddOn) {
    const struct {
        const char* record;
        std::int32_t displaySource;
        std::vector<SimWriteSeen> writes;
        std::vector<std::string> commands;
    } cases[] = {
        {"NAVs1050", kDisplayNone, {{0x311E, 2, 0x1050}}, {"30 11050"}},
        {"NAVS1175", kDisplayNone, {{0x3120, 2, 0x1175}}, {"31 11175"}},
        {"NAVx1095", kDisplayNone, {{0x311E, 2, 0}, {0x0350, 2, 0x1095}}, {"30 11095"}},
        {"NAVX1130", kDisplayNone, {{0x3120, 2, 0}, {0x0352, 2, 0x1130}}, {"31 11130"}},
        {"NAVs10", kDisplayNone, {{0x311E, 2, 0x1000}}, {"30 11000"}}, // short: zeros
        {"NAVq1050", kDisplayNone, {}, {}},
        {"CRS090", kDisplayDme1, {{0x0C4E, 2, 90}}, {"28 90"}},
        {"CRS271", kDisplayDme2, {{0x0C5E, 2, 271}}, {"28 271"}},
        {"CRS090", kDisplayNav1, {}, {}},
        {"CRS490", kDisplayDme1, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        DisplaySource = c.displaySource;
        FsuipcFakeClearLog();
        LvldFakeClearCalls();
        FakeDesktopClearLog();
        EXPECT_EQ(Handle(c.record), "");
        EXPECT_EQ(SimWrites(), c.writes);
        EXPECT_EQ(Commands(), c.commands);
        const bool course = !c.commands.empty() && c.record[0] == 'C';
        EXPECT_EQ(FakeDesktopLog(),
                  course ? std::vector<std::string>{"pause 100"} : std::vector<std::string>{});
    }
    // A select changes the audio and the display, and tells the add-on nothing.
    EXPECT_EQ(Handle("NAVSEL2"), "");
    EXPECT_EQ(DisplaySource, kDisplayNav2);
    EXPECT_THAT(Commands(), IsEmpty());
}

// The user page with its key map: a button without macro presses an autopilot button of
// the add-on and turns the panel to the FMA page; BTNX and a filled slot do not.
TEST_F(TarvikLvld, UserButtonsWithoutMacroTurnToTheFmaPage) {
    const struct {
        const char* record;
        int filledSlot; // 0: none
        const char* command;
    } cases[] = {
        {"USRBTN1+", 0, "14 0"},   {"USRBTN1-", 0, "14 0"},   {"USRBTN2+", 0, "15 0"},
        {"USRBTN3-", 0, "16 0"},   {"USRBTN4+", 0, "9 0"},    {"USRBTN5-", 0, "10 0"},
        {"USRBTN1+", 51, nullptr}, {"USRBTN5-", 58, nullptr}, {"USRBTNX+", 0, nullptr},
        {"USRBTNX-", 0, nullptr},  {"USRBTN1", 0, nullptr},   {"USRBTN7+", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.record << " slot " << c.filledSlot);
        TarvikKeyMap = KeyMapImage(KeyMapUnit::Tarvik);
        if (c.filledSlot != 0)
            FillSlot(c.filledSlot, static_cast<std::uint16_t>(c.filledSlot));
        PageMode = kPageUserKeys;
        LvldFakeClearCalls();
        FakeDesktopClearLog();
        const std::string reply = Handle(c.record);
        if (c.command != nullptr) {
            EXPECT_EQ(reply, "FUNAPM0");
            EXPECT_EQ(PageMode, kPageApModesNoPanel);
            EXPECT_THAT(Commands(), ElementsAre(c.command));
        } else {
            EXPECT_EQ(reply, "");
            EXPECT_EQ(PageMode, kPageUserKeys);
            EXPECT_THAT(Commands(), IsEmpty());
        }
        EXPECT_EQ(PlayedSlots(),
                  c.filledSlot != 0 ? std::vector<int>{c.filledSlot} : std::vector<int>{});
    }
    // The command button and the knob are the FSUIPC module's.
    PageMode = kPageUserKeys;
    EXPECT_EQ(Handle("USRROT+"), "");
    EXPECT_EQ(SentSimControls(), (SimControls{{65615, 0}}));
    EXPECT_EQ(Handle("USRCMD"), "FUNUSR0");
    EXPECT_EQ(PageMode, kPageUserView);
    EXPECT_THAT(Commands(), IsEmpty());
}

// The EFIS page: the command button changes the knob over, answering the marker of what it
// steps now; the buttons switch a map option over; every message reads the record first.
TEST_F(TarvikLvld, EfisPageCommandAndButtons) {
    PageMode = kPageUserView;
    LvldDataBlock data = Data();
    data.efisMapOptions = 8 | 2 | 0x100;
    SetData(data);

    EXPECT_EQ(Handle("USRCMD"), "DSPS0300");
    EXPECT_TRUE(EfisRangeKnob);
    EXPECT_EQ(Handle("USRCMD"), "DSPS1100");
    EXPECT_FALSE(EfisRangeKnob);
    EXPECT_THAT(LvldFakeCalls(), ElementsAre("read", "read"));

    LvldFakeClearCalls();
    for (const char* record : {"USRBTN1+", "USRBTN2", "USRBTN3-", "USRBTN4", "USRBTNX", "USRBTN5+"})
        EXPECT_EQ(Handle(record), "") << record;
    EXPECT_THAT(LvldFakeCalls(),
                ElementsAre("read", "command 60 0", "read", "command 61 1", "read", "command 62 0",
                            "read", "command 63 1", "read", "command 52 0", "read"));
}

// The EFIS knob steps the range within 0 to 5 or the mode within 1 to 6 and sends the
// step's command, again for the same step at either end. A record outside the steps is
// taken as the nearer end, so the command is always one of the knob's own.
TEST_F(TarvikLvld, EfisKnobStepsRangeOrMode) {
    const struct {
        bool rangeKnob;
        std::int32_t value; // ndRange or ndMode
        const char* record;
        const char* command;
    } cases[] = {
        {true, 2, "USRROT+", "49 0"},        {true, 2, "USRROT-", "47 0"},
        {true, 5, "USRROT+", "51 0"},        {true, 0, "USRROT-", "46 0"},
        {true, 99, "USRROT-", "50 0"},       {true, INT_MAX, "USRROT+", "51 0"},
        {true, INT_MIN, "USRROT-", "46 0"},  {false, 3, "USRROT+", "56 0"},
        {false, 3, "USRROT-", "54 0"},       {false, 6, "USRROT+", "58 0"},
        {false, 1, "USRROT-", "53 0"},       {false, 0, "USRROT-", "53 0"},
        {false, INT_MAX, "USRROT+", "58 0"}, {true, 2, "USRROTx", nullptr},
    };
    PageMode = kPageUserView;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rangeKnob << " " << c.value << " " << c.record);
        EfisRangeKnob = c.rangeKnob;
        LvldDataBlock data = Data();
        data.ndRange = c.rangeKnob ? c.value : 2;
        data.ndMode = c.rangeKnob ? 3 : c.value;
        SetData(data);
        LvldFakeClearCalls();
        EXPECT_EQ(Handle(c.record), "");
        if (c.command != nullptr)
            EXPECT_THAT(Commands(), ElementsAre(c.command));
        else
            EXPECT_THAT(Commands(), IsEmpty());
    }
}

// Called on a tail of its own, each handler reads nothing behind the tail's terminating
// zero (the sanitizer sees a read past the buffer).
TEST_F(TarvikLvld, HandlersReadNoFurtherThanTheTail) {
    using Handler = void (*)(char*);
    const Handler handlers[] = {HandleLvldHdgCommand, HandleLvldSpdCommand, HandleLvldAltCommand,
                                HandleLvldVvsCommand, HandleLvldApmCommand, HandleLvldNavCommand,
                                HandleLvldCrsCommand};
    using UserHandler = void (*)(char*, PanelRecord&);
    const UserHandler userHandlers[] = {HandleLvldUsrKeyCommand, HandleUsrEfisCommand};
    const char* tails[] = {"",   "0",   "09",  "090", "-",   "-1",  "-12",  "-120",
                           "x",  "s1",  "S",   "SE",  "HOL", "A",   "AT",   "MS",
                           "RO", "ROT", "CMD", "B",   "BT",  "BTN", "BTN1", "BTNX"};
    DisplaySource = kDisplayDme1;
    for (const char* text : tails) {
        SCOPED_TRACE(text);
        const std::size_t size = std::strlen(text) + 1;
        for (Handler handle : handlers) {
            std::unique_ptr<char[]> tail(new char[size]);
            std::memcpy(tail.get(), text, size);
            handle(tail.get());
            EXPECT_EQ(tail[0], '\0');
        }
        for (UserHandler handle : userHandlers) {
            std::unique_ptr<char[]> tail(new char[size]);
            std::memcpy(tail.get(), text, size);
            PanelRecord record;
            RecordClear(record);
            handle(tail.get(), record);
        }
    }
}

} // namespace
