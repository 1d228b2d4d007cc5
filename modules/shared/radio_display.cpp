// The display poll's radio item (radio_display.h).
#include "radio_display.h"

void AnswerRadioDisplay(PanelRecord& record) {
    (void)record;
}
