// KSV2_MCP_LVLD_763_FSUIPC's session with the add-on (ombrel_lvld_link.h).
#include "ombrel_lvld_link.h"

#include "lvld.h"
#include "ombrel_state.h"
#include "ui.h"

namespace {

constexpr char kAddOnMissing[] =
    "Fail to load aircraft dependent module.\nCheck Level-D 767-300ER installation";

} // namespace

bool StartOmbrelLvldAddOn() {
    if (LVLDSession(1, kLvldSdkVersion) != kLvldSessionReady) {
        UiMessageBox(nullptr, kAddOnMissing, kOmbrelCaption, UiIcon::Stop);
        return false;
    }
    return true;
}

void CloseOmbrelLvldAddOn() {
    LVLDSession(0, kLvldSdkVersion);
}
