// The Ombrel unit's MCP, EFIS and user-control message groups, read once for every Ombrel
// module: for each group one table of its messages, each with the key-map slots it plays,
// and one function that takes a message through its group's table.
//
// A module's handler of a group only says what the module does behind the slots: its
// fallbacks (McpFallbacks), one per message that has one, named by the message's
// McpControl. The FSUIPC modules write offsets and send simulator controls, the Level-D
// module sends the add-on's commands, the key-command module has none. Everything else is
// the table's and the same in every module: the tokens and their order, the slots, a fast
// knob step's repeat of the single-step slot, the value knobs' re-send marks and select
// flags, and what a played "SEL+" or "SEL-" slot does to its window.
//
// Tokens are compared character by character from the start of the message tail, in table
// order; the first that fits takes the message and characters behind the token are not
// looked at (unless the module takes the token as the whole text). '?' in a token stands
// for any character but the end of the text. A message that fits no token does nothing.
#pragma once

#include "ombrel_actions.h"
#include "ombrel_state.h"

#include <cstddef>
#include <cstdint>

// Every message of the groups' tables, by the control it stands for.
enum class McpControl : std::uint8_t {
    // "APL"
    ApMasterOn,
    ApMasterOff,
    Vnav,
    Lnav,
    Loc,
    App,
    Toga,
    Tog,
    AutothrottleOn,
    AutothrottleOff,
    FlightDirectorOn,
    FlightDirectorOff,
    CmdA,
    CmdB,
    CmdC,
    CwsA,
    CwsB,
    // "CTL"
    UserButton0,
    UserButton1,
    UserButton2,
    UserButton3,
    UserButton4,
    UserButton5,
    UserButton6,
    UserButton7,
    // "MIN"
    MinimumsSelect,
    MinimumsUp,
    MinimumsDown,
    // "BAR"
    BarometerSelect,
    BarometerFastUp,
    BarometerUp,
    BarometerFastDown,
    BarometerDown,
    // "NDM", "NDR"
    MapModeSelect,
    MapModeUp,
    MapModeDown,
    MapRangeSelect,
    MapRangeUp,
    MapRangeDown,
    // "EFI"
    Fpv,
    Mtr,
    Vor1,
    Adf1,
    Vor2,
    Adf2,
    AdfOther, // "AD" followed by anything else: no button
    Wx,
    Sta,
    Wpt,
    Apt,
    Dat,
    Pos,
    Ter,
    // "OBS"
    CourseFastDown,
    CourseDown,
    CourseFastUp,
    CourseUp,
    CourseSelectOn,
    CourseSelectOff,
    CourseSelectOther, // "SEL" and a character other than a sign
    // "SPD"
    SpeedValue,
    SpeedSelectOn,
    SpeedSelectOff,
    SpeedSelectOther, // "SEL" without a sign behind it
    SpeedN1,
    SpeedHold,
    SpeedLevel,
    // "HDG"
    HeadingValue,
    HeadingSelectOn,
    HeadingSelectOff,
    HeadingSelectOther,
    HeadingSelect,
    HeadingHold,
    // "ALT"
    AltitudeValue,
    AltitudeSelectOn,
    AltitudeSelectOff,
    AltitudeSelectOther,
    AltitudeHold,
    // "VVS"
    VerticalSpeedDown,
    VerticalSpeedUp,
    VerticalSpeedSelectOn,
    VerticalSpeedSelectOff,
    VerticalSpeedHold,
};

// What a value knob's "SEL+" and "SEL-" do to its window and select flag.
enum class KnobSelect : std::uint8_t {
    None,
    // Played slot: the simulator's own knob takes the window, the poll stops showing it.
    // Empty slot: the knob ignores its value messages.
    On,
    // Played slot: the poll shows the window again from the next poll. Empty slot: the
    // knob takes its value messages again.
    Off,
};

// One message of a group.
struct McpGroupEntry {
    McpControl control;
    const char* token; // at most five characters; '?' any character but the end
    int slot;          // the key-map slot played first; 0: none
    // A fast knob step: the single-step slot, played ten times when slot is empty.
    int repeatSlot = 0;
    // A knob step: its size and direction, handed to the fallback (McpMessage::step).
    std::int32_t step = 0;
    KnobSelect select = KnobSelect::None;
};

// A value knob's messages: three digits, the first from '0' to highestFirstDigit, then the
// step, one of steps' tokens. Every one sets the window's re-send mark; while the knob is
// selected nothing else happens. The step plays its slots; the fallback writes the value.
struct McpValueKnob {
    McpControl control;
    char highestFirstDigit;
    McpWindow window;
    McpGroupEntry steps[4]; // "--", "-", "++", "+", matched behind the digits
};

// A group's table: its value knob, then its messages in matching order.
struct McpGroup {
    const McpValueKnob* valueKnob; // null: none
    const McpGroupEntry* entries;
    std::size_t count;
};

extern const McpGroup kAplGroup;
extern const McpGroup kCtlGroup;
extern const McpGroup kMinGroup;
extern const McpGroup kBarGroup;
extern const McpGroup kNdmGroup;
extern const McpGroup kNdrGroup;
extern const McpGroup kEfiGroup;
extern const McpGroup kObsGroup;
extern const McpGroup kSpdGroup;
extern const McpGroup kHdgGroup;
extern const McpGroup kAltGroup;
extern const McpGroup kVvsGroup;

// A message as its fallback sees it.
struct McpMessage {
    const char* text;   // the tail as five characters, zero behind its end
    std::int32_t step;  // the entry's step; 0 for a value or a button
    std::int64_t first; // what the module's first read of the group gave (McpFallbacks)
};
using McpFallbackAction = void (*)(const McpMessage& message);

// How a module takes a message it has a fallback for.
enum class McpTake : std::uint8_t {
    SlotFirst,   // the slots first; the action only when they are empty
    WithoutSlot, // the action alone: the key map, select flag and step are not looked at
    WholeText,   // as SlotFirst, but the token must be the whole message
};

struct McpFallback {
    McpControl control;
    McpFallbackAction act; // null: nothing behind the slots
    McpTake take = McpTake::SlotFirst;
};

// A module's fallbacks for one group.
struct McpFallbacks {
    // Run for every message of the group before its token is looked at (a read the
    // fallbacks count from); null: none.
    std::int64_t (*first)();
    const McpFallback* list;
    std::size_t count;
};

// The fallbacks of list, with first run before every message.
template <std::size_t N>
constexpr McpFallbacks MakeMcpFallbacks(const McpFallback (&list)[N],
                                        std::int64_t (*first)() = nullptr) {
    return {first, list, N};
}

// A fallback that sends simulator control Control.
template <std::uint32_t Control> void SendControlFallback(const McpMessage&) {
    SendSimControl(Control);
}

// A group whose messages only play their slots.
constexpr McpFallbacks kSlotsOnly{nullptr, nullptr, 0};

// Takes the message tail (the record's characters after the group, at most five,
// zero-terminated, writable) through group's table with the module's fallbacks; answers
// nothing and ends by setting tail[0] to zero.
void HandleMcpGroupMessage(const McpGroup& group, const McpFallbacks& fallbacks, char* tail);
