// The Tarvik autopilot handlers, driven through FP_CMD's dispatch: for each record, which
// key-map slots played, which FSUIPC writes and controls reached the simulator, which
// values-page cache took the value, and which value the panel edited last.
#include "tarvik_ap_handlers.h"
#include "tarvik_fixture.h"

#include "sim_state.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// One request that reached the simulator: a write of size bytes at offset. A control is a
// write of 8 bytes to 0x3110 whose value is the control number (parameter 0).
struct Write {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint64_t value;
    bool operator==(const Write& other) const {
        return offset == other.offset && size == other.size && value == other.value;
    }
};
std::ostream& operator<<(std::ostream& out, const Write& write) {
    return out << std::hex << "0x" << write.offset << std::dec << "/" << write.size
               << " := " << write.value;
}

Write Control(std::uint32_t control) {
    return {0x3110, 8, control};
}

// The values-page cache a record should set; every cache starts invalidated.
enum CacheField { kNoCache, kHeadingCache, kSpeedCache, kBaroCache, kAltCache, kVsCache };

// EditedApValue before each record: no handler's code, so "left alone" shows.
constexpr std::uint16_t kEditedBefore = 9;

struct ApCase {
    const char* record;
    std::vector<int> filledSlots;
    std::vector<int> playedSlots; // in order, one entry per play
    std::vector<Write> writes;
    std::uint16_t edited;
    CacheField cache = kNoCache;
    std::uint32_t cacheValue = 0;
};
void PrintTo(const ApCase& c, std::ostream* out) {
    *out << '"' << c.record << "\" filled " << ::testing::PrintToString(c.filledSlots);
}

std::vector<int> Times(int slot, int count) {
    return std::vector<int>(count, slot);
}

