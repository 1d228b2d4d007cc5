// The display tests' fixture: a started Tarvik module as a freshly loaded one holds its
// display state, the autopilot values quiet, and helpers to set simulator values and poll.
#pragma once

#include "tarvik_fixture.h"

#include "radio_state.h"
#include "tarvik_display_state.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One simulator value: offset, size in bytes, value (little-endian).
struct SimValue {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint64_t value;
};

inline void SetValues(const std::vector<SimValue>& values) {
    for (const SimValue& v : values)
        FsuipcFakeSetValue(v.offset, v.size, v.value);
}

inline std::uint64_t Word(std::int64_t value) {
    return static_cast<std::uint64_t>(value);
}

// A 32-bit angle word (the full circle is 2^32) of degrees.
inline std::uint64_t AngleWord(double degrees) {
    return Word(static_cast<std::int32_t>(degrees * 4294967296.0 / 360.0)) & 0xFFFFFFFFu;
}

// An 8-byte altitude word (metres times 2^32) of feet.
inline std::uint64_t AltitudeWord(double feet) {
    return Word(static_cast<std::int64_t>(feet / 3.28084 * 4294967296.0));
}

// The autopilot altitude word (metres times 65536) that the values page shows as feet.
inline std::uint64_t ApAltitudeWord(double feet) {
    return static_cast<std::uint32_t>(feet / 3.28084 * 65536.0);
}

class TarvikDisplayTest : public TarvikFixture {
  protected:
    void SetUp() override {
        TarvikFixture::SetUp();
        // TarvikFixture's fresh module and start-up values hold here.
        SetQuietApValues();
    }

    // The autopilot values as the start values assume them: nothing for the page to send.
    static void SetQuietApValues() {
        SetValues({{0x07E2, 2, 100},
                   {0x07CC, 2, 0},
                   {0x07D4, 4, ApAltitudeWord(10000)},
                   {0x07F2, 2, 1000},
                   {0x0330, 2, 0}});
    }

    // Polls until the poll answers nothing (at most 30 polls); the replies in order.
    static std::vector<std::string> PollUntilQuiet() {
        std::vector<std::string> replies;
        for (int i = 0; i < 30; ++i) {
            std::string reply = Poll();
            if (reply.empty())
                break;
            replies.push_back(reply);
        }
        return replies;
    }

    // Switches to page and answers every change the page has to show first.
    static void SettleOn(TarvikPageMode page) {
        PageMode = page;
        PollUntilQuiet();
    }

    static std::vector<std::string> Polls(int count) {
        std::vector<std::string> replies;
        for (int i = 0; i < count; ++i)
            replies.push_back(Poll());
        return replies;
    }
};

using Replies = std::vector<std::string>;
