// RecordQueue: a fixed ring of PanelRecords guarded by one lock.
//
// A ring of N slots holds at most N - 1 records: it is empty when the write index is one
// past the read index, full when the two are equal. The slots are allocated once, when
// the queue is made; no operation allocates. Every operation takes the lock for its whole
// duration and never waits while holding it.
#pragma once

#include "panel_record.h"

#include <cstddef>
#include <memory>
#include <mutex>

enum QueueOp {
    QueuePush = 1,            // append one record; false when full
    QueuePushDropDisplay = 2, // discard the "DSP" records at the read end, then append
    QueuePop = 3,             // take the oldest record; false when empty
};

class RecordQueue {
  public:
    // slots: N; allowDropDisplay: whether QueuePushDropDisplay applies (the receive queue).
    RecordQueue(std::size_t slots, bool allowDropDisplay);

    // Performs one operation; true when it took place. Unknown codes, and
    // QueuePushDropDisplay on a queue that does not allow it, do nothing and give false.
    // A failed pop leaves *record unchanged.
    bool Operate(int op, PanelRecord* record);

    // Drops every queued record: the queue is empty afterwards.
    void Clear();

    std::size_t Slots() const { return slots_; }

  private:
    bool EmptyLocked() const { return write_ == Next(read_); }
    bool FullLocked() const { return write_ == read_; }
    std::size_t Next(std::size_t i) const { return (i + 1) % slots_; }
    bool PushLocked(const PanelRecord& record);

    std::mutex lock_;
    const std::size_t slots_;
    const bool allowDropDisplay_;
    std::unique_ptr<PanelRecord[]> ring_;
    std::size_t write_ = 0;
    std::size_t read_;
};