const std::vector<ApCase> kCases = {
    // Heading: 90 * 65535 / 360 = 16383.75, truncated; the cache holds the degrees sent.
    {"HDG090+", {}, {}, {{0x07CC, 2, 16383}}, 1, kHeadingCache, 90},
    {"HDG090-", {}, {}, {{0x07CC, 2, 16383}}, 1, kHeadingCache, 90},
    {"HDG090+", {7}, {7}, {}, 1},
    {"HDG090-", {5}, {5}, {}, 1},
    {"HDG090--", {6, 5}, {6}, {}, 1},
    {"HDG090--", {5}, Times(5, 10), {}, 1},
    {"HDG090++", {7}, Times(7, 10), {}, 1},
    {"HDG090++", {8}, {8}, {}, 1},
    {"HDG090--", {}, {}, {{0x07CC, 2, 16383}}, 1, kHeadingCache, 90},
    {"HDG359++", {}, {}, {{0x07CC, 2, 65352}}, 1, kHeadingCache, 359},
    {"HDG123", {5, 7}, {}, {}, 1},  // no direction
    {"HDG123x", {5, 7}, {}, {}, 1}, // no direction
    {"HDG400+", {7}, {}, {}, 1},    // first digit above 3: no value token
    {"HDGSEL", {}, {}, {{0x07C8, 4, 1}}, 1},
    {"HDGSEL", {9}, {9}, {}, 1},
    {"HDGHOLD", {}, {}, {{0x07C8, 4, 0}}, 1},
    {"HDGHOLD", {10}, {10}, {}, 1},
    {"HDGXYZ", {}, {}, {}, 1},
    // Digits are low four bits: 3??, 465 degrees, is beyond the word and keeps its low bits.
    {"HDG3??+", {}, {}, {{0x07CC, 2, 84649 & 0xFFFF}}, 1, kHeadingCache, 465},

    // Speed: the digits are knots, first digit up to 9.
    {"SPD400+", {}, {}, {{0x07E2, 2, 400}}, 2, kSpeedCache, 400},
    {"SPD250-", {11}, {11}, {}, 2},
    {"SPD250--", {11}, Times(11, 10), {}, 2},
    {"SPD250--", {12}, {12}, {}, 2},
    {"SPD250+", {13}, {13}, {}, 2},
    {"SPD250++", {13}, Times(13, 10), {}, 2},
    {"SPD250++", {14, 13}, {14}, {}, 2},
    {"SPD250++", {}, {}, {{0x07E2, 2, 250}}, 2, kSpeedCache, 250},
    {"SPD250", {}, {}, {}, 2},
    {"SPDSEL", {}, {}, {{0x07DC, 4, 1}}, 2},
    {"SPDSEL", {15}, {15}, {}, 2},
    {"SPDHOLD", {}, {}, {{0x07DC, 4, 0}}, 2},
    {"SPDHOLD", {16}, {16}, {}, 2},
    {"SPD9??+", {}, {}, {{0x07E2, 2, 1065}}, 2, kSpeedCache, 1065},
    {"SPD:00+", {13}, {}, {}, 2}, // ':' is no first digit

    // Altitude: hundreds of feet, written as metres * 65536; the cache holds feet.
    {"ALT100+", {}, {}, {{0x07D4, 4, 199753721}}, 4, kAltCache, 10000},
    {"ALT001-", {}, {}, {{0x07D4, 4, 1997537}}, 4, kAltCache, 100},
    {"ALT100-", {23}, {23}, {}, 4},
    {"ALT100--", {23}, Times(23, 10), {}, 4},
    {"ALT100--", {24}, {24}, {}, 4},
    {"ALT100+", {25}, {25}, {}, 4},
    {"ALT100++", {25}, Times(25, 10), {}, 4},
    {"ALT100++", {26}, {26}, {}, 4},
    {"ALT100", {}, {}, {}, 4},
    {"ALTSEL", {}, {}, {{0x07D0, 4, 1}}, 4},
    {"ALTSEL", {27}, {27}, {}, 4},
    {"ALTHOLD", {}, {}, {{0x07D0, 4, 0}}, 4},
    {"ALTHOLD", {28}, {28}, {}, 4},
    {"ALT9??+", {}, {}, {{0x07D4, 4, 2127377135}}, 4, kAltCache, 106500},

    // Vertical speed: sign, the first two digits * 100 (third unused), a single step.
    {"VVS-120-", {}, {}, {{0x07F2, 2, 0x10000 - 1200}}, 5, kVsCache, 0x10000 - 1200},
    {"VVS+125+", {}, {}, {{0x07F2, 2, 1200}}, 5, kVsCache, 1200},
    {"VVS+125-", {29}, {29}, {}, 5},
    {"VVS+125+", {31}, {31}, {}, 5},
    {"VVS+125", {29, 31}, {}, {}, 5},
    {"VVS+125x", {}, {}, {}, 5},
    {"VVS0125+", {}, {}, {}, 5}, // no sign
    {"VVSSEL", {}, {}, {{0x07EC, 4, 1}}, 5},
    {"VVSSEL", {33}, {33}, {}, 5},
    {"VVSHOLD", {}, {}, {{0x07EC, 4, 0}}, 5},
    {"VVSHOLD", {34}, {34}, {}, 5},
    {"VVS-??0-", {}, {}, {{0x07F2, 2, 0x10000 - 16500}}, 5, kVsCache, 0x10000 - 16500},

    // Barometer: hundredths of an inch to the nearest sixteenth of a millibar.
    {"BAR2992+", {}, {}, {{0x0330, 2, 16212}}, 3, kBaroCache, 16212},
    {"BAR2992-", {}, {}, {{0x0330, 2, 16212}}, 3, kBaroCache, 16212},
    {"BAR2992+", {19}, {19}, {}, 3},
    {"BAR2992-", {17}, {17}, {}, 3},
    {"BAR2992", {17, 19}, {}, {}, 3},
    {"BARSEL", {}, {}, {Control(65584)}, 3},
    {"BARSEL", {21}, {21}, {}, 3},
    {"BARHOLD", {}, {}, {}, 3},
    {"BARHOLD", {22}, {22}, {}, 3},
    // 16665 hundredths: 90298 sixteenths, beyond the word, which keeps its low bits.
    {"BAR????+", {}, {}, {{0x0330, 2, 90298 & 0xFFFF}}, 3, kBaroCache, 90298 & 0xFFFF},

    // Mode buttons: the sign follows the word; EditedApValue is left alone.
    {"APMAT+", {}, {}, {{0x0810, 4, 1}}, kEditedBefore},
    {"APMAT-", {}, {}, {{0x0810, 4, 0}}, kEditedBefore},
    {"APMAT+", {42}, {42}, {}, kEditedBefore},
    {"APMAT-", {41}, {41}, {}, kEditedBefore},
    {"APMATx", {41, 42}, {}, {}, kEditedBefore},
    {"APMAT", {}, {}, {}, kEditedBefore},
    {"APMNAV+", {}, {}, {{0x07C4, 4, 1}}, kEditedBefore},
    {"APMNAV-", {35}, {35}, {}, kEditedBefore},
    {"APMNAV+", {36}, {36}, {}, kEditedBefore},
    {"APMAPR+", {}, {}, {{0x0800, 4, 1}}, kEditedBefore},
    {"APMAPR-", {}, {}, {{0x0800, 4, 0}}, kEditedBefore},
    {"APMAPR+", {38}, {38}, {}, kEditedBefore},
    {"APMAPR-", {37}, {37}, {}, kEditedBefore},
    {"APMBC-", {}, {}, {{0x0804, 4, 0}}, kEditedBefore},
    {"APMBC+", {40}, {40}, {}, kEditedBefore},
    {"APMBC-", {39}, {39}, {}, kEditedBefore},
    {"APMFD+", {}, {}, {{0x2EE0, 4, 1}}, kEditedBefore},
    {"APMFD-", {43}, {43}, {}, kEditedBefore},
    {"APMFD+", {44}, {44}, {}, kEditedBefore},
    {"APMMST+", {}, {}, {{0x07BC, 4, 1}}, kEditedBefore},
    {"APMMST-", {45}, {45}, {}, kEditedBefore},
    {"APMMST+", {46}, {46}, {}, kEditedBefore},
    {"APMNAV0", {}, {}, {}, kEditedBefore},
    {"APMCMD", {}, {}, {}, kEditedBefore},
    {"APMCMD", {49}, {49}, {}, kEditedBefore},
    {"APMROT+", {}, {}, {Control(65609)}, kEditedBefore},
    {"APMROT-", {}, {}, {Control(65617)}, kEditedBefore},
    {"APMROT+", {48}, {48}, {}, kEditedBefore},
    {"APMROT-", {47}, {47}, {}, kEditedBefore},
    {"APMROT", {47, 48}, {}, {}, kEditedBefore},
    {"APMXYZ+", {}, {}, {}, kEditedBefore},
};

