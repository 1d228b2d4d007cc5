// The Drevan display poll: axis positions from the aircraft's pitch, bank and heading.
//
// Each poll serves one axis in turn (X pitch, Y bank, Z heading, then X again) and moves
// the turn on before it reads, so an axis whose read fails waits for its next turn. A
// position goes to the panel only when its value changed since that axis last read one:
// "POSX", "POSY" or "POSZ" with at least four digits (zero-padded, behind a minus sign when
// negative), cut to the record's 8 characters.
#pragma once

#include "panel_record.h"

#include <cstdint>

// FSUIPC offsets of the attitude, each a signed 32-bit value: 360 degrees span 2^32.
constexpr std::uint16_t kPitchOffset = 0x0578;
constexpr std::uint16_t kBankOffset = 0x057C;
constexpr std::uint16_t kHeadingOffset = 0x0580;

// Pitch and bank positions outside 51..1549 are not sent.
constexpr std::int64_t kLowestSentPosition = 51;
constexpr std::int64_t kHighestSentPosition = 1549;
// The heading axis turns round: one wrap step by this span brings -1600..3199 into 0..1599.
constexpr std::int64_t kHeadingSpan = 1600;

// The axis value of the FSUIPC value v: v * 360 / (2^32 / gain) in double precision,
// truncated toward zero; NaN gives 0, values beyond the 32-bit range saturate.
std::int32_t AxisValue(std::int32_t simValue, float gain);

// A heading position after the one wrap step: 1600 or more lowered by 1600, a negative one
// raised by 1600; anything further out stays outside 0..1599.
std::int64_t WrapHeadingPosition(std::int64_t position);

// Answers the hub's display poll in record: a position message, or empty.
void AnswerDisplayPoll(PanelRecord& record);
