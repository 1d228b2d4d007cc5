// LinkContext: what the link threads share with the hub's user-interface thread.
//
// Kestov2 has one context: the two record queues, the open panel port, the link flags, the
// bound FP_CMD entry point, the poll interval, CmdReply, the panel's type and version and
// the four thread handles. The X-Plane hub has one context per panel record, and all of
// them share one LinkChannel: the two queues and the stop flag (only one of its links runs
// at a time). Flags written by the user-interface thread and polled by the link threads are
// atomics; each queue and CmdReply have a lock of their own, and no thread ever holds two
// of them.
#pragma once

#include "module_abi.h"
#include "panel_record.h"
#include "record_queue.h"
#include "serial.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

// Where the link threads report to the hub's window. Every call must return at once (post,
// never send): the user-interface thread may be waiting for the link threads meanwhile.
class LinkObserver {
  public:
    virtual ~LinkObserver() = default;
    // A record from the panel (or a poll, when shown) for the Rx monitor.
    virtual void ShowRxRecord(const PanelRecord& record, std::int32_t repeatCount) = 0;
    // A module reply for the Tx monitor.
    virtual void ShowTxRecord(const PanelRecord& record) = 0;
    // The module answered "CMDEXIT": ask the main window to close.
    virtual void RequestClose() = 0;
};

// Ring sizes of the two hubs.
constexpr std::size_t kHubRxSlots = 1024;
constexpr std::size_t kHubTxSlots = 128;
constexpr std::size_t kXplmRxSlots = 64;
constexpr std::size_t kXplmTxSlots = 32;

// The link's step: every thread handles at most one record per step.
constexpr std::uint32_t kLinkStepMs = 10;

constexpr std::size_t kCmdReplySize = 16;
constexpr std::size_t kPanelTextSize = 16; // PanelType, PanelVersion

// The two record queues and the stop flag of the link threads.
struct LinkChannel {
    LinkChannel(std::size_t rxSlots, std::size_t txSlots)
        : rxQueue(rxSlots, true), txQueue(txSlots, false) {}
    LinkChannel(const LinkChannel&) = delete;
    LinkChannel& operator=(const LinkChannel&) = delete;

    RecordQueue rxQueue; // panel (and the poll) to hub
    RecordQueue txQueue; // hub to panel
    std::atomic<bool> stopLinks{false};
};

struct LinkContext {
    // A context with a channel of its own (Kestov2).
    LinkContext(std::size_t rxSlots, std::size_t txSlots)
        : ownChannel_(new LinkChannel(rxSlots, txSlots)), rxQueue(ownChannel_->rxQueue),
          txQueue(ownChannel_->txQueue), stopLinks(ownChannel_->stopLinks) {}
    // A context on a channel that outlives it and that other contexts may share.
    explicit LinkContext(LinkChannel& shared)
        : rxQueue(shared.rxQueue), txQueue(shared.txQueue), stopLinks(shared.stopLinks) {}
    LinkContext(const LinkContext&) = delete;
    LinkContext& operator=(const LinkContext&) = delete;

  private:
    std::unique_ptr<LinkChannel> ownChannel_; // made before the references below

  public:
    RecordQueue& rxQueue; // panel (and the poll) to hub
    RecordQueue& txQueue; // hub to panel
    std::atomic<bool>& stopLinks;
    CSerial panelPort; // used only by ReaderThread and WriterThread while the link runs

    std::atomic<bool> moduleLoaded{false};
    std::atomic<bool> testDisplay{false};
    std::atomic<bool> showDspTraffic{false};
    std::atomic<FpCmdEntry> fpCmd{nullptr};
    std::atomic<std::int32_t> pollInterval{0}; // ms; negative: no polling
    std::atomic<std::int32_t> repeatCount{0};

    std::mutex cmdReplyLock;
    char cmdReply[kCmdReplySize] = {};

    char panelType[kPanelTextSize] = {};
    char panelVersion[kPanelTextSize] = {};

    std::atomic<LinkObserver*> observer{nullptr};
    std::thread threads[4]; // reader, writer, dispatcher, poll
};

// One QueueOp on the receive or send queue.
inline bool RxQueueOp(LinkContext& link, int op, PanelRecord* record) {
    return link.rxQueue.Operate(op, record);
}
inline bool TxQueueOp(LinkContext& link, int op, PanelRecord* record) {
    return link.txQueue.Operate(op, record);
}

// Puts text on TxQueue as a fresh zero-filled record; false (dropped) when the queue is full.
bool QueueForPanel(LinkContext& link, const char* text);
