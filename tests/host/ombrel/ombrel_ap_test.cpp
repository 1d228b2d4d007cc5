// The Ombrel MCP handlers ("APL", "OBS", "SPD", "HDG", "ALT", "VVS"), driven through
// FP_CMD's dispatch: for each record, which key-map slots played, which requests reached
// the simulator, and what became of the speed, heading and altitude windows' flags and
// caches.
#include "ombrel_ap_handlers.h"
#include "ombrel_fixture.h"
#include "ombrel_handler_checks.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using namespace ombrel_checks;

constexpr std::uint64_t kCourse = 0x0C4E;
constexpr std::uint64_t kVs = 0x07F2;

const std::vector<HandlerCase> kButtonCases = {
    // Autopilot buttons: the slot, else a 4-byte switch or a control.
    {"APLMXST+", {}, {}, {Write(0x07BC, 4, 1)}},
    {"APLM ST-", {}, {}, {Write(0x07BC, 4, 0)}},
    {"APLMAST+", {16}, {16}, {}},
    {"APLM?ST-", {17}, {17}, {}},
    {"APLMAST", {16, 17}, {}, {}},
    {"APLMASX+", {16}, {}, {}},
    {"APLVNAV", {}, {}, {Write(0x132C, 4, 0)}},
    {"APLVNAV", {7}, {7}, {}},
    {"APLLNAV", {}, {}, {Write(0x132C, 4, 1)}},
    {"APLLNAV", {8}, {8}, {}},
    {"APLLOC", {}, {}, {Control(65729)}},
    {"APLLOC", {9}, {9}, {}},
    {"APLLOX", {9}, {}, {}},
    {"APLAPP", {}, {}, {Control(65724)}},
    {"APLAPP", {10}, {10}, {}},
    {"APLTOGA", {}, {}, {Control(65861)}},
    {"APLTOGA", {1, 2}, {1}, {}},
    {"APLTOG", {}, {}, {Control(65793)}},
    {"APLTOGX", {1, 2}, {2}, {}},
    {"APLAT+", {}, {}, {Write(0x0810, 4, 1)}},
    {"APLAT-", {}, {}, {Write(0x0810, 4, 0)}},
    {"APLAT+", {3}, {3}, {}},
    {"APLAT-", {4}, {4}, {}},
    {"APLAT", {3, 4}, {}, {}},
    {"APLFD+", {}, {}, {Write(0x2EE0, 4, 1)}},
    {"APLFD-", {}, {}, {Write(0x2EE0, 4, 0)}},
    {"APLFD+", {5}, {5}, {}},
    {"APLFD-", {6}, {6}, {}},
    {"APLCMDA", {}, {}, {}},
    {"APLCMDA", {11}, {11}, {}},
    {"APLCMDB", {12}, {12}, {}},
    {"APLCMDC", {13}, {13}, {}},
    {"APLCMDD", {11, 12, 13, 14}, {}, {}},
    {"APLCWSA", {14}, {14}, {}},
    {"APLCWSB", {15}, {15}, {}},
    {"APLCWSC", {13, 14, 15}, {}, {}},
    {"APLXYZ", {}, {}, {}},

    // Course: every message reads the course first; steps of 1, fast steps of 10, wrapped
    // into 0 to 359.
    {"OBS-", {}, {}, {Read(kCourse, 2), Write(kCourse, 2, 359)}, {kCourse, 2, 0}},
    {"OBS+", {}, {}, {Read(kCourse, 2), Write(kCourse, 2, 0)}, {kCourse, 2, 359}},
    {"OBS+", {}, {}, {Read(kCourse, 2), Write(kCourse, 2, 91)}, {kCourse, 2, 90}},
    {"OBS-x", {}, {}, {Read(kCourse, 2), Write(kCourse, 2, 89)}, {kCourse, 2, 90}},
    {"OBS++", {}, {}, {Read(kCourse, 2), Write(kCourse, 2, 5)}, {kCourse, 2, 355}},
    {"OBS--", {}, {}, {Read(kCourse, 2), Write(kCourse, 2, 355)}, {kCourse, 2, 5}},
    // A course out of range from the simulator comes into range too.
    {"OBS+", {}, {}, {Read(kCourse, 2), Write(kCourse, 2, 16)}, {kCourse, 2, 65535}},
    {"OBS--", {}, {}, {Read(kCourse, 2), Write(kCourse, 2, 270)}, {kCourse, 2, 1000}},
    {"OBS-", {20}, {20}, {Read(kCourse, 2)}},
    {"OBS+", {19}, {19}, {Read(kCourse, 2)}},
    {"OBS--", {74, 20}, {74}, {Read(kCourse, 2)}},
    {"OBS--", {20}, Times(20, 10), {Read(kCourse, 2)}},
    {"OBS++", {73, 19}, {73}, {Read(kCourse, 2)}},
    {"OBS++", {19}, Times(19, 10), {Read(kCourse, 2)}},
    {"OBSSEL+", {}, {}, {Read(kCourse, 2)}},
    {"OBSSEL+", {18}, {18}, {Read(kCourse, 2)}},
    {"OBSSEL-", {83}, {83}, {Read(kCourse, 2)}},
    {"OBSSEL", {18, 83}, {}, {Read(kCourse, 2)}},
    {"OBSX", {}, {}, {Read(kCourse, 2)}},

    // Vertical speed: every message reads it first; steps of 100 with a 16-bit wrap, a
    // doubled sign is a single step.
    {"VVS-", {}, {}, {Read(kVs, 2), Write(kVs, 2, 400)}, {kVs, 2, 500}},
    {"VVS--", {}, {}, {Read(kVs, 2), Write(kVs, 2, 400)}, {kVs, 2, 500}},
    {"VVS+", {}, {}, {Read(kVs, 2), Write(kVs, 2, 600)}, {kVs, 2, 500}},
    {"VVS++", {}, {}, {Read(kVs, 2), Write(kVs, 2, 600)}, {kVs, 2, 500}},
    {"VVS-", {}, {}, {Read(kVs, 2), Write(kVs, 2, 0x10000 - 100)}, {kVs, 2, 0}},
    {"VVS+", {}, {}, {Read(kVs, 2), Write(kVs, 2, 36)}, {kVs, 2, 0xFFC0}},
    {"VVS-", {38}, {38}, {Read(kVs, 2)}},
    {"VVS--", {38}, {38}, {Read(kVs, 2)}},
    {"VVS+", {37}, {37}, {Read(kVs, 2)}},
    {"VVS++", {37, 81, 82}, {37}, {Read(kVs, 2)}},
    {"VVSSEL+", {36}, {36}, {Read(kVs, 2)}},
    {"VVSSEL-", {87}, {87}, {Read(kVs, 2)}},
    {"VVSSEL-", {}, {}, {Read(kVs, 2)}},
    {"VVSHLD", {}, {}, {Read(kVs, 2), Control(66099)}},
    {"VVSHLD", {39}, {39}, {Read(kVs, 2)}},

    // The value knobs' other buttons.
    {"SPDN1", {}, {}, {}},
    {"SPDN1", {24}, {24}, {}},
    {"SPDSPD", {}, {}, {Control(65859)}},
    {"SPDSPD", {25}, {25}, {}},
    {"SPDSPX", {25}, {}, {}},
    {"SPDLVL+", {}, {}, {Write(0x07C0, 4, 1)}},
    {"SPDLVL-", {}, {}, {Write(0x07C0, 4, 0)}},
    {"SPDLVL", {}, {}, {Write(0x07C0, 4, 0)}},
    {"SPDLVL+", {26}, {26}, {}},
    {"SPDSEL", {21, 84}, {}, {}},
    {"SPD:00+", {22}, {}, {}}, // ':' is no digit
    {"HDGHDG", {}, {}, {Control(65725)}},
    {"HDGHDG", {30}, {30}, {}},
    {"HDGHLD", {}, {}, {Control(65728)}},
    {"HDGHLD", {31}, {31}, {}},
    {"HDGHDX", {30, 31}, {}, {}},
    {"HDG400+", {28}, {}, {}}, // a first digit above 3 is no heading
    {"ALTHLD", {}, {}, {Control(65726)}},
    {"ALTHLD", {35}, {35}, {}},
    {"ALTHLX", {35}, {}, {}},
};