class TarvikApTest : public TarvikFixture, public ::testing::WithParamInterface<ApCase> {
  protected:
    static void InvalidateCaches() {
        ApCaches.heading = kInvalidated16;
        ApCaches.speed = kInvalidated16;
        ApCaches.barometer = kInvalidated16;
        ApCaches.altitude = kInvalidated32;
        ApCaches.verticalSpeed = kInvalidated16;
    }

    // The value of one cache, and the others' untouched state.
    static std::uint32_t CacheValue(CacheField field) {
        switch (field) {
        case kHeadingCache:
            return ApCaches.heading;
        case kSpeedCache:
            return ApCaches.speed;
        case kBaroCache:
            return ApCaches.barometer;
        case kAltCache:
            return ApCaches.altitude;
        case kVsCache:
            return ApCaches.verticalSpeed;
        case kNoCache:
            break;
        }
        return 0;
    }

    // Each slot is filled with its own number as the virtual key, so a key press names the
    // slot that played.
    static std::vector<int> PlayedSlots() {
        std::vector<int> played;
        for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput))
            if ((event.input.flags & kDesktopKeyUp) == 0)
                played.push_back(event.input.virtualKey);
        return played;
    }

    static std::vector<Write> Writes() {
        std::vector<Write> writes;
        for (const FsuipcFakeAccess& access : FsuipcFakeLog()) {
            EXPECT_TRUE(access.write) << "read at 0x" << std::hex << access.offset;
            writes.push_back({access.offset, access.size, access.Value()});
        }
        return writes;
    }
};

