// The Level-D modules' session and NAV frequency (lvld_link.h).
#include "lvld_link.h"

#include "lvld.h"
#include "ui.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char kAddOnMissing[] =
    "Fail to load aircraft dependent module.\nCheck Level-D 767-300ER installation";

constexpr int kCommandNav1Frequency = 30;
constexpr int kCommandNav2Frequency = 31;
// The add-on takes a NAV frequency as 1 followed by the four digits: 110.50 is 11050.
constexpr std::int32_t kFrequencyBase = 10000;

} // namespace

bool OpenLvldSession(const char* caption) {
    if (LVLDSession(1, kLvldSdkVersion) != kLvldSessionReady) {
        UiMessageBox(nullptr, kAddOnMissing, caption, UiIcon::Stop);
        return false;
    }
    return true;
}

void CloseLvldSession() {
    LVLDSession(0, kLvldSdkVersion);
}

void TellLvldNavFrequency(const MessageTail& message) {
    const char form = message.c[0];
    const bool select = std::strncmp(message.c, "SEL", 3) == 0;
    if (select || (form != 'x' && form != 's' && form != 'X' && form != 'S'))
        return;
    const int command = form == 'x' || form == 's' ? kCommandNav1Frequency : kCommandNav2Frequency;
    SendLVLDCommand(command, kFrequencyBase + PanelNumber(message.c + 1, 4));
}