class OmbrelButtonTest : public OmbrelFixture, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(OmbrelButtonTest, RecordPlaysItsSlotElseActsAndLeavesTheWindows) {
    const HandlerCase& c = GetParam();
    FillSlots(c.filled);
    SetPreset(c.preset);
    const McpDisplayCaches caches = McpCaches;

    EXPECT_EQ(Handle(c.record), "");

    EXPECT_EQ(PlayedSlots(), c.played);
    EXPECT_EQ(Requests(), c.requests);
    EXPECT_EQ(McpCaches.speed, caches.speed);
    EXPECT_EQ(McpCaches.heading, caches.heading);
    EXPECT_EQ(McpCaches.altitude, caches.altitude);
    EXPECT_FALSE(SkipNextPanelDisplay);
    for (int w = 0; w < kMcpWindowCount; ++w) {
        EXPECT_FALSE(KnobSelected[w]) << w;
        EXPECT_FALSE(WindowSuppressed[w]) << w;
        EXPECT_FALSE(WindowResendMark[w]) << w;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, OmbrelButtonTest, ::testing::ValuesIn(kButtonCases));

// Where the Ombrel modules read a message differently, this module's reading: "HLD" of
// the heading and altitude knobs is its token with anything behind it, and "SEL" of the
// course, speed, heading and altitude knobs counts only with its sign.
const std::vector<HandlerCase> kReadingCases = {
    {"HDGHLD+", {}, {}, {Control(65728)}},
    {"HDGHLDX", {31}, {31}, {}},
    {"ALTHLD+", {}, {}, {Control(65726)}},
    {"HDGSEL", {27, 85}, {}, {}},
    {"HDGSELX", {27, 85}, {}, {}},
    {"SPDSELX", {21, 84}, {}, {}},
    {"OBSSELX", {18, 83}, {}, {Read(kCourse, 2)}},
};
INSTANTIATE_TEST_SUITE_P(Readings, OmbrelButtonTest, ::testing::ValuesIn(kReadingCases));

// ---- the value windows ----

// One window's flags.
struct WindowFlags {
    bool selected;
    bool suppressed;
    bool resend;
};

// The cache a case leaves: kKept for the value before the record, kUnsent for the
// window's unsent value, else the value.
constexpr std::int64_t kKept = -100;
constexpr std::int64_t kUnsent = -200;

struct WindowCase {
    const char* record;
    McpWindow window;
    WindowFlags before;
    std::vector<int> filled;
    std::vector<int> played;
    std::vector<Request> requests;
    WindowFlags after;
    std::int64_t cache = kKept;
    bool skip = false;
};
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << '"' << c.record << "\" filled " << ::testing::PrintToString(c.filled)
         << (c.before.selected ? " selected" : "") << (c.before.suppressed ? " suppressed" : "");
}

