// Shared pieces of the link tests: a module bound through FP_CMD that logs what it gets
// and answers through a replaceable function, an observer that logs what the dialog would
// be shown, and a wait helper.
#pragma once

#include "eventually.h"
#include "link_context.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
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
