// KSV2_Tarvk_PMDG_744_FSUIPC's handlers and page display: the default aircraft's handlers,
// the PMDG add-on's page display, the altitude kept in hundreds of feet.
#include "radio_handlers.h"
#include "tarvik_ap_handlers.h"
#include "tarvik_pmdg_page_display.h"
#include "tarvik_user_page.h"
#include "tarvik_variant.h"

namespace {

constexpr TarvikVariant MakeVariant() {
    TarvikVariant v;
    v.adf = HandleAdfCommand;
    v.com = HandleComCommand;
    v.dme = HandleDmeCommand;
    v.crs = HandleCrsCommand;
    v.nav = HandleNavCommand;
    v.trn = HandleTrnCommand;
    v.hdg = HandleHdgCommand;
    v.spd = HandleSpdCommand;
    v.alt = HandleAltCommand;
    v.vvs = HandleVvsCommand;
    v.bar = HandleBarCommand;
    v.apm = HandleApmCommand;
    v.userKeys = HandleUsrKeyCommand;
    v.userPage = HandleUsrViewPage;
    v.buildPageDisplay = BuildPmdgPageDisplay;
    v.altitudeInHundreds = true;
    return v;
}

} // namespace

const TarvikVariant kTarvikVariant = MakeVariant();
