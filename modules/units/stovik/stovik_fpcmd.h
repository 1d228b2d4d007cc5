// The Stovik module's dispatch and message handler (the work behind FP_CMD and
// Proc_FP_CMD).
#pragma once

#include "panel_record.h"

#include <cstdint>

// Course and heading-bug offsets, each written with 2 bytes.
constexpr std::uint16_t kVor1CourseOffset = 0x0C4E;
constexpr std::uint16_t kVor2CourseOffset = 0x0C5E;
constexpr std::uint16_t kAdfCardOffset = 0x0C6C;
constexpr std::uint16_t kHeadingBugOffset = 0x07CC;

// FP_CMD: while not ready the record is emptied. A display poll ("DSP...") looks for the
// simulator's main window again and answers "CMDEXIT" once it is gone, else nothing; any
// other record goes to HandleStovikMessage and is then emptied.
void DispatchStovikRecord(PanelRecord& record);

// Proc_FP_CMD: one message of the unit (a whole fixed word, or a knob name with a turn
// character) turned into simulator controls or a course write; anything else does nothing.
// No reply.
void HandleStovikMessage(const PanelRecord& record);

// One simulator control through 0x3110 (parameter 0), processed at once without a pause;
// fast sends it four times in a row.
void SendStovikControl(std::uint32_t control, bool fast);

// A shadow after a turn: ch '+' / '-' one step, '*' / '/' delta steps, up for '+' and '*'
// when reversed is set and down when not (the other way for '-' and '/'); any other ch
// leaves it. Then wrapped once into 1..360.
std::int16_t TurnShadow(std::int16_t shadow, char ch, bool reversed, std::int16_t delta);

// The heading-bug value written to 0x07CC for a bug at degrees: degrees * 65535 / 360,
// truncated toward zero.
std::uint16_t HeadingBugValue(std::int16_t degrees);
