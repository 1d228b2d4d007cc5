// The radio stack's display poll: which simulator change gives which reply, in which
// order, reported once; the DME and transponder texts; the course request; failed reads;
// the closed simulator.
#include "com_dme_text.h"
#include "com_fixture.h"
#include "radio_display.h"
#include "sim_requests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using radio_stack::ComCaches;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One write to the in-memory simulator, made before a case polls: the offset, its width in bytes
// and the value.
struct SimChange {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint64_t value;
};

// A named poll case. Its changes are applied after a fresh SetUp, and its replies are compared
// with what PollUntilQuiet collects.
struct PollCase {
    const char* name;
    std::vector<SimChange> changes;
    std::vector<std::string> replies; // the polls' replies until one answers nothing
};

using ComPoll = ComFixture;

TEST_F(ComPoll, AQuietSimulatorGetsNoReply) {
    // SetQuietSimulator makes every polled value equal its cache, so nothing differs. The DME
    // selector reads 0 and the transponder mode reads disabled, so the DME values and mode bytes
    // are skipped.
    EXPECT_EQ(Poll(), "");
    // 8 lamps, audio, 2 COM, 4 NAV, ADF, DME selector, squawk, transponder enable.
    EXPECT_EQ(FsuipcFakeLog().size(), 19u);
    EXPECT_THAT(SimWrites(), IsEmpty());
}

// With a DME selected and the transponder mode enabled every item is read, once each and
// in the order of the items: the lamps, the audio bits, COM, NAV1, NAV2, ADF, DME, squawk,
// transponder.
TEST_F(ComPoll, AQuietPollReadsEveryItemInItsOrder) {
    // Selecting DME1 and enabling the transponder mode gives three replies first: the DME
    // selection and its two texts. They are drained here so that the poll under test is quiet. The
    // enabled mode adds no reply because on is the start value.
    FsuipcFakeSetValue(0x0378, 2, 1);
    FsuipcFakeSetValue(0x7B81, 1, 1);
    ASSERT_THAT(PollUntilQuiet(), ElementsAre("DME1", "DMED0000", "DMES000"));
    FsuipcFakeClearLog();
    EXPECT_EQ(Poll(), "");
    // Each access must be a read; their offsets and widths are kept in order for the comparison
    // below.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> reads;
    for (const FsuipcFakeAccess& access : FsuipcFakeLog()) {
        EXPECT_FALSE(access.write) << access.offset;
        reads.emplace_back(access.offset, access.size);
    }
    // The 19 reads of the quiet poll plus four more: the DME1 distance and speed (0x0300, 0x0302)
    // and the two mode bytes (0x7B91, 0x7B92).
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {
        {0x07BC, 4}, {0x07C8, 4}, {0x07C4, 4}, {0x0800, 4}, {0x0804, 4}, {0x07D0, 4},
        {0x0810, 4}, {0x2EE0, 4}, {0x3122, 1}, {0x034E, 2}, {0x3118, 2}, {0x0350, 2},
        {0x311E, 2}, {0x0352, 2}, {0x3120, 2}, {0x034C, 2}, {0x0378, 2}, {0x0300, 2},
        {0x0302, 2}, {0x0354, 2}, {0x7B81, 1}, {0x7B91, 1}, {0x7B92, 1}};
    EXPECT_EQ(reads, expected);
}

