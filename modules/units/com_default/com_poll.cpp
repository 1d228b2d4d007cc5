// The radio stack's display poll (see com_poll.h).
#include "com_poll.h"

#include "link_words.h"
#include "radio_display.h"

#include "com_dme_text.h"
#include "com_offsets.h"
#include "com_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_window.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace radio_stack {

namespace {

// On a failed read value keeps what the caller put there, and false tells the caller to report
// nothing.
bool Read8(std::uint16_t offset, std::uint8_t& value) {
    if (!SimRead(SimRequest, offset, 1))
        return false;
    value = SimRequest.data[0];
    return true;
}

bool Read16(std::uint16_t offset, std::uint16_t& value) {
    if (!SimRead(SimRequest, offset, 2))
        return false;
    value = SimRequestU16(SimRequest);
    return true;
}

// An on/off state reported as on / off when it differs from what was reported.
bool AnswerOnOff(PanelRecord& record, bool on, std::uint16_t& reported, const char* onReply,
                 const char* offReply) {
    // Example: reported 0 and on true make reported 1 and write onReply; the next poll with on
    // still true returns false and leaves the record alone.
    if (on == (reported != 0))
        return false;
    reported = on ? 1 : 0;
    RecordSet(record, on ? onReply : offReply);
    return true;
}

// Reads the switches in lamp order and reports only the first whose state differs from its cache,
// so a poll reports at most one lamp change; a failed read skips that lamp and keeps its cache.
bool AnswerLamps(PanelRecord& record) {
    static constexpr char kLampLetters[kLampCount + 1] = "MHNLBATF";
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        if (!SimRead(SimRequest, LampSwitch(lamp), 4))
            continue;
        const bool on = SimRequestU32(SimRequest) != 0;
        std::uint32_t& state = ComCaches.lamps[lamp];
        if (on == (state != 0))
            continue;
        state = on ? 1 : 0;
        const char letter = kLampLetters[lamp];
        // An on lamp goes by its capital letter, an off lamp by the lower-case one: letter - 'A' +
        // 'a' turns 'H' into 'h', so HDG going off gives "APLh".
        ReplyFormat(record, "APL%c", on ? letter : static_cast<char>(letter - 'A' + 'a'));
        return true;
    }
    return false;
}

// COM1's bit wins when both are set: answering COM2 then as well would flip the selection
// with every poll and starve the items after it.
bool AnswerComSelection(PanelRecord& record, std::uint8_t audio) {
    // The cache holds 0, 1 or 2; with neither bit set it is left as it is and nothing is reported.
    std::uint16_t& selection = ComCaches.comSelection;
    if ((audio & kAudioCom1) != 0) {
        if (selection == 1)
            return false;
        selection = 1;
        RecordSet(record, "COM1");
        return true;
    }
    if ((audio & kAudioCom2) != 0 && selection != 2) {
        selection = 2;
        RecordSet(record, "COM2");
        return true;
    }
    return false;
}

// A failed read or an unchanged frequency reports nothing; otherwise the cache takes the new value
// before the reply, so each change is reported once.
bool AnswerAdfFrequency(PanelRecord& record) {
    std::uint16_t value = 0;
    if (!Read16(kAdfFrequency, value) || value == ComCaches.adfFrequency)
        return false;
    ComCaches.adfFrequency = value;
    char digits[5];
    BcdText4(value, digits); // the low nibble of the high byte, then the low byte's two
    ReplyFormat(record, "ADFX%s", digits + 1);
    return true;
}

// Compared as the selection it reports, so that a selector value other than 1 or 2 is
// reported "DME0" once rather than with every poll.
bool AnswerDmeSelection(PanelRecord& record) {
    std::uint16_t value = 0;
    // A failed read keeps the cached selection and reports nothing.
    if (!Read16(kDmeSelector, value))
        return false;
    const char selection = DmeSelectionOf(value);
    if (selection == ComCaches.dmeSelection)
        return false;
    ComCaches.dmeSelection = selection;
    ReplyFormat(record, "DME%c", selection);
    return true;
}

// The texts sent are whole copies of the current texts.
static_assert(sizeof ComPollCaches::dmeDistanceSent == sizeof ComPollCaches::dmeDistance, "");
static_assert(sizeof ComPollCaches::dmeSpeedSent == sizeof ComPollCaches::dmeSpeed, "");

// Reports only for the selection last reported, and only when it is '1' or '2'; the distance is
// checked first, so a changed speed waits for a poll in which the distance has not changed.
bool AnswerDmeValues(PanelRecord& record) {
    ComPollCaches& c = ComCaches;
    if (c.dmeSelection != '1' && c.dmeSelection != '2')
        return false;
    const bool first = c.dmeSelection == '1';
    if (SimRead(SimRequest, first ? kDme1Distance : kDme2Distance, 2)) {
        // The current text is rebuilt on every successful read; the Sent buffer keeps the last one
        // reported and is copied whole, terminator included.
        DmeDistanceText(SimRequestS16(SimRequest), c.dmeDistance, sizeof c.dmeDistance);
        if (std::strcmp(c.dmeDistance, c.dmeDistanceSent) != 0) {
            std::memcpy(c.dmeDistanceSent, c.dmeDistance, sizeof c.dmeDistanceSent);
            ReplyFormat(record, "DMED%s", c.dmeDistance);
            return true;
        }
    }
    if (SimRead(SimRequest, first ? kDme1Speed : kDme2Speed, 2)) {
        DmeSpeedText(SimRequestS16(SimRequest), c.dmeSpeed, sizeof c.dmeSpeed);
        if (std::strcmp(c.dmeSpeed, c.dmeSpeedSent) != 0) {
            std::memcpy(c.dmeSpeedSent, c.dmeSpeed, sizeof c.dmeSpeedSent);
            ReplyFormat(record, "DMES%s", c.dmeSpeed);
            return true;
        }
    }
    return false;
}

