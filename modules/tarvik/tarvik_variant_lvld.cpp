// KSV2_Tarvk_LVLD763_FSUIPC's handlers, page display and add-on link: the Level-D
// 767-300ER through its SDK library, the rest of the simulator through FSUIPC.
#include "radio_handlers.h"
#include "tarvik_ap_handlers.h"
#include "tarvik_lvld_ap_handlers.h"
#include "tarvik_lvld_display.h"
#include "tarvik_lvld_link.h"
#include "tarvik_lvld_radio.h"
#include "tarvik_lvld_state.h"
#include "tarvik_lvld_user_page.h"
#include "tarvik_variant.h"

namespace {

constexpr TarvikVariant MakeVariant() {
    TarvikVariant v;
    v.adf = HandleAdfCommand;
    v.com = HandleComCommand;
    v.dme = HandleDmeCommand;
    v.crs = HandleLvldCrsCommand;
    v.nav = HandleLvldNavCommand;
    v.trn = HandleTrnCommand;
    v.hdg = HandleLvldHdgCommand;
    v.spd = HandleLvldSpdCommand;
    v.alt = HandleLvldAltCommand;
    v.vvs = HandleLvldVvsCommand;
    v.bar = HandleBarCommand;
    v.apm = HandleLvldApmCommand;
    v.userKeys = HandleLvldUsrKeyCommand;
    v.userPage = HandleUsrEfisCommand;
    v.buildPageDisplay = BuildLvldPageDisplay;
    v.resetPageDisplay = ResetLvldPageDisplay;
    v.startAddOn = StartLvldAddOn;
    v.closeAddOn = CloseLvldAddOn;
    v.altitudeInHundreds = true; // the values page keeps the altitude in hundreds of feet
    return v;
}

} // namespace

const TarvikVariant kTarvikVariant = MakeVariant();
