// KSV2_CDU_PMDG_B744_FSUIPC: the radio handlers; an autopilot message only turns the
// display to the attitude page (the add-on's autopilot is not switched through FSUIPC), so
// the display never shows the autopilot lamps.
#include "cdu_fsuipc_variant.h"
#include "cdu_state.h"

namespace {

// Any "APL" message, whatever follows the group.
void SelectAttitudePage(char* tail) {
    DisplaySource = kDisplayAttitudePage;
    tail[0] = '\0';
}

constexpr CduVariant MakeVariant() {
    CduVariant v = FsuipcCduVariant();
    v.apl = SelectAttitudePage;
    return v;
}

} // namespace

const CduVariant kCduVariant = MakeVariant();
