// The radio stack's test patterns.
//
// Each button message of the radio stack is answered with the display or lamp message that
// the radio-stack module's poll would send for it, every digit showing 8, so that the whole
// unit can be lit without a simulator. A row matches on the group and, where one is given,
// the fourth character; nothing else of the record is looked at. The rows are tried in
// order and a record that matches none gets no reply.
#include "com_test_replies.h"

#include <cstring>

namespace {

enum class Answer {
    None,  // no reply
    Fixed, // the row's reply text
    Echo,  // the record itself, unchanged
};

struct PatternRow {
    char group[4];
    char fourth; // '\0': any
    Answer answer;
    const char* reply;
};

// clang-format off
constexpr PatternRow kPatterns[] = {
    {"DSP", '\0', Answer::None,  nullptr}, // the hub's poll is never answered
    {"MFD", '\0', Answer::None,  nullptr},
    {"ADF", 'O',  Answer::Fixed, "ADFON"},
    {"COM", '1',  Answer::Fixed, "COMX8888"},
    {"COM", 'X',  Answer::Fixed, "COM1"},
    {"COM", '2',  Answer::Fixed, "COMx8888"},
    {"COM", 'x',  Answer::Fixed, "COM2"},
    {"DME", '1',  Answer::Fixed, "DMES888"},
    {"DME", '2',  Answer::Fixed, "DMED8888"},
    {"NAV", 'X',  Answer::Fixed, "NAVX8888"},
    {"NAV", '1',  Answer::Fixed, "NAVON"},
    {"NAV", 'x',  Answer::Fixed, "NAVx8888"},
    {"NAV", '2',  Answer::Fixed, "NAVOn"},
    {"TRN", 'x',  Answer::Fixed, "TRNX8888"},
    {"TRN", 'I',  Answer::Fixed, "TRNI"},
    {"TRN", 'O',  Answer::Fixed, "TRNO"},
    {"TRN", 'S',  Answer::Fixed, "TRNS"},
    {"APL", '\0', Answer::Echo,  nullptr},
};
// clang-format on

bool RowMatches(const PatternRow& row, const PanelRecord& record) {
    return std::strncmp(record.text, row.group, 3) == 0 &&
           (row.fourth == '\0' || record.text[3] == row.fourth);
}

} // namespace

void AnswerTestPattern(PanelRecord& record) {
    for (const PatternRow& row : kPatterns) {
        if (!RowMatches(row, record))
            continue;
        if (row.answer == Answer::Fixed)
            RecordSet(record, row.reply);
        else if (row.answer == Answer::None)
            RecordClear(record);
        return; // Echo: the record stays as it came
    }
    RecordClear(record);
}
