// The link threads: reader, writer, dispatcher and poll, each in 10 ms steps.
#include "link_threads.h"

#include "clock.h"
#include "link_words.h"

#include <cstring>

namespace {

bool Stopping(LinkContext* link) {
    return link->stopLinks.load();
}

// Queues one received record, overtaking the polls at the head of RxQueue. While the
// queue is full of the panel's records the reader waits a step and tries again; a stop
// drops the record.
void QueueReceivedRecord(LinkContext* link, PanelRecord& record) {
    while (!RxQueueOp(*link, QueuePushDropDisplay, &record)) {
        if (Stopping(link))
            return;
        PauseMs(kLinkStepMs);
    }
}

// Sends the 8 bytes of one frame, waiting a step after a partial or failed write and
// going on from the first unsent byte. A stop drops the rest of the frame.
void SendFrame(LinkContext* link, const unsigned char frame[kRecordFrameSize]) {
    std::uint32_t sent = 0;
    while (sent < kRecordFrameSize) {
        std::uint32_t written = 0;
        std::int32_t rc = link->panelPort.Write(frame + sent, kRecordFrameSize - sent, &written);
        if (rc == kSerialOk)
            sent += written;
        if (sent >= kRecordFrameSize || Stopping(link))
            return;
        PauseMs(kLinkStepMs);
    }
}

// Keeps RepeatCount and feeds the Rx monitor for one record that is not a "CMD" answer.
void NoteReceivedRecord(LinkContext* link, const PanelRecord& record, PanelRecord& previous) {
    if (std::memcmp(record.text, previous.text, sizeof record.text) == 0)
        link->repeatCount.fetch_add(1);
    else
        link->repeatCount.store(0);
    previous = record;
    if (!link->testDisplay.load())
        return;
    if (RecordHasGroup(record, kGroupDisplay) && !link->showDspTraffic.load())
        return;
    if (LinkObserver* observer = link->observer.load())
        observer->ShowRxRecord(record, link->repeatCount.load());
}

void StoreCmdReply(LinkContext* link, const PanelRecord& record) {
    std::lock_guard<std::mutex> guard(link->cmdReplyLock);
    std::memset(link->cmdReply, 0, sizeof link->cmdReply);
    std::memcpy(link->cmdReply, record.text, sizeof record.text);
}

// Queues a module reply for the panel, waiting in steps while TxQueue is full; a stop ends
// the wait and drops the reply. True when queued.
bool QueueReply(LinkContext* link, PanelRecord& reply) {
    while (!TxQueueOp(*link, QueuePush, &reply)) {
        if (Stopping(link))
            return false;
        PauseMs(kLinkStepMs);
    }
    return true;
}

void DispatchOneRecord(LinkContext* link, PanelRecord& record, PanelRecord& previous) {
    if (RecordHasGroup(record, kGroupCommand))
        StoreCmdReply(link, record);
    else
        NoteReceivedRecord(link, record, previous);

    FpCmdEntry fpCmd = link->fpCmd.load();
    if (fpCmd == nullptr || !link->moduleLoaded.load())
        return;
    fpCmd(&record);
    record.text[kRecordTextMax] = '\0'; // a reply is at most 8 characters
    if (RecordIsEmpty(record))
        return;
    if (RecordEquals(record, kCmdExit)) {
        // The simulator has gone: the hub closes, and the panel still gets the reply.
        if (LinkObserver* observer = link->observer.load())
            observer->RequestClose();
    }
    if (!QueueReply(link, record))
        return;
    if (link->testDisplay.load() && !RecordHasGroup(record, kGroupDisplay))
        if (LinkObserver* observer = link->observer.load())
            observer->ShowTxRecord(record);
}

} // namespace

bool QueueForPanel(LinkContext& link, const char* text) {
    PanelRecord record;
    RecordSet(record, text);
    return TxQueueOp(link, QueuePush, &record);
}

void ReaderThread(LinkContext* link) noexcept {
    unsigned char frame[kRecordFrameSize] = {};
    std::uint32_t collected = 0;
    while (!Stopping(link)) {
        PauseMs(kLinkStepMs);
        std::uint32_t got = 0;
        std::int32_t rc =
            link->panelPort.Read(frame + collected, kRecordFrameSize - collected, &got);
        if (rc != kSerialOk || got == 0)
            continue;
        collected += got;
        if (collected < kRecordFrameSize)
            continue;
        PanelRecord record;
        RecordFromFrame(frame, record);
        QueueReceivedRecord(link, record);
        collected = 0;
    }
}

void WriterThread(LinkContext* link) noexcept {
    while (!Stopping(link)) {
        PauseMs(kLinkStepMs);
        PanelRecord record;
        RecordClear(record);
        if (!TxQueueOp(*link, QueuePop, &record))
            continue;
        if (RecordIsEmpty(record))
            continue;
        unsigned char frame[kRecordFrameSize];
        RecordToFrame(record, frame);
        SendFrame(link, frame);
    }
}

void DispatcherThread(LinkContext* link) noexcept {
    PanelRecord previous;
    RecordClear(previous);
    while (!Stopping(link)) {
        PauseMs(kLinkStepMs);
        PanelRecord record;
        RecordClear(record);
        if (!RxQueueOp(*link, QueuePop, &record))
            continue;
        DispatchOneRecord(link, record, previous);
    }
}

void PollThread(LinkContext* link) noexcept {
    while (!Stopping(link)) {
        bool polled = false;
        if (link->fpCmd.load() != nullptr && link->moduleLoaded.load()) {
            PanelRecord poll;
            RecordSet(poll, kDisplayPoll);
            RxQueueOp(*link, QueuePush, &poll); // a full queue drops the poll
            polled = true;
        }
        std::int32_t interval = link->pollInterval.load();
        if (interval < 0)
            return; // no polling on this connection any more
        // With no module there is nothing to poll: an interval of 0 (no profile read yet)
        // waits one step instead of spinning.
        if (interval == 0 && !polled)
            interval = kLinkStepMs;
        PauseUnlessStopped(*link, static_cast<std::uint32_t>(interval));
    }
}

void PauseUnlessStopped(LinkContext& link, std::uint32_t ms) {
    if (ms == 0) {
        PauseMs(0);
        return;
    }
    while (ms > 0 && !link.stopLinks.load()) {
        std::uint32_t step = ms < kLinkStepMs ? ms : kLinkStepMs;
        PauseMs(step);
        ms -= step;
    }
}

void StartLinkThreads(LinkContext& link) {
    void (*bodies[4])(LinkContext*) noexcept = {ReaderThread, WriterThread, DispatcherThread,
                                                PollThread};
    for (int i = 0; i < 4; ++i) {
        link.threads[i] = std::thread(bodies[i], &link);
        PauseMs(kLinkStepMs);
    }
}

void StopLinkThreads(LinkContext& link) {
    link.stopLinks.store(true);
    JoinLinkThreads(link);
}

void JoinLinkThreads(LinkContext& link) {
    for (std::thread& t : link.threads)
        if (t.joinable())
            t.join();
}
