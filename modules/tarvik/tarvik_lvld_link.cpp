// The Level-D module's session with the add-on (tarvik_lvld_link.h).
#include "tarvik_lvld_link.h"

#include "clock.h"
#include "lvld_link.h"
#include "tarvik_state.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kSessionPauseMs = 100;

} // namespace

bool StartLvldAddOn() {
    if (!OpenLvldSession(kTarvikCaption))
        return false;
    PauseMs(kSessionPauseMs);
    return true;
}

void CloseLvldAddOn() {
    CloseLvldSession();
}