// The enable byte is cached on every successful read, and HandleTrnCommand checks that cache
// before its mode writes; while it is 0 nothing else of the transponder is read or reported.
bool AnswerTransponder(PanelRecord& record) {
    ComPollCaches& c = ComCaches;
    std::uint8_t value = 0;
    if (!Read8(kTransponderEnable, value))
        return false;
    c.transponderEnable = value;
    if (value == 0)
        return false;

    std::uint8_t mode = 0;
    if (Read8(kTransponderMode, mode)) {
        const char* reply = nullptr;
        // standbyMark and onMark are separate flags, each set by its capital reply and cleared by
        // its lower-case one, so a mode change can take two polls: from on to standby, "TRNS" sets
        // standbyMark, then the next poll sends "TRNo" to clear onMark.
        if (mode == 1) { // standby
            if (c.standbyMark == 0) {
                c.standbyMark = 1;
                reply = "TRNS";
            } else if (c.onMark != 0) {
                c.onMark = 0;
                reply = "TRNo";
            }
        } else {
            if (c.onMark == 0) {
                c.onMark = 1;
                reply = "TRNO";
            } else if (c.standbyMark != 0) {
                c.standbyMark = 0;
                reply = "TRNs";
            }
        }
        if (reply != nullptr) {
            RecordSet(record, reply);
            return true;
        }
    }

    // Reached when the mode read failed or gave nothing to report.
    std::uint8_t ident = 0;
    if (!Read8(kTransponderIdentState, ident) || ident == c.identReported)
        return false;
    c.identReported = ident;
    // A set ident is reported and the simulator's byte written back to 0; the cache keeps 1, so
    // once the cleared byte is read back the next poll sends "TRNi".
    if (ident != 0) {
        RecordSet(record, "TRNI");
        const std::uint8_t cleared = 0;
        SimWrite(SimRequest, kTransponderIdentState, 1, &cleared);
    } else {
        RecordSet(record, "TRNi");
    }
    return true;
}

// The items after the lamps, in their order; true when one answered.
bool AnswerRadios(PanelRecord& record) {
    ComPollCaches& c = ComCaches;
    std::uint8_t audio = 0;
    // One read serves the COM selection and all three ident items; if it fails those items are
    // skipped for this poll while the frequency items still run.
    const bool haveAudio = Read8(kAudioSelection, audio); // for the selection and idents

    // Each item returns true only after writing its reply and the chain stops there, so a poll
    // answers one change at a time and any item lower down waits until everything above it has
    // been reported.
    if (AnswerBcdWord(record, kCom1Active, c.comActive[0], "COMX") ||
        AnswerBcdWord(record, kCom2Active, c.comActive[1], "COMx"))
        return true;
    if (haveAudio && AnswerComSelection(record, audio))
        return true;
    if (AnswerBcdWord(record, kNav1Active, c.navActive[0], "NAVX") ||
        AnswerBcdWord(record, kNav1Standby, c.navStandby[0], "NAVS"))
        return true;
    if (haveAudio &&
        AnswerOnOff(record, (audio & kAudioNav1Ident) != 0, c.navIdent[0], "NAVON", "NAVOF"))
        return true;
    if (AnswerBcdWord(record, kNav2Active, c.navActive[1], "NAVx") ||
        AnswerBcdWord(record, kNav2Standby, c.navStandby[1], "NAVs"))
        return true;
    if (haveAudio &&
        AnswerOnOff(record, (audio & kAudioNav2Ident) != 0, c.navIdent[1], "NAVOn", "NAVOf"))
        return true;
    if (AnswerAdfFrequency(record))
        return true;
    if (haveAudio &&
        AnswerOnOff(record, (audio & kAudioAdfIdent) != 0, c.adfIdent, "ADFON", "ADFOF"))
        return true;
    if (AnswerDmeSelection(record) || AnswerDmeValues(record))
        return true;
    return AnswerBcdWord(record, kSquawk, c.squawk, "TRNX") || AnswerTransponder(record);
}

} // namespace

// A course request, fourth character 'O' or 'o', is answered straight away and skips the change
// items; for example course 45 on NAV1 gives "NAVB045".
void AnswerDisplayPoll(PanelRecord& record) {
    const char courseRequest = record.text[3];
    if (courseRequest == 'O' || courseRequest == 'o') {
        const bool first = courseRequest == 'O';
        std::uint16_t course = 0;
        if (Read16(first ? kNav1Course : kNav2Course, course))
            ReplyFormat(record, first ? "NAVB%03u" : "NAVb%03u", static_cast<unsigned>(course));
        else
            RecordClear(record);
        return;
    }

    // Emptied first, so a poll with no change goes back empty unless the simulator has gone.
    RecordClear(record);
    if (AnswerLamps(record) || AnswerRadios(record))
        return;
    // The main window is looked up again only when nothing changed; a null window means the
    // simulator has gone, and the reply is then kCmdExit.
    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        RecordSet(record, kCmdExit);
}

} // namespace radio_stack
