// The DME texts of the radio stack's displays (see com_dme_text.h).
#include "com_dme_text.h"

namespace radio_stack {

char DmeSelectionOf(std::uint16_t selectorValue) {
    switch (selectorValue & 0xFF) {
    case 1:
        return '1';
    case 2:
        return '2';
    default:
        return '0';
    }
}

} // namespace radio_stack