constexpr WindowFlags kClear{false, false, false};
constexpr WindowFlags kResend{false, false, true};
constexpr WindowFlags kSelected{true, false, false};
constexpr WindowFlags kSelectedResend{true, false, true};
constexpr WindowFlags kSuppressed{false, true, false};

const std::vector<WindowCase> kWindowCases = {
    // Speed: the fallback writes the knots, takes them as the window's cache and skips the
    // next poll's MCP section; a played slot does neither.
    {"SPD250+", kSpeedWindow, kClear, {}, {}, {Write(0x07E2, 2, 250)}, kResend, 250, true},
    {"SPD250-", kSpeedWindow, kClear, {}, {}, {Write(0x07E2, 2, 250)}, kResend, 250, true},
    {"SPD250++", kSpeedWindow, kClear, {}, {}, {Write(0x07E2, 2, 250)}, kResend, 250, true},
    {"SPD250+", kSpeedWindow, kClear, {22}, {22}, {}, kResend},
    {"SPD250-", kSpeedWindow, kClear, {23}, {23}, {}, kResend},
    {"SPD250++", kSpeedWindow, kClear, {22}, Times(22, 10), {}, kResend},
    {"SPD250++", kSpeedWindow, kClear, {75, 22}, {75}, {}, kResend},
    {"SPD250--", kSpeedWindow, kClear, {23}, Times(23, 10), {}, kResend},
    {"SPD250--", kSpeedWindow, kClear, {76, 23}, {76}, {}, kResend},
    {"SPD250", kSpeedWindow, kClear, {22, 23}, {}, {}, kResend},
    {"SPD250x", kSpeedWindow, kClear, {22, 23}, {}, {}, kResend},
    {"SPD9??+", kSpeedWindow, kClear, {}, {}, {Write(0x07E2, 2, 1065)}, kResend, 1065, true},
    {"SPD250+", kSpeedWindow, kSelected, {22}, {}, {}, kSelectedResend},
    {"SPD250+", kSpeedWindow, kSelected, {}, {}, {}, kSelectedResend},
    {"SPDSEL+", kSpeedWindow, kClear, {21}, {21}, {}, kSuppressed},
    {"SPDSEL+", kSpeedWindow, kClear, {}, {}, {}, kSelected},
    {"SPDSEL-", kSpeedWindow, {true, true, false}, {84}, {84}, {}, kSelected, kUnsent},
    {"SPDSEL-", kSpeedWindow, {true, true, false}, {}, {}, {}, kSuppressed},

    // Heading: degrees * 65535 / 360 truncated; neither the cache nor the poll skip.
    {"HDG359+", kHeadingWindow, kClear, {}, {}, {Write(0x07CC, 2, 65352)}, kResend},
    {"HDG090-", kHeadingWindow, kClear, {}, {}, {Write(0x07CC, 2, 16383)}, kResend},
    {"HDG000--", kHeadingWindow, kClear, {}, {}, {Write(0x07CC, 2, 0)}, kResend},
    // 465 degrees from the low four bits: beyond the word, which keeps its low bits.
    {"HDG3??+", kHeadingWindow, kClear, {}, {}, {Write(0x07CC, 2, 84649 & 0xFFFF)}, kResend},
    {"HDG090+", kHeadingWindow, kClear, {28}, {28}, {}, kResend},
    {"HDG090-", kHeadingWindow, kClear, {29}, {29}, {}, kResend},
    {"HDG090++", kHeadingWindow, kClear, {28}, Times(28, 10), {}, kResend},
    {"HDG090++", kHeadingWindow, kClear, {77, 28}, {77}, {}, kResend},
    {"HDG090--", kHeadingWindow, kClear, {29}, Times(29, 10), {}, kResend},
    {"HDG090--", kHeadingWindow, kClear, {78, 29}, {78}, {}, kResend},
    {"HDG090+", kHeadingWindow, kSelected, {}, {}, {}, kSelectedResend},
    {"HDGSEL+", kHeadingWindow, kClear, {27}, {27}, {}, kSuppressed},
    {"HDGSEL+", kHeadingWindow, kClear, {}, {}, {}, kSelected},
    {"HDGSEL-", kHeadingWindow, {true, true, false}, {85}, {85}, {}, kSelected, kUnsent},
    {"HDGSEL-", kHeadingWindow, {true, true, false}, {}, {}, {}, kSuppressed},

    // Altitude: hundreds of feet as metres * 65536, truncated; neither cache nor skip.
    {"ALT350-", kAltitudeWindow, kClear, {}, {}, {Write(0x07D4, 4, 699138025)}, kResend},
    {"ALT001+", kAltitudeWindow, kClear, {}, {}, {Write(0x07D4, 4, 1997537)}, kResend},
    {"ALT9??+", kAltitudeWindow, kClear, {}, {}, {Write(0x07D4, 4, 2127377135)}, kResend},
    {"ALT100+", kAltitudeWindow, kClear, {33}, {33}, {}, kResend},
    {"ALT100-", kAltitudeWindow, kClear, {34}, {34}, {}, kResend},
    {"ALT100++", kAltitudeWindow, kClear, {33}, Times(33, 10), {}, kResend},
    {"ALT100++", kAltitudeWindow, kClear, {79, 33}, {79}, {}, kResend},
    {"ALT100--", kAltitudeWindow, kClear, {34}, Times(34, 10), {}, kResend},
    {"ALT100--", kAltitudeWindow, kClear, {80, 34}, {80}, {}, kResend},
    {"ALT100-", kAltitudeWindow, kSelected, {34}, {}, {}, kSelectedResend},
    {"ALTSEL+", kAltitudeWindow, kClear, {32}, {32}, {}, kSuppressed},
    {"ALTSEL+", kAltitudeWindow, kClear, {}, {}, {}, kSelected},
    {"ALTSEL-", kAltitudeWindow, {true, true, false}, {86}, {86}, {}, kSelected, kUnsent},
    {"ALTSEL-", kAltitudeWindow, {true, true, false}, {}, {}, {}, kSuppressed},
    {"ALTSELx", kAltitudeWindow, {true, true, false}, {32, 86}, {}, {}, {true, true, false}},
};

