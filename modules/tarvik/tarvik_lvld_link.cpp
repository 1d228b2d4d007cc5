// The Level-D module's session with the add-on (tarvik_lvld_link.h).
#include "tarvik_lvld_link.h"

#include "clock.h"
#include "lvld.h"
#include "tarvik_state.h"
#include "ui.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kSessionPauseMs = 100;
constexpr char kAddOnMissing[] =
    "Fail to load aircraft dependent module.\nCheck Level-D 767-300ER installation";

} // namespace

bool StartLvldAddOn() {
    if (LVLDSession(1, kLvldSdkVersion) != kLvldSessionReady) {
        UiMessageBox(nullptr, kAddOnMissing, kTarvikCaption, UiIcon::Stop);
        return false;
    }
    PauseMs(kSessionPauseMs);
    return true;
}

void CloseLvldAddOn() {
    LVLDSession(0, kLvldSdkVersion);
}
