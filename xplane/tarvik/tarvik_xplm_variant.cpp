// KSV2_Tarvk_XPLM's part of the Tarvik family (tarvik_variant.h): the handlers write
// datarefs, the poll reads them, the simulator link is the main-thread gate, and the user
// page has no view control. The table is filled field by field.
#include "tarvik_user_page.h"
#include "tarvik_variant.h"
#include "tarvik_xplm_handlers.h"
#include "tarvik_xplm_link.h"
#include "tarvik_xplm_page_display.h"

void IgnoreUsrMessage(char* tail, PanelRecord& record) {
    (void)tail;
    (void)record;
}

namespace {

constexpr TarvikVariant MakeVariant() {
    TarvikVariant v;
    v.adf = HandleXplmAdfCommand;
    v.com = HandleXplmComCommand;
    v.dme = HandleXplmDmeCommand;
    v.crs = HandleXplmCrsCommand;
    v.nav = HandleXplmNavCommand;
    v.trn = HandleXplmTrnCommand;
    v.hdg = HandleXplmHdgCommand;
    v.spd = HandleXplmSpdCommand;
    v.alt = HandleXplmAltCommand;
    v.vvs = HandleXplmVvsCommand;
    v.bar = HandleXplmBarCommand;
    v.apm = HandleXplmApmCommand;
    v.userKeys = HandleUsrKeySlotsOnly;
    v.userPage = IgnoreUsrMessage;
    v.buildPageDisplay = BuildXplmPageDisplay;
    v.startSimLink = StartXplmSimLink;
    v.closeSimLink = CloseXplmSimLink;
    v.readSimVersion = SkipSimVersionRead;
    v.gearFlapFallback = SkipGearFlapFallback;
    v.answerPoll = BuildXplmPageDisplay;
    v.slotPlayAllowed = SimulatorInFront;
    return v;
}

} // namespace

const TarvikVariant kTarvikVariant = MakeVariant();
