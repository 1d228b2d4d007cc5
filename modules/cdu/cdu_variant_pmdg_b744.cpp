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

constexpr CduVariant MakeVariant() {
    CduVariant v;
    v.adf = HandleCduAdfCommand;
    v.com = HandleCduComCommand;
    v.dme = HandleCduDmeCommand;
    v.nav = HandleCduNavCommand;
    v.trn = HandleCduTrnCommand;
    v.apl = SelectAttitudePage;
    v.usesSimLink = true;
    v.keySelectsAttitudePage = true;
    return v;
}

} // namespace

const CduVariant kCduVariant = MakeVariant();
