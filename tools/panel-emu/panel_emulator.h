// PanelEmulator: a panel on the master side of a pseudo-terminal.
//
// The hub opens the slave side (DevicePath) as its serial port. The emulator answers the
// link commands like a panel: "CMDRST" with "CMDRST", "CMDCON" with "CMDCON" (or a chosen
// wrong answer), "CMDFUN" with "CMD" and the type, "CMDVER" with "CMD" and the version,
// and stays silent on the commands it is told to ignore. Every frame it receives is logged
// with the time it arrived; records can be sent to the hub whole or in pieces.
#pragma once

#include "panel_record.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct PanelEmuConfig {
    std::string type = "Tarvk";
    std::string version = "1.0";
    std::string connectAnswer = "CMDCON"; // what "CMDCON" is answered with
    std::set<std::string> silentOn;       // command words left unanswered
};

struct ReceivedFrame {
    std::chrono::steady_clock::time_point at;
    unsigned char bytes[kRecordFrameSize];
    PanelRecord record; // the frame's text up to its first zero byte
};

class PanelEmulator {
  public:
    explicit PanelEmulator(PanelEmuConfig config = {});
    ~PanelEmulator();
    PanelEmulator(const PanelEmulator&) = delete;
    PanelEmulator& operator=(const PanelEmulator&) = delete;

    // Opens the pseudo-terminal pair in raw mode and starts listening. False on failure.
    bool Start();
    // Stops listening and closes the master side: the line disappears under the hub.
    void Stop();

    // The path the hub opens, for example "/dev/pts/7".
    const std::string& DevicePath() const { return devicePath_; }

    // Sends text as one 8-byte frame.
    void Send(const char* text);
    // Sends raw bytes as they are (for frames in pieces or odd bytes).
    void SendRaw(const void* bytes, std::size_t count);

    // A copy of every frame received so far, oldest first.
    std::vector<ReceivedFrame> Frames();
    // Waits until a frame with exactly this text has arrived at or after index from;
    // returns its index, or -1 after timeoutMs.
    int WaitForRecord(const char* text, int timeoutMs, std::size_t from = 0);
    // Waits until at least count frames have arrived; false after timeoutMs.
    bool WaitForFrameCount(std::size_t count, int timeoutMs);

    // Called, on the listening thread, for every frame received (after it is logged).
    void SetFrameHook(std::function<void(const ReceivedFrame&)> hook);

    void SetConfig(const PanelEmuConfig& config);

  private:
    void Listen();
    void Answer(const PanelRecord& record);

    std::mutex lock_;
    std::condition_variable arrived_;
    PanelEmuConfig config_;
    std::vector<ReceivedFrame> frames_;
    std::function<void(const ReceivedFrame&)> hook_;

    std::mutex writeLock_;
    int master_ = -1;
    std::string devicePath_;
    std::atomic<bool> stop_{false};
    std::thread listener_;
};
