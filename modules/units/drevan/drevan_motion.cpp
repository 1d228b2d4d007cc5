// The Drevan display poll: one axis per poll, its position when its value changed.
#include "drevan_motion.h"

#include "drevan_state.h"
#include "reply_text.h"
#include "sim_link.h"

namespace {

constexpr double kFullTurnDegrees = 360.0;
constexpr double kFullTurnCounts = 4294967296.0; // 2^32

// Reads the signed 32-bit attitude value at offset; false when the exchange failed.
bool ReadAttitude(std::uint16_t offset, std::int32_t& value) {
    if (!SimRead(SimRequest, offset, 4))
        return false;
    value = SimRequestS32(SimRequest);
    return true;
}

// Pitch and bank: centre plus or minus the value, sent within 51..1549. The last value is
// updated whether or not the position is sent. Positions are worked out in 64 bits: with
// an extreme gain the value may reach the ends of the 32-bit range.
void AnswerTiltAxis(PanelRecord& record, std::uint16_t offset, float gain, std::int32_t& last,
                    std::int32_t centre, bool reversed, const char* format) {
    std::int32_t simValue = 0;
    if (!ReadAttitude(offset, simValue))
        return;
    const std::int32_t value = AxisValue(simValue, gain);
    if (value == last)
        return;
    last = value;
    const std::int64_t position =
        reversed ? std::int64_t{centre} - value : std::int64_t{centre} + value;
    if (position >= kLowestSentPosition && position <= kHighestSentPosition)
        ReplyFormat(record, format, static_cast<long long>(position));
}

// Heading: an unchanged heading counts towards moving the heading centre to it; a changed
// one is sent relative to the heading centre, wrapped once round the axis.
void AnswerHeadingAxis(PanelRecord& record) {
    std::int32_t simValue = 0;
    if (!ReadAttitude(kHeadingOffset, simValue))
        return;
    const std::int32_t heading = AxisValue(simValue, Settings.headingGain);
    if (heading == LastHeading) {
        ++NeutralCount;
        if (NeutralCount > Settings.headingNeutralCount) {
            NeutralCount = 0;
            HeadingReference = heading;
        }
        return;
    }
    NeutralCount = 0;
    LastHeading = heading;
    const std::int64_t centre = Settings.headingCentre;
    const std::int64_t position = Settings.headingReversed
                                      ? std::int64_t{HeadingReference} - heading + centre
                                      : centre - HeadingReference + heading;
    ReplyFormat(record, "POSZ%04lld", static_cast<long long>(WrapHeadingPosition(position)));
}

} // namespace

std::int32_t AxisValue(std::int32_t simValue, float gain) {
    const double countsPerTurn = kFullTurnCounts / static_cast<double>(gain);
    return TruncToInt32(static_cast<double>(simValue) * kFullTurnDegrees / countsPerTurn);
}

std::int64_t WrapHeadingPosition(std::int64_t position) {
    if (position >= kHeadingSpan)
        return position - kHeadingSpan;
    if (position < 0)
        return position + kHeadingSpan;
    return position;
}

void AnswerDisplayPoll(PanelRecord& record) {
    RecordClear(record);
    const int axis = AxisTurn;
    AxisTurn = (AxisTurn + 1) % kDrevanAxisCount;
    switch (axis) {
    case AxisPitch:
        AnswerTiltAxis(record, kPitchOffset, Settings.pitchGain, LastPitch, Settings.pitchCentre,
                       Settings.pitchReversed, "POSX%04lld");
        break;
    case AxisBank:
        AnswerTiltAxis(record, kBankOffset, Settings.bankGain, LastBank, Settings.bankCentre,
                       Settings.bankReversed, "POSY%04lld");
        break;
    default:
        AnswerHeadingAxis(record);
        break;
    }
}
