// The Drevan module's start-up, dispatch and close.
#include "drevan_frame.h"

#include "link_words.h"
#include "drevan_motion.h"
#include "drevan_settings.h"
#include "drevan_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_window.h"

#include <cstring>

bool StartDrevanModule(std::int32_t delayMs) {
    SleepTime = delayMs;
    ModuleReady = false;
    if (!ModuleIniStart(DrevanIni, kDrevanIniPath, kDrevanMainSection, kDrevanCaption))
        return false;
    ReadDrevanSettings(DrevanIni, Settings);
    if (!SimLinkStart(FindSimMainWindow(), SimLinkOpen, SimRequest, kDrevanCaption))
        return false;
    ModuleReady = true;
    return true;
}

void DispatchDrevanRecord(PanelRecord& record) {
    if (!ModuleReady) {
        // At least four digits; a delay that needs more than the record's 8 characters is
        // cut.
        ReplyFormat(record, "DLY%04d", static_cast<int>(SleepTime));
        return;
    }
    if (std::strncmp(record.text, kGroupDisplay, 3) == 0)
        AnswerDisplayPoll(record);
}

void CloseDrevanModule() {
    FsuipcError error = FsuipcOk;
    FsuipcClient::Close(&error);
}
