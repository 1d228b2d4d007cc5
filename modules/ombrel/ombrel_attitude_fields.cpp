// The live attitude text fields (ombrel_attitude_fields.h).
#include "ombrel_attitude_fields.h"

#include "ombrel_state.h"
#include "reply_text.h"
#include "sim_link.h"
#include "sim_state.h"

#include <cstdint>

namespace {

constexpr std::uint16_t kPitchOffset = 0x0578; // 4 bytes, signed, 2^32ths of a circle
constexpr std::uint16_t kBankOffset = 0x057C;

// An attitude angle in whole degrees, truncated toward zero: -180 to 179.
bool ReadAttitude(std::uint16_t offset, std::int32_t& degrees) {
    if (!SimRead(SimRequest, offset, 4))
        return false;
    degrees = TruncToInt32(SimRequestS32(SimRequest) * 360.0 / 4294967296.0);
    return true;
}

} // namespace

bool AnswerPitchField(PanelRecord& record) {
    std::int32_t pitch = 0;
    if (!ReadAttitude(kPitchOffset, pitch) || pitch == McpCaches.pitch)
        return false;
    McpCaches.pitch = pitch;
    if (pitch < 0)
        ReplyFormat(record, "DSP1+%02d+", static_cast<int>(-pitch));
    else if (pitch > 0)
        ReplyFormat(record, "DSP1-%02d-", static_cast<int>(pitch));
    else
        ReplyFormat(record, "DSP1*00*");
    return true;
}

bool AnswerBankField(PanelRecord& record) {
    std::int32_t bank = 0;
    if (!ReadAttitude(kBankOffset, bank) || bank == McpCaches.bank)
        return false;
    McpCaches.bank = bank;
    if (bank < 0)
        ReplyFormat(record, "DSP0>%02d>", static_cast<int>(-bank));
    else if (bank > 0)
        ReplyFormat(record, "DSP0<%02d<", static_cast<int>(bank));
    else
        ReplyFormat(record, "DSP0<00>");
    return true;
}
