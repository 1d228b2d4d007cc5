// KSV2_MCP_LVLD_763_FSUIPC's session with the add-on (ombrel_lvld_link.h).
#include "ombrel_lvld_link.h"

#include "lvld_link.h"
#include "ombrel_state.h"

bool StartOmbrelLvldAddOn() {
    return OpenLvldSession(kOmbrelCaption);
}

void CloseOmbrelLvldAddOn() {
    CloseLvldSession();
}
