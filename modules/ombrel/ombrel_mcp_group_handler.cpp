// HandleMcpGroupMessage (ombrel_mcp_groups.h): one message through its group's table.
//
// The tail is read as a fixed text of five characters (ReadMessageTail), so a short
// message reads zeros behind its end and nothing behind the record. The module's first
// read of the group runs before anything else; then a value knob's digits, else the first
// token that fits, decides the message.
#include "ombrel_actions.h"
#include "ombrel_mcp_groups.h"
#include "reply_text.h"

namespace {

// The module's fallback for control; null when it has none.
const McpFallback* FindFallback(const McpFallbacks& fallbacks, McpControl control) {
    for (std::size_t i = 0; i < fallbacks.count; ++i)
        if (fallbacks.list[i].control == control)
            return &fallbacks.list[i];
    return nullptr;
}

bool TakesWithoutSlot(const McpFallback* fallback) {
    return fallback != nullptr && fallback->take == McpTake::WithoutSlot;
}

void Act(const McpFallback* fallback, const McpMessage& message) {
    if (fallback != nullptr && fallback->act != nullptr)
        fallback->act(message);
}

// True when text begins with token ('?' any character but the end); with wholeText, when
// nothing follows it either. A token has at most five characters, so text[5] (the tail's
// terminating zero) is the furthest character read.
bool TokenFits(const char* token, const char* text, bool wholeText) {
    std::size_t i = 0;
    for (; token[i] != '\0'; ++i) {
        if (token[i] == '?' ? text[i] == '\0' : text[i] != token[i])
            return false;
    }
    return !wholeText || text[i] == '\0';
}

// Plays entry's slot, or for a fast step with that slot empty its single-step slot ten
// times; true when something was played.
bool PlaySlots(const McpGroupEntry& entry) {
    if (entry.slot == 0)
        return false;
    return PlayKeyMapSlot(entry.slot) ||
           (entry.repeatSlot != 0 && PlayKeyMapSlotRepeat(entry.repeatSlot));
}

// Sets window's cache to its unsent value, so that the next poll shows the value again.
void MarkWindowUnsent(McpWindow window) {
    switch (window) {
    case kSpeedWindow:
        McpCaches.speed = kSpeedUnsent;
        break;
    case kHeadingWindow:
        McpCaches.heading = kHeadingUnsent;
        break;
    case kAltitudeWindow:
        McpCaches.altitude = kAltitudeUnsent;
        break;
    }
}

// A played "SEL+" slot hands the window to the simulator's own knob, a played "SEL-" slot
// takes it back; an empty slot instead makes the knob ignore its value messages ("SEL+") or
// take them again ("SEL-").
void SelectKnob(KnobSelect select, McpWindow window, bool played) {
    if (played) {
        WindowSuppressed[window] = select == KnobSelect::On;
        if (select == KnobSelect::Off)
            MarkWindowUnsent(window);
    } else {
        KnobSelected[window] = select == KnobSelect::On;
    }
}

// A value knob's message: text begins with its digits.
void TakeValue(const McpValueKnob& knob, const McpFallbacks& fallbacks, const McpMessage& message) {
    WindowResendMark[knob.window] = true;
    const McpFallback* fallback = FindFallback(fallbacks, knob.control);
    if (TakesWithoutSlot(fallback)) {
        Act(fallback, message);
        return;
    }
    if (KnobSelected[knob.window])
        return;
    for (const McpGroupEntry& step : knob.steps) {
        if (TokenFits(step.token, message.text + 3, false)) {
            if (!PlaySlots(step))
                Act(fallback, message);
            return;
        }
    }
}

void TakeEntry(const McpGroup& group, const McpGroupEntry& entry, const McpFallback* fallback,
               const McpMessage& message) {
    if (TakesWithoutSlot(fallback)) {
        Act(fallback, message);
        return;
    }
    const bool played = PlaySlots(entry);
    if (entry.select != KnobSelect::None && group.valueKnob != nullptr)
        SelectKnob(entry.select, group.valueKnob->window, played);
    if (!played)
        Act(fallback, message);
}

} // namespace

void HandleMcpGroupMessage(const McpGroup& group, const McpFallbacks& fallbacks, char* tail) {
    const MessageTail t = ReadMessageTail(tail);
    McpMessage message{t.c, 0, fallbacks.first != nullptr ? fallbacks.first() : 0};
    const McpValueKnob* knob = group.valueKnob;
    if (knob != nullptr && t.c[0] >= '0' && t.c[0] <= knob->highestFirstDigit) {
        TakeValue(*knob, fallbacks, message);
    } else {
        for (std::size_t i = 0; i < group.count; ++i) {
            const McpGroupEntry& entry = group.entries[i];
            const McpFallback* fallback = FindFallback(fallbacks, entry.control);
            const bool wholeText = fallback != nullptr && fallback->take == McpTake::WholeText;
            if (TokenFits(entry.token, t.c, wholeText)) {
                message.step = entry.step;
                TakeEntry(group, entry, fallback, message);
                break;
            }
        }
    }
    tail[0] = '\0';
}
