// PanelRecord: one link message inside the system.
//
// A record is at most 8 printable ASCII characters followed by a zero byte. On the wire it
// is always exactly 8 bytes: the text, then zero bytes up to 8. The first three characters
// name the message group ("CMD", "DSP", "COM", ...), the rest is the payload.
#pragma once

#include <cstddef>
#include <cstring>

constexpr std::size_t kRecordTextMax = 8;   // characters of text a record carries
constexpr std::size_t kRecordFrameSize = 8; // bytes of one frame on the wire

struct PanelRecord {
    char text[kRecordTextMax + 1];
};
static_assert(sizeof(PanelRecord) == 9, "a PanelRecord is 9 bytes");

// Empties the record: all nine bytes zero.
inline void RecordClear(PanelRecord& r) {
    std::memset(r.text, 0, sizeof r.text);
}

// Fills the record with the first 8 characters of text, zero-filled behind them.
inline void RecordSet(PanelRecord& r, const char* text) {
    RecordClear(r);
    // Copied up to the first zero, at most 8 characters; the ninth byte stays zero.
    for (std::size_t i = 0; i < kRecordTextMax && text[i] != '\0'; ++i)
        r.text[i] = text[i];
}

inline bool RecordIsEmpty(const PanelRecord& r) {
    return r.text[0] == '\0';
}

// True when the record's text begins with the three characters of group.
inline bool RecordHasGroup(const PanelRecord& r, const char* group) {
    return std::strncmp(r.text, group, 3) == 0;
}

// True when the record's text is exactly text (compared over at most 8 characters).
inline bool RecordEquals(const PanelRecord& r, const char* text) {
    return std::strncmp(r.text, text, kRecordTextMax + 1) == 0;
}

// Builds the 8-byte wire frame: the text up to its first zero, then zero bytes. Whatever
// the buffer holds behind the terminating zero never goes out.
inline void RecordToFrame(const PanelRecord& r, unsigned char frame[kRecordFrameSize]) {
    std::memset(frame, 0, kRecordFrameSize);
    for (std::size_t i = 0; i < kRecordFrameSize && r.text[i] != '\0'; ++i)
        frame[i] = static_cast<unsigned char>(r.text[i]);
}

// Turns a received 8-byte frame into a record: the bytes up to the first zero byte (all 8
// when there is none), zero-filled to 9 bytes. Any byte value gives a defined record.
inline void RecordFromFrame(const unsigned char frame[kRecordFrameSize], PanelRecord& r) {
    RecordClear(r);
    for (std::size_t i = 0; i < kRecordFrameSize && frame[i] != 0; ++i)
        r.text[i] = static_cast<char>(frame[i]);
}
