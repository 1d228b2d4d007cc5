// KSV2_Tarvk_DEFAULT_FSUIPC's handlers and page display: the simulator's default aircraft.
#include "radio_handlers.h"
#include "tarvik_ap_handlers.h"
#include "tarvik_display.h"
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
    BuildPageDisplay,
    nullptr,
    nullptr,
    nullptr,
    false,
};
