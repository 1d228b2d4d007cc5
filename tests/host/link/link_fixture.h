// Shared pieces of the link tests: a module bound through FP_CMD that logs what it gets
// and answers through a replaceable function, an observer that logs what the dialog would
// be shown, and a gate that lets one link thread take its steps one at a time.
#pragma once

#include "link_context.h"
#include "waits.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The bound test module. Reply functions run on the dispatcher thread.
namespace test_module {
void Reset(std::function<void(PanelRecord*)> reply = nullptr);
void FpCmd(PanelRecord* record);
std::vector<std::string> Seen();
// Waits until the module has seen a record with exactly this text; false after timeoutMs.
bool WaitForSeen(const std::string& text, int timeoutMs);
} // namespace test_module

class RecordingObserver : public LinkObserver {
  public:
    void ShowRxRecord(const PanelRecord& record, std::int32_t repeatCount) override;
    void ShowTxRecord(const PanelRecord& record) override;
    void RequestClose() override;

    std::vector<std::string> Rx(); // "TEXT/count"
    std::vector<std::string> Tx();
    int CloseRequests();
    // Waits until pred holds over the observer's state; false after timeoutMs.
    bool WaitFor(std::function<bool()> pred, int timeoutMs);

  private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::string> rx_, tx_;
    int closeRequests_ = 0;
};

// StepGate: the link steps of one thread, taken when the test says (the recorded clock of
// clock_fake.h). While the gate lives, every pause of that thread waits at the gate until
// Step lets it through once; the pauses of every other thread are real sleeps. Ending the
// gate (or Open) lets the thread run freely again.
class StepGate {
  public:
    explicit StepGate(std::thread::id gated);
    ~StepGate(); // opens the gate and gives the clock back
    StepGate(const StepGate&) = delete;
    StepGate& operator=(const StepGate&) = delete;

    // Waits until the thread waits at the gate; false after timeoutMs.
    bool WaitUntilParked(int timeoutMs = kEventTimeoutMs);
    // Lets the thread through one pause and waits until it is back at the gate, having
    // taken one step; false after timeoutMs.
    bool Step(int timeoutMs = kEventTimeoutMs);
    // Lets the thread run freely from here on.
    void Open();

  private:
    struct State;
    std::shared_ptr<State> state_; // shared with the clock's hook, which may outlive a call
};