TEST_P(TarvikApTest, RecordPlaysItsSlotElseWritesAndCaches) {
    const ApCase& c = GetParam();
    for (int slot : c.filledSlots)
        FillSlot(slot, static_cast<std::uint16_t>(slot));
    InvalidateCaches();
    EditedApValue = kEditedBefore;

    EXPECT_EQ(Handle(c.record), "");

    EXPECT_EQ(PlayedSlots(), c.playedSlots);
    EXPECT_EQ(Writes(), c.writes);
    EXPECT_EQ(EditedApValue, c.edited);
    for (CacheField field : {kHeadingCache, kSpeedCache, kBaroCache, kAltCache, kVsCache}) {
        const std::uint32_t untouched = field == kAltCache ? kInvalidated32 : kInvalidated16;
        EXPECT_EQ(CacheValue(field), field == c.cache ? c.cacheValue : untouched)
            << "cache " << field;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, TarvikApTest, ::testing::ValuesIn(kCases));

using TarvikApSimTest = TarvikFixture;

// The simulator version 7 takes the heading one degree on; the cache keeps the degrees sent.
TEST_F(TarvikApSimTest, HeadingIsOneDegreeOnForSimVersion7) {
    SimVersion = 7;
    EXPECT_EQ(Handle("HDG090+"), "");
    EXPECT_EQ(FsuipcFakeGetValue(0x07CC, 2), 16565u); // 91 * 65535 / 360
    EXPECT_EQ(ApCaches.heading, 90);
}

// A write that does not reach the simulator leaves the cache, so the next poll shows the
// simulator's value.
TEST_F(TarvikApSimTest, FailedExchangeLeavesTheCache) {
    const struct {
        const char* record;
        std::uint16_t edited;
    } records[] = {
        {"HDG090+", 1}, {"SPD250+", 2}, {"ALT100+", 4}, {"VVS+120+", 5}, {"BAR2992+", 3}};
    for (const auto& r : records) {
        SCOPED_TRACE(r.record);
        ResetDisplayCaches();
        const ApValueCaches before = ApCaches;
        FsuipcFakeFailTries(-1);
        EXPECT_EQ(Handle(r.record), "");
        EXPECT_EQ(EditedApValue, r.edited);
        EXPECT_EQ(ApCaches.heading, before.heading);
        EXPECT_EQ(ApCaches.speed, before.speed);
        EXPECT_EQ(ApCaches.barometer, before.barometer);
        EXPECT_EQ(ApCaches.altitude, before.altitude);
        EXPECT_EQ(ApCaches.verticalSpeed, before.verticalSpeed);
        FsuipcFakeFailTries(0);
    }
}

// Called on a tail of its own, each handler reads nothing behind the tail's terminating
// zero (the sanitizer sees a read past the buffer) and ends by emptying the tail.
TEST_F(TarvikApSimTest, HandlersReadNoFurtherThanTheTail) {
    using Handler = void (*)(char*);
    const Handler handlers[] = {HandleHdgCommand, HandleSpdCommand, HandleAltCommand,
                                HandleVvsCommand, HandleBarCommand, HandleApmCommand};
    const char* tails[] = {"",  "0",  "09",  "090", "-",  "-1", "-12", "-120", "2992",
                           "S", "SE", "HOL", "A",   "AT", "NA", "RO",  "ROT",  "CMD"};
    for (Handler handle : handlers) {
        for (const char* text : tails) {
            SCOPED_TRACE(text);
            const std::size_t size = std::strlen(text) + 1;
            std::unique_ptr<char[]> tail(new char[size]);
            std::memcpy(tail.get(), text, size);
            handle(tail.get());
            EXPECT_EQ(tail[0], '\0');
        }
    }
    EXPECT_TRUE(FsuipcFakeLog().empty());
}

} // namespace
