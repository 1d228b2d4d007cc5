// KSV2_CDU_KeyCmd: the CDU by its key maps alone, without any simulator link. The radio and
// autopilot groups are accepted without effect, and no key turns the display.
#include "cdu_variant.h"

namespace {

constexpr CduVariant MakeVariant() {
    CduVariant v;
    v.usesSimLink = false; // every handler stays null: the groups are accepted without effect
    return v;
}

} // namespace

const CduVariant kCduVariant = MakeVariant();
