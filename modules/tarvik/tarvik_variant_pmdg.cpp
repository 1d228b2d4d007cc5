// KSV2_Tarvk_PMDG_744_FSUIPC's handlers and page display: the default aircraft's handlers,
// the PMDG add-on's page display, the altitude kept in hundreds of feet.
#include "radio_handlers.h"
#include "tarvik_ap_handlers.h"
#include "tarvik_pmdg_page_display.h"
#include "tarvik_user_page.h"
#include "tarvik_variant.h"

const TarvikVariant kTarvikVariant = {
    HandleAdfCommand,
    HandleComCommand,
    HandleDmeCommand,
    HandleCrsCommand,
    HandleNavCommand,
    HandleTrnCommand,
    HandleHdgCommand,
    HandleSpdCommand,
    HandleAltCommand,
    HandleVvsCommand,
    HandleBarCommand,
    HandleApmCommand,
    HandleUsrKeyCommand,
    HandleUsrViewPage,
    BuildPmdgPageDisplay,
    nullptr,
    nullptr,
    nullptr,
    true,
};
