// The Tarvik display poll (tarvik_display.h): first change wins.
#include "tarvik_display.h"

void AnswerDisplayPoll(PanelRecord& record) {
    (void)record;
}
