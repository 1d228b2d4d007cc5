// The test module and the recording observer.
#include "link_fixture.h"

#include "clock_fake.h"

#include <cstring>
#include <thread>

namespace {
// The test module's state is shared by the dispatcher thread and the test thread, and moduleLock
// guards it. moduleSaw is signalled after each record is noted.
std::mutex moduleLock;
std::condition_variable moduleSaw;
std::vector<std::string> moduleSeen;
std::function<void(PanelRecord*)> moduleReply;
} // namespace

namespace test_module {

void Reset(std::function<void(PanelRecord*)> reply) {
    std::lock_guard<std::mutex> guard(moduleLock);
    moduleSeen.clear();
    moduleReply = std::move(reply);
}

// Notes at most nine characters of the record, so an unterminated text still stops. The reply is
// copied under the lock but called outside it, so a reply that calls Seen would not block on
// moduleLock. With no reply, the record is cleared.
void FpCmd(PanelRecord* record) {
    std::function<void(PanelRecord*)> reply;
    {
        std::lock_guard<std::mutex> guard(moduleLock);
        moduleSeen.emplace_back(record->text, strnlen(record->text, 9));
        reply = moduleReply;
    }
    moduleSaw.notify_all();
    if (reply)
        reply(record);
    else
        RecordClear(*record);
}

std::vector<std::string> Seen() {
    std::lock_guard<std::mutex> guard(moduleLock);
    return moduleSeen;
}

// True as soon as text is among the seen records, including records seen before the call. False
// once timeoutMs passes without it.
bool WaitForSeen(const std::string& text, int timeoutMs) {
    std::unique_lock<std::mutex> guard(moduleLock);
    return moduleSaw.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] {
        for (const std::string& s : moduleSeen)
            if (s == text)
                return true;
        return false;
    });
}

} // namespace test_module

void RecordingObserver::ShowRxRecord(const PanelRecord& record, std::int32_t repeatCount) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The record and its repeat count are joined by a slash, for example "HDGUP/1".
        rx_.push_back(std::string(record.text) + "/" + std::to_string(repeatCount));
    }
    changed_.notify_all();
}

void RecordingObserver::ShowTxRecord(const PanelRecord& record) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        tx_.push_back(record.text);
    }
    changed_.notify_all();
}

void RecordingObserver::RequestClose() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        ++closeRequests_;
    }
    changed_.notify_all();
}

std::vector<std::string> RecordingObserver::Rx() {
    std::lock_guard<std::mutex> guard(lock_);
    return rx_;
}

std::vector<std::string> RecordingObserver::Tx() {
    std::lock_guard<std::mutex> guard(lock_);
    return tx_;
}

int RecordingObserver::CloseRequests() {
    std::lock_guard<std::mutex> guard(lock_);
    return closeRequests_;
}

// Hands pred to WaitUntil; changed_ is not waited on here.
bool RecordingObserver::WaitFor(std::function<bool()> pred, int timeoutMs) {
    return WaitUntil(pred, timeoutMs);
}

// Shared through a shared_ptr, so the pause hook's lambda keeps this state alive on its own.
struct StepGate::State {
    std::thread::id gated;
    std::mutex lock;
    std::condition_variable changed;
    // Only the gated thread is held; any other thread really sleeps for ms.
    long parked = 0; // times the thread has come to the gate
    int passes = 0;  // pauses it may still pass
    bool open = false;

    void Pause(std::uint32_t ms) {
        if (std::this_thread::get_id() != gated) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            return;
        }
        std::unique_lock<std::mutex> guard(lock);
        ++parked;
        changed.notify_all();
        // Once open, every pause passes; before that, each pause uses up one pass.
        changed.wait(guard, [&] { return open || passes > 0; });
        if (passes > 0)
            --passes;
    }
};

StepGate::StepGate(std::thread::id gated) : state_(std::make_shared<State>()) {
    state_->gated = gated;
    std::shared_ptr<State> state = state_;
    ClockSetPauseHook([state](std::uint32_t ms) { state->Pause(ms); });
}

// Opened before the hook is removed, so a thread parked at the gate is released.
StepGate::~StepGate() {
    Open();
    ClockSetPauseHook(nullptr);
}

bool StepGate::WaitUntilParked(int timeoutMs) {
    std::unique_lock<std::mutex> guard(state_->lock);
    return state_->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                    [&] { return state_->parked > 0; });
}

// Grants one pass and waits until the thread parks again. If parked was 3, the thread runs to its
// next pause and parked becomes 4, giving true. The result is false if it doesn't come back within
// timeoutMs.
bool StepGate::Step(int timeoutMs) {
    std::unique_lock<std::mutex> guard(state_->lock);
    const long before = state_->parked;
    ++state_->passes;
    state_->changed.notify_all();
    return state_->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                    [&] { return state_->parked > before; });
}

void StepGate::Open() {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->open = true;
    state_->changed.notify_all();
}
