// KSV2_CDU_KeyCmd: the CDU by its key maps alone, without any simulator link. The radio and
// autopilot groups are accepted without effect, and no key turns the display.
#include "cdu_variant.h"

const CduVariant kCduVariant = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false, false,
};