class OmbrelWindowTest : public OmbrelFixture, public ::testing::WithParamInterface<WindowCase> {
  protected:
    // Every window's cache as a number, so that kept and unsent can be told from values.
    static std::int64_t Cache(int window) {
        switch (window) {
        case kSpeedWindow:
            return McpCaches.speed;
        case kHeadingWindow:
            return McpCaches.heading;
        default:
            return McpCaches.altitude;
        }
    }
    static std::int64_t Unsent(int window) {
        switch (window) {
        case kSpeedWindow:
            return kSpeedUnsent;
        case kHeadingWindow:
            return kHeadingUnsent;
        default:
            return kAltitudeUnsent;
        }
    }
};

TEST_P(OmbrelWindowTest, ValueAndSelectMessagesKeepTheirWindowsFlags) {
    const WindowCase& c = GetParam();
    FillSlots(c.filled);
    // Caches that are neither unsent nor any value the cases write.
    McpCaches.speed = 123;
    McpCaches.heading = 123;
    McpCaches.altitude = 12300;
    std::int64_t before[kMcpWindowCount];
    for (int w = 0; w < kMcpWindowCount; ++w)
        before[w] = Cache(w);
    KnobSelected[c.window] = c.before.selected;
    WindowSuppressed[c.window] = c.before.suppressed;
    WindowResendMark[c.window] = c.before.resend;

    EXPECT_EQ(Handle(c.record), "");

    EXPECT_EQ(PlayedSlots(), c.played);
    EXPECT_EQ(Requests(), c.requests);
    EXPECT_EQ(SkipNextPanelDisplay, c.skip);
    for (int w = 0; w < kMcpWindowCount; ++w) {
        SCOPED_TRACE(w);
        const WindowFlags flags = w == c.window ? c.after : kClear;
        EXPECT_EQ(KnobSelected[w], flags.selected);
        EXPECT_EQ(WindowSuppressed[w], flags.suppressed);
        EXPECT_EQ(WindowResendMark[w], flags.resend);
        std::int64_t cache = before[w];
        if (w == c.window && c.cache == kUnsent)
            cache = Unsent(w);
        else if (w == c.window && c.cache != kKept)
            cache = c.cache;
        EXPECT_EQ(Cache(w), cache);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, OmbrelWindowTest, ::testing::ValuesIn(kWindowCases));

using OmbrelKnobTest = OmbrelFixture;

// The simulator version 7 takes the heading one degree on: 359 becomes a full turn.
TEST_F(OmbrelKnobTest, HeadingIsOneDegreeOnForSimVersion7) {
    const struct {
        std::uint16_t simVersion;
        const char* record;
        std::uint64_t word;
    } cases[] = {
        {7, "HDG359+", 65535},          {8, "HDG359+", 65352}, {7, "HDG090-", 16565},
        {7, "HDG3??+", 84831 & 0xFFFF}, {0, "HDG359+", 65352},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        SimVersion = c.simVersion;
        FsuipcFakeSetValue(0x3308, 2, c.simVersion); // the dispatch reads it while 0
        EXPECT_EQ(Handle(c.record), "");
        EXPECT_EQ(FsuipcFakeGetValue(0x07CC, 2), c.word);
    }
}

// A speed knob selected without a slot ignores its values, but marks each for a re-send,
// until "SEL-" without a slot takes them again.
TEST_F(OmbrelKnobTest, SelectedSpeedKnobIgnoresValuesUntilReleased) {
    EXPECT_EQ(Handle("SPDSEL+"), "");
    EXPECT_TRUE(KnobSelected[kSpeedWindow]);
    EXPECT_EQ(Handle("SPD250+"), "");
    EXPECT_EQ(Handle("SPD260++"), "");
    EXPECT_TRUE(FsuipcFakeLog().empty());
    EXPECT_TRUE(WindowResendMark[kSpeedWindow]);
    EXPECT_FALSE(SkipNextPanelDisplay);

    EXPECT_EQ(Handle("SPDSEL-"), "");
    EXPECT_FALSE(KnobSelected[kSpeedWindow]);
    EXPECT_EQ(Handle("SPD270+"), "");
    EXPECT_EQ(Requests(), (std::vector<Request>{Write(0x07E2, 2, 270)}));
    EXPECT_EQ(McpCaches.speed, 270);
    EXPECT_TRUE(SkipNextPanelDisplay);
}

// A read that fails leaves the request's last value, and the step counts from it: here
// the value the previous handler wrote.
TEST_F(OmbrelKnobTest, FailedReadStepsFromTheRequestsLastValue) {
    FsuipcFakeSetValue(0x07F2, 2, 700);
    FsuipcFakeSetValue(0x0C4E, 2, 90);
    EXPECT_EQ(Handle("VVS+"), ""); // writes 800
    FsuipcFakeRefuseRead(0x0C4E);
    EXPECT_EQ(Handle("OBS+"), "");
    EXPECT_EQ(FsuipcFakeGetValue(0x0C4E, 2), 801u % 360u);

    FsuipcFakeRefuseRead(0x0C4E, false);
    FsuipcFakeRefuseRead(0x07F2);
    EXPECT_EQ(Handle("OBS-"), ""); // reads 81, writes 80
    EXPECT_EQ(Handle("VVS-"), "");
    EXPECT_EQ(FsuipcFakeGetValue(0x07F2, 2), 0x10000u - 20u);
}

} // namespace