TEST_F(ComPoll, EachChangeIsReportedOnce) {
    // clang-format off
    const PollCase cases[] = {
        {"COM1",        {{0x034E, 2, 0x1895}}, {"COMX1895"}},
        {"COM2",        {{0x3118, 2, 0x2150}}, {"COMx2150"}},
        {"COM1 audio",  {{0x3122, 1, 0x80}},   {"COM1"}},
        {"COM2 audio",  {{0x3122, 1, 0x40}},   {"COM2"}},
        {"both audio",  {{0x3122, 1, 0xC0}},   {"COM1"}},
        {"NAV1",        {{0x0350, 2, 0x1150}}, {"NAVX1150"}},
        {"NAV1 stby",   {{0x311E, 2, 0x1090}}, {"NAVS1090"}},
        {"NAV1 ident",  {{0x3122, 1, 0x10}},   {"NAVON"}},
        {"NAV2",        {{0x0352, 2, 0x1175}}, {"NAVx1175"}},
        {"NAV2 stby",   {{0x3120, 2, 0x1130}}, {"NAVs1130"}},
        {"NAV2 ident",  {{0x3122, 1, 0x08}},   {"NAVOn"}},
        {"ADF",         {{0x034C, 2, 0x0379}}, {"ADFX379"}},
        {"ADF high",    {{0x034C, 2, 0x1379}}, {"ADFX379"}}, // the high byte's low nibble
        {"ADF ident",   {{0x3122, 1, 0x01}},   {"ADFON"}},
        {"DME1",        {{0x0378, 2, 1}},      {"DME1", "DMED0000", "DMES000"}},
        {"DME2",        {{0x0378, 2, 2}, {0x0306, 2, 123}, {0x0308, 2, 1805}},
                        {"DME2", "DMED0123", "DMES180"}},
        {"DME hi byte", {{0x0378, 2, 0x0201}, {0x0300, 2, 5}}, {"DME1", "DMED0005", "DMES000"}},
        {"DME other",   {{0x0378, 2, 3}},      {}},                 // reported as none already
        {"squawk",      {{0x0354, 2, 0x7700}}, {"TRNX7700"}},
        {"mode off",    {{0x0354, 2, 0x1200}, {0x7B91, 1, 1}}, {}}, // not enabled: not read
        {"standby",     {{0x7B81, 1, 1}, {0x7B91, 1, 1}}, {"TRNS", "TRNo"}},
        {"on",          {{0x7B81, 1, 1}, {0x7B91, 1, 0}}, {}},      // on is reported at start
        {"mode 2 = on", {{0x7B81, 1, 1}, {0x7B91, 1, 2}}, {}},
        {"ident",       {{0x7B81, 1, 1}, {0x7B92, 1, 1}}, {"TRNI", "TRNi"}},
        {"order",       {{0x07C8, 4, 1}, {0x0354, 2, 0x4321}, {0x3118, 2, 0x1212},
                         {0x3122, 1, 0x99}, {0x0378, 2, 1}},
                        {"APLH", "COMx1212", "COM1", "NAVON", "NAVOn", "ADFON", "DME1",
                         "DMED0000", "DMES000", "TRNX4321"}},
    };
    // clang-format on
    for (const PollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A single TEST_F runs every case, so SetUp is called again to reset the fakes, the caches
        // and the main window. Each case then starts from the quiet simulator, not from the
        // previous case's changes.
        SetUp();
        for (const SimChange& change : c.changes)
            FsuipcFakeSetValue(change.offset, change.size, change.value);
        // The longest list, "order", has ten replies, within PollUntilQuiet's default limit of 20.
        EXPECT_EQ(PollUntilQuiet(), c.replies);
    }
}

TEST_F(ComPoll, LampsReportOnAndOffWithTheirLetters) {
    struct Lamp {
        std::uint32_t offset;
        const char* on;
        const char* off;
    };
    const Lamp lamps[] = {{0x07BC, "APLM", "APLm"}, {0x07C8, "APLH", "APLh"},
                          {0x07C4, "APLN", "APLn"}, {0x0800, "APLL", "APLl"},
                          {0x0804, "APLB", "APLb"}, {0x07D0, "APLA", "APLa"},
                          {0x0810, "APLT", "APLt"}, {0x2EE0, "APLF", "APLf"}};
    for (const Lamp& lamp : lamps) {
        SCOPED_TRACE(lamp.on);
        // Setting only the top bit still counts as lit. A lamp is on for any non-zero value, and
        // one reply reports it.
        FsuipcFakeSetValue(lamp.offset, 4, 0x80000000u); // any non-zero value
        EXPECT_THAT(PollUntilQuiet(), ElementsAre(lamp.on));
        // Back to zero gives the lowercase letter, and only once.
        FsuipcFakeSetValue(lamp.offset, 4, 0);
        EXPECT_THAT(PollUntilQuiet(), ElementsAre(lamp.off));
    }
    // With THR_as_VS_hold the THR lamp follows 0x07EC and 0x0810 is not looked at.
    radio_stack::ComThrAsVsHold = true;
    // With the flag set, 0x0810 is not read for the THR lamp, so this change gives no reply.
    FsuipcFakeSetValue(0x0810, 4, 1);
    EXPECT_EQ(Poll(), "");
    FsuipcFakeSetValue(0x07EC, 4, 1);
    EXPECT_EQ(Poll(), "APLT");
}

TEST_F(ComPoll, AnIdentPressedInTheSimulatorIsClearedAfterItIsReported) {
    FsuipcFakeSetValue(0x7B81, 1, 1);
    // Mode enabled at 0x7B81; without it the ident byte 0x7B92 would not be read at all.
    FsuipcFakeSetValue(0x7B92, 1, 1);
    EXPECT_EQ(Poll(), "TRNI");
    // The poll that reports the ident writes 0 back to 0x7B92. The next poll reads that 0 and
    // reports the release as "TRNi".
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x7B92, 1, 0}));
    EXPECT_EQ(Poll(), "TRNi");
    EXPECT_EQ(Poll(), "");
}

TEST_F(ComPoll, TransponderModeChangesReportTheMarks) {
    FsuipcFakeSetValue(0x7B81, 1, 1);
    // Mode byte 1 is standby. The poll reports it as "TRNS" and then clears on as "TRNo". Going
    // back to 0 reverses both.
    FsuipcFakeSetValue(0x7B91, 1, 1);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("TRNS", "TRNo"));
    FsuipcFakeSetValue(0x7B91, 1, 0);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("TRNO", "TRNs"));
}

