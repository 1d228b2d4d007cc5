// The port search over pseudo-terminals: every port's handshake starts clean, whatever the
// handshake on the port before it left behind.
#include "panel_search.h"

#include "clock_fake.h"
#include "link_threads.h"
#include "panel_emulator.h"
#include "scratch_dir.h"
#include "serial_fake.h"
#include "waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the search shows: the ports it tried, in order. Trying a port runs onTrying.
class SearchLog : public PanelSearchView {
  public:
    void ShowTryingPort(const char* portName) override {
        tried.push_back(portName);
        if (onTrying)
            onTrying(portName);
    }
    void ShowPanelAnswered(int, const char*, const char*) override {}
    void AddProfileName(const char*) override {}
    void ShowPanelAccepted() override {}

    std::vector<std::string> tried;
    std::function<void(const char*)> onTrying;
};

// The first port's handshake as a busy machine left it, made on purpose: the writer and the
// dispatcher of the link wait at their pauses until the search stops the link, and the
// panel's answer waits in RxQueue meanwhile. The CMDRST and CMDCON waits run out, and the
// stop lets each held thread take one more step: the writer sends CMDRST, so CMDCON stays
// queued, and the dispatcher puts the answer into CmdReply after the wait gave up. The
// search thread's pauses and every other thread's are real sleeps.
class FirstPortHold {
  public:
    FirstPortHold(LinkContext& link, PanelEmulator& panel, const char* lateAnswer)
        : state_(std::make_shared<State>(link, panel, lateAnswer)) {
        std::shared_ptr<State> state = state_;
        ClockSetPauseHook([state](std::uint32_t ms) { state->Pause(ms); });
    }
    ~FirstPortHold() {
        Release();
        ClockSetPauseHook(nullptr);
    }
    FirstPortHold(const FirstPortHold&) = delete;
    FirstPortHold& operator=(const FirstPortHold&) = delete;

    // No thread is held from here on (the next port's link runs freely).
    void Release() {
        std::lock_guard<std::mutex> guard(state_->lock);
        state_->holding = false;
        state_->changed.notify_all();
    }
    // True once the writer and the dispatcher were held with the answer in RxQueue.
    bool Arranged() {
        std::lock_guard<std::mutex> guard(state_->lock);
        return state_->arranged;
    }

  private:
    struct State {
        State(LinkContext& l, PanelEmulator& p, const char* answer)
            : link(l), panel(p), lateAnswer(answer), searchThread(std::this_thread::get_id()) {}

        LinkContext& link;
        PanelEmulator& panel;
        const char* lateAnswer;
        const std::thread::id searchThread;
        std::mutex lock;
        std::condition_variable changed;
        bool holding = true;
        bool arranged = false;
        std::thread::id writer, dispatcher;
        bool writerParked = false, dispatcherParked = false;

        void Pause(std::uint32_t ms) {
            if (std::this_thread::get_id() == searchThread)
                ArrangeOnce();
            else if (Hold())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        }

        // On a held thread: waits until the link is stopped and returns true.
        bool Hold() {
            std::unique_lock<std::mutex> guard(lock);
            const std::thread::id self = std::this_thread::get_id();
            if (!holding || (self != writer && self != dispatcher))
                return false;
            (self == writer ? writerParked : dispatcherParked) = true;
            changed.notify_all();
            // Nothing announces the stop: StopLinks is looked at every millisecond.
            while (holding && !link.stopLinks.load())
                changed.wait_for(guard, std::chrono::milliseconds(1));
            return true;
        }

        // On the search thread, at the pause after the fourth link thread started (the
        // search thread made them, so it may read their handles): names the writer and
        // the dispatcher, waits until both are held, then has the panel answer and waits
        // until the reader has put the answer into RxQueue. All before the handshake
        // queues its first command.
        void ArrangeOnce() {
            {
                std::unique_lock<std::mutex> guard(lock);
                if (!holding || arranged || !link.threads[3].joinable())
                    return;
                writer = link.threads[1].get_id();
                dispatcher = link.threads[2].get_id();
                if (!changed.wait_for(guard, std::chrono::milliseconds(kEventTimeoutMs),
                                      [&] { return writerParked && dispatcherParked; }))
                    return;
            }
            panel.Send(lateAnswer);
            // RecordQueue has no look without taking: take the record and put it back (the
            // held dispatcher cannot take it meanwhile).
            bool queued = WaitUntil([&] {
                PanelRecord record;
                if (!RxQueueOp(link, QueuePop, &record))
                    return false;
                RxQueueOp(link, QueuePush, &record);
                return std::strcmp(record.text, lateAnswer) == 0;
            });
            std::lock_guard<std::mutex> guard(lock);
            arranged = queued;
        }
    };

    std::shared_ptr<State> state_;
};

std::vector<std::string> FramesOf(PanelEmulator& panel) {
    std::vector<std::string> texts;
    for (const ReceivedFrame& f : panel.Frames())
        texts.push_back(f.record.text);
    return texts;
}

class PanelSearch : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.Path().empty()) << "cannot make a scratch folder";
        ASSERT_TRUE(dir_.WriteFile("Tarvk.ini", "[Tarvk]\nAircraft1=Cessna\n"));
    }
    void TearDown() override { SerialClearPortMap(); }

    ScratchDir dir_{"ksv2-search"}; // the working directory: the panel INI file is there
};

TEST_F(PanelSearch, EachPortsHandshakeStartsCleanOfWhatThePortBeforeLeft) {
    struct Case {
        const char* name;
        std::vector<int> entries; // the searches in turn
    } cases[] = {
        {"AUTO goes on from COM1 to COM2", {0}},
        {"a search of COM1, then one of COM2", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelEmuConfig silent;
        silent.silentOn = {"CMDRST", "CMDCON", "CMDFUN", "CMDVER"};
        PanelEmulator busy(silent), panel;
        ASSERT_TRUE(busy.Start());
        ASSERT_TRUE(panel.Start());
        SerialMapPort("COM1", busy.DevicePath().c_str());
        SerialMapPort("COM2", panel.DevicePath().c_str());

        LinkContext link{kHubRxSlots, kHubTxSlots};
        PanelSession session(link);
        SearchLog view;
        bool found = false;
        {
            FirstPortHold hold(link, busy, "CMDCON");
            view.onTrying = [&](const char* port) {
                if (std::strcmp(port, "COM2") == 0)
                    hold.Release();
            };
            for (int entry : c.entries)
                found = SearchPanelPorts(session, entry, view);
            EXPECT_TRUE(hold.Arranged()) << "the first port's handshake was not held";
        }

        EXPECT_EQ(view.tried, (std::vector<std::string>{"COM1", "COM2"}));
        EXPECT_TRUE(found);
        EXPECT_EQ(session.portEntry, 2);
        EXPECT_STREQ(link.panelType, "Tarvk");
        EXPECT_EQ(FramesOf(panel),
                  (std::vector<std::string>{"CMDRST", "CMDCON", "CMDFUN", "CMDVER"}))
            << "nothing of COM1's handshake reached COM2";
        StopLinkThreads(link);
        link.panelPort.Close();
    }
}

} // namespace
