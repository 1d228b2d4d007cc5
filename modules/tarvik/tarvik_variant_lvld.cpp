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

const TarvikVariant kTarvikVariant = {
    HandleAdfCommand,
    HandleComCommand,
    HandleDmeCommand,
    HandleLvldCrsCommand,
    HandleLvldNavCommand,
    HandleTrnCommand,
    HandleLvldHdgCommand,
    HandleLvldSpdCommand,
    HandleLvldAltCommand,
    HandleLvldVvsCommand,
    HandleBarCommand,
    HandleLvldApmCommand,
    HandleLvldUsrKeyCommand,
    HandleUsrEfisCommand,
    BuildLvldPageDisplay,
    ResetLvldPageDisplay,
    StartLvldAddOn,
    CloseLvldAddOn,
    true, // the values page keeps the altitude in hundreds of feet
};