TEST_F(ComPoll, DmeTextsFollowTheSelectedDme) {
    FsuipcFakeSetValue(0x0378, 2, 1);
    FsuipcFakeSetValue(0x0300, 2, 123);
    // 2504 tenths is 250.4, shown as "DMES250" with the fraction dropped. The distance of 123
    // tenths shows its four digits, "0123".
    FsuipcFakeSetValue(0x0302, 2, 2504);
    FsuipcFakeSetValue(0x0306, 2, 999);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DME1", "DMED0123", "DMES250"));
    // The fake stores 65531, which reads back as -5 tenths. The distance turns to dashes, and the
    // speed does not change, so it gives no reply.
    FsuipcFakeSetValue(0x0300, 2, static_cast<std::uint16_t>(-5));
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DMED----"));
    // DME2 takes its distance from 0x0306 (999) and its speed from 0x0308, still 0. Both texts
    // differ from the DME1 ones, so both are sent.
    FsuipcFakeSetValue(0x0378, 2, 2);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DME2", "DMED0999", "DMES000"));
    // No DME: its values are not read and not reported.
    FsuipcFakeSetValue(0x0378, 2, 0);
    FsuipcFakeSetValue(0x0306, 2, 10);
    // Only the selector is reported; the change at 0x0306 is never read.
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DME0"));
}

// The text helpers on their own: distance keeps the four digits of the tenths, and speed drops the
// tenth (123 gives "012").
TEST(ComDmeText, DistanceAndSpeedTexts) {
    struct Case {
        std::int16_t tenths;
        const char* distance;
        const char* speed;
    };
    // clang-format off
    const Case cases[] = {
        {0,      "0000", "000"},
        {5,      "0005", "000"},
        {123,    "0123", "012"},
        {9999,   "9999", "999"},
        {10000,  "100.", "1000"}, // from 1000 nm on the point stays in the fourth place
        {32767,  "327.", "3276"},
        {-1,     "----", "000"},  // speed truncated toward zero: -0.1 kn reads 000
        {-15,    "----", "---"},
        {-32768, "----", "---"},
    };
    // clang-format on
    for (const Case& c : cases) {
        char distance[8];
        char speed[8];
        DmeDistanceText(c.tenths, distance, sizeof distance);
        DmeSpeedText(c.tenths, speed, sizeof speed);
        EXPECT_STREQ(distance, c.distance) << c.tenths;
        EXPECT_STREQ(speed, c.speed) << c.tenths;
    }
    char tiny[3];
    // A buffer of 3 holds two characters and the terminator, so "0123" is cut to "01".
    DmeDistanceText(123, tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "01");
}

TEST_F(ComPoll, CourseRequestsAnswerTheCourseAlone) {
    FsuipcFakeSetValue(0x0C4E, 2, 90);
    FsuipcFakeSetValue(0x0C5E, 2, 359);
    FsuipcFakeSetValue(0x034E, 2, 0x1895); // a change the course request does not look at
    // Each course request reads only its own course and replies with a letter and three digits.
    // The COM1 change stays pending.
    EXPECT_EQ(Handle("DSPO"), "NAVB090");
    EXPECT_EQ(Handle("DSPo"), "NAVb359");
    FsuipcFakeSetValue(0x0C4E, 2, 65535);
    // "NAVB65535" has nine characters; the reply keeps the first eight.
    EXPECT_EQ(Handle("DSPO"), "NAVB6553"); // cut after eight characters
    FsuipcFakeRefuseRead(0x0C4E);
    // A refused read gives an empty reply rather than an old value.
    EXPECT_EQ(Handle("DSPO"), "");
    // The pending COM1 change still comes out on the next poll, so the course requests touched
    // neither it nor its cache.
    EXPECT_EQ(Poll(), "COMX1895");
}

TEST_F(ComPoll, AFailedReadSkipsItsItemAndKeepsItsCache) {
    FsuipcFakeSetValue(0x034E, 2, 0x1895);
    FsuipcFakeSetValue(0x0354, 2, 0x7700);
    FsuipcFakeSetValue(0x3122, 1, 0x80);
    FsuipcFakeRefuseRead(0x034E);
    FsuipcFakeRefuseRead(0x3122);
    // Both refused items are skipped; only the squawk, read normally, is reported. COM1's cache
    // keeps its start value below.
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("TRNX7700"));
    EXPECT_EQ(ComCaches.comActive[0], 0x1800);
    FsuipcFakeRefuseRead(0x034E, false);
    FsuipcFakeRefuseRead(0x3122, false);
    // Once the reads work again, both changes come out in item order: COM frequency before the
    // audio bits.
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("COMX1895", "COM1"));
}

TEST_F(ComPoll, AClosedSimulatorIsReportedWhenNothingChanged) {
    FakeDesktopCloseWindow(SimMainWindow);
    FsuipcFakeSetValue(0x034E, 2, 0x1895);
    EXPECT_EQ(Poll(), "COMX1895"); // a change still goes first
    // The exit reply comes only on a poll with nothing else to report, and it clears
    // SimMainWindow.
    EXPECT_EQ(Poll(), "CMDEXIT");
    EXPECT_EQ(SimMainWindow, nullptr);

    FakeWindowSetup main;
    main.className = "FS98MAIN";
    // A new FS98MAIN window, without a caption, is found by the next poll. That poll answers
    // nothing and stores the new window.
    const DesktopWindow again = FakeDesktopCreateWindow(main);
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(SimMainWindow, again);
}

} // namespace
