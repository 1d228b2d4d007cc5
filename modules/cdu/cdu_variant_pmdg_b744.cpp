// KSV2_CDU_PMDG_B744_FSUIPC: the radio handlers; an autopilot message only turns the
// display to the attitude page (the add-on's autopilot is not switched through FSUIPC), so
// the display never shows the autopilot lamps.
#include "cdu_handlers.h"
#include "cdu_state.h"
#include "cdu_variant.h"

namespace {

// Any "APL" message, whatever follows the group.
void SelectAttitudePage(char* tail) {
    DisplaySource = kDisplayAttitudePage;
    tail[0] = '\0';
}

} // namespace

const CduVariant kCduVariant = {
    HandleCduAdfCommand,
    HandleCduComCommand,
    HandleCduDmeCommand,
    HandleCduNavCommand,
    HandleCduTrnCommand,
    SelectAttitudePage,
    true,
    true,
    false,
};
