// The live attitude text fields (ombrel_attitude_fields.h).
#include "ombrel_attitude_fields.h"

#include "ombrel_state.h"
#include "reply_text.h"
#include "sim_values.h"

#include <cstdint>

bool AnswerPitchField(PanelRecord& record) {
    std::int32_t pitch = 0;
    if (!ReadAttitudeDegrees(sim_offset::kPitch, pitch) || pitch == McpCaches.pitch)
        return false;
    McpCaches.pitch = pitch;
    // The sign only picks the marks, and the digits are the magnitude: a pitch of -5 is negated
    // and goes out as "DSP1+05+", while a pitch of 7 goes out as "DSP1-07-".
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
    if (!ReadAttitudeDegrees(sim_offset::kBank, bank) || bank == McpCaches.bank)
        return false;
    McpCaches.bank = bank;
    // As for pitch, the marks carry the sign and the digits the magnitude: a bank of -12 sends
    // "DSP0>12>", and a bank of 3 sends "DSP0<03<".
    if (bank < 0)
        ReplyFormat(record, "DSP0>%02d>", static_cast<int>(-bank));
    else if (bank > 0)
        ReplyFormat(record, "DSP0<%02d<", static_cast<int>(bank));
    else
        ReplyFormat(record, "DSP0<00>");
    return true;
}
