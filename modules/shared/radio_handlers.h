// The radio handlers: the Tarvik unit's radio messages "COM", "NAV", "ADF", "DME", "CRS" and
// "TRN" tune the simulator's radios through FSUIPC and choose which radio the display poll
// follows (DisplaySource). Radio messages have no key-map slots: they always act directly.
//
// Each handler takes the message tail: the record's characters after the three-letter
// group (at most five, zero-terminated, writable inside the caller's record); tail[0] is the
// record's fourth character. Digits count by their low four bits; characters missing from a
// short tail count as 0 and nothing behind its terminating zero is read. Each handler ends by
// setting tail[0] to zero; none answers the panel. Every value goes through the module's
// SimRequest, one write or read per exchange; a failed exchange is not reported and the
// caches are set all the same.
#pragma once

void HandleComCommand(char* tail);
void HandleNavCommand(char* tail);
void HandleAdfCommand(char* tail);
void HandleDmeCommand(char* tail);
void HandleCrsCommand(char* tail);
void HandleTrnCommand(char* tail);

// The course step of HandleCrsCommand without its pause: for a tail of three digits (the
// first '0'..'3') while DisplaySource follows DME1 or DME2, writes the course to NAV1's or
// NAV2's course; true when it did.
bool WriteNavCourse(const char* tail);

// The pause after a course is written.
constexpr unsigned kCoursePauseMs = 100;
