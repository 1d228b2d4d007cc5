// The Level-D module's NAV and course messages: the shared radio handlers
// (radio_handlers.h), then the add-on is told the same.
#pragma once

// HandleNavCommand, then after a frequency message the add-on's NAV command: 30 for NAV1
// ('x' active, 's' standby), 31 for NAV2 ('X', 'S'), with 10000 + the four digits.
void HandleLvldNavCommand(char* tail);

// HandleCrsCommand, then after a course write (the course followed by DME1 or DME2) the
// add-on's course command 28 with the three digits.
void HandleLvldCrsCommand(char* tail);
