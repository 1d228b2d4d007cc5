// What each CDU deliverable does its own way.
//
// The CDU modules share their start-up, key matrix, dispatch and display poll. A deliverable
// differs in its simulator link (none for the key-command module), in the handlers of the
// radio and autopilot groups and in whether a key played outside CDU mode turns the display
// to the attitude page. The shared code reads them from kCduVariant, which each deliverable
// defines once (cdu_variant_*.cpp), filled field by field; a field it leaves out keeps its
// default (none, false).
#pragma once

using CduTailHandler = void (*)(char* tail);

struct CduVariant {
    // The groups' handlers, each taking the record's text after the group; null: the group
    // is accepted and emptied without any effect.
    CduTailHandler adf = nullptr, com = nullptr, dme = nullptr, nav = nullptr, trn = nullptr,
                   apl = nullptr;
    // False for a module without any simulator link: its start-up neither opens nor checks
    // FSUIPC and is ready whether or not the simulator runs, FP_CMD answers no poll (not
    // even "CMDEXIT") and the close does nothing; SimMainWindow is set at start-up only.
    bool usesSimLink = false;
    // A key played outside CDU mode at row 4 or 5, column 0 to 2, turns the display poll to
    // the attitude page.
    bool keySelectsAttitudePage = false;
    // The display poll reports the autopilot lamps while DisplaySource is 10.
    bool pollsAutopilotLamps = false;
};

extern const CduVariant kCduVariant;
