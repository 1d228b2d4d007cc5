// The four link threads and their start and stop.
//
// ReaderThread assembles 8-byte frames from the port into records on RxQueue,
// WriterThread sends TxQueue's records as frames, DispatcherThread hands every received
// record to the bound FP_CMD and queues its reply, PollThread queues the display poll
// "DSPALL" every PollInterval. Each works in 10 ms steps until StopLinks is set.
#pragma once

#include "link_context.h"

// Thread bodies; each returns when it sees StopLinks set at the top of a step.
void ReaderThread(LinkContext* link) noexcept;
void WriterThread(LinkContext* link) noexcept;
void DispatcherThread(LinkContext* link) noexcept;
void PollThread(LinkContext* link) noexcept;

// Starts the four threads in the order reader, writer, dispatcher, poll, pausing 10 ms
// after each. The port must be open.
void StartLinkThreads(LinkContext& link);

// Sets StopLinks and waits until all four threads have ended. Only after this may the
// caller close the port, call close_FP_CMD, free a module or clear StopLinks. Threads that
// were never started are skipped.
void StopLinkThreads(LinkContext& link);

// Waits until the threads of link have ended, once StopLinks is set; threads that were
// never started or were joined already are skipped.
void JoinLinkThreads(LinkContext& link);

// Pauses up to ms milliseconds in link steps, returning early once StopLinks is set.
// 0 only yields the processor.
void PauseUnlessStopped(LinkContext& link, std::uint32_t ms);
