// Control texts handed to a dialog by other threads, waiting for its user-interface thread.
//
// A small fixed table guarded by one mutex: each control that ever had a text posted keeps
// a slot, a new text overwrites the pending one (the latest wins), and nothing is allocated,
// so the link threads may post at full speed. One wake-up is outstanding at a time: the
// poster that finds none asks its backend to wake the user-interface thread; the thread
// clears it when it takes the texts.
#pragma once

#include <mutex>

constexpr int kUiPostedTextSlots = 16;
constexpr int kUiPostedTextChars = 31;

struct UiPostedText {
    int controlId;
    char text[kUiPostedTextChars + 1];
};

class UiPostedTexts {
  public:
    // Stores text (cut to 31 characters; null as empty) as controlId's pending text; dropped
    // when all slots belong to other controls. True when the caller must wake the
    // user-interface thread (no wake-up was outstanding).
    bool Put(int controlId, const char* text);
    // The wake-up asked for by Put could not be delivered: the next Put asks again.
    void WakeFailed();
    // Copies every pending text into out (room for kUiPostedTextSlots), marks them taken and
    // clears the outstanding wake-up; returns their count.
    int Take(UiPostedText* out);

  private:
    struct Slot {
        bool used = false;
        bool pending = false;
        UiPostedText entry{};
    };
    std::mutex lock_;
    Slot slots_[kUiPostedTextSlots];
    bool wakeOutstanding_ = false;
};
