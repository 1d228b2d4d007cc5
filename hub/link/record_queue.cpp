// The ring operations of RecordQueue.
#include "record_queue.h"

#include "link_words.h"

RecordQueue::RecordQueue(std::size_t slots, bool allowDropDisplay)
    : slots_(slots < 2 ? 2 : slots), allowDropDisplay_(allowDropDisplay),
      ring_(new PanelRecord[slots_]()), read_(slots_ - 1) {}

bool RecordQueue::PushLocked(const PanelRecord& record) {
    if (FullLocked())
        return false;
    ring_[write_] = record;
    write_ = Next(write_);
    return true;
}

bool RecordQueue::Operate(int op, PanelRecord* record) {
    if (record == nullptr)
        return false;
    std::lock_guard<std::mutex> guard(lock_);
    switch (op) {
    case QueuePush:
        return PushLocked(*record);
    case QueuePushDropDisplay:
        if (!allowDropDisplay_)
            return false;
        // The panel's input overtakes the polls waiting at the head: they are made anew
        // every poll interval anyway. Only the leading run of "DSP" records goes.
        while (!EmptyLocked() && RecordHasGroup(ring_[Next(read_)], kGroupDisplay))
            read_ = Next(read_);
        return PushLocked(*record);
    case QueuePop: {
        std::size_t i = Next(read_);
        if (i == write_)
            return false;
        *record = ring_[i];
        read_ = i;
        return true;
    }
    default:
        return false;
    }
}

void RecordQueue::Clear() {
    std::lock_guard<std::mutex> guard(lock_);
    read_ = write_ == 0 ? slots_ - 1 : write_ - 1;
}
