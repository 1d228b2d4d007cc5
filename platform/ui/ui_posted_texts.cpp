// The pending-text table of UiPostedTexts (used by both backends).
#include "ui_posted_texts.h"

#include <cstring>

bool UiPostedTexts::Put(int controlId, const char* text) {
    std::lock_guard<std::mutex> guard(lock_);
    // Slots are taken in order and never given back, so the used ones come first: the
    // control's own slot, when it has one, comes before the first free slot.
    Slot* slot = nullptr;
    for (Slot& s : slots_) {
        if (!s.used || s.entry.controlId == controlId) {
            slot = &s;
            break;
        }
    }
    if (!slot)
        return false; // every slot belongs to another control: dropped
    slot->used = true;
    slot->entry.controlId = controlId;
    std::size_t n = 0;
    while (text && n < static_cast<std::size_t>(kUiPostedTextChars) && text[n])
        ++n;
    if (n)
        std::memcpy(slot->entry.text, text, n);
    slot->entry.text[n] = '\0';
    slot->pending = true;
    if (wakeOutstanding_)
        return false;
    wakeOutstanding_ = true;
    return true;
}

void UiPostedTexts::WakeFailed() {
    std::lock_guard<std::mutex> guard(lock_);
    wakeOutstanding_ = false;
}

int UiPostedTexts::Take(UiPostedText* out) {
    std::lock_guard<std::mutex> guard(lock_);
    int count = 0;
    for (Slot& s : slots_) {
        if (s.pending) {
            out[count++] = s.entry;
            s.pending = false;
        }
    }
    wakeOutstanding_ = false;
    return count;
}
