// KSV2_CDU_DEFAULT_FSUIPC (and KSV2_CDU_PMDG_B744X_FSUIPC, the same module under a second
// name): the radio and autopilot handlers, the autopilot lamps on the display.
#include "cdu_handlers.h"
#include "cdu_variant.h"

const CduVariant kCduVariant = {
    HandleCduAdfCommand,
    HandleCduComCommand,
    HandleCduDmeCommand,
    HandleCduNavCommand,
    HandleCduTrnCommand,
    HandleCduAplCommand,
    true,
    true,
    true,
};
