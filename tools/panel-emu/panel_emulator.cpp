// The panel emulator's pseudo-terminal, listener and answers.
#include "panel_emulator.h"

#include "link_words.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PanelEmulator::PanelEmulator(PanelEmuConfig config) : config_(std::move(config)) {}

// Stop runs on destruction so the listener thread is joined and the master descriptor closed even
// when the caller never called Stop; after an explicit Stop, nothing is joinable and master_ is
// already -1.
PanelEmulator::~PanelEmulator() {
    Stop();
}

bool PanelEmulator::Start() {
    // O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal.
    // grantpt and unlockpt must both succeed before the hub can open the slave side.
    int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0) {
        ::close(fd);
        return false;
    }
    char name[128];
    // name receives the slave path that DevicePath returns. On any failure above, the master is
    // closed and master_ stays -1.
    if (::ptsname_r(fd, name, sizeof name) != 0) {
        ::close(fd);
        return false;
    }
    // Raw bytes both ways: no echo, no line editing, no translation.
    termios tio{};
    // If tcgetattr fails, the line keeps its default settings and Start still succeeds.
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    // master_ and stop_ are set before the thread starts because Listen reads both on its first
    // pass.
    master_ = fd;
    devicePath_ = name;
    stop_ = false;
    listener_ = std::thread(&PanelEmulator::Listen, this);
    return true;
}

void PanelEmulator::Stop() {
    // stop_ is set first, so the listener leaves within one 5 ms poll. The descriptor is closed
    // only after the join, so Listen never polls a closed descriptor. writeLock_ makes a
    // concurrent SendRaw see either the open descriptor or -1.
    stop_ = true;
    if (listener_.joinable())
        listener_.join();
    std::lock_guard<std::mutex> guard(writeLock_);
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
}

void PanelEmulator::SetConfig(const PanelEmuConfig& config) {
    // Answer copies config_ under this lock, so a change applies from the next frame received.
    std::lock_guard<std::mutex> guard(lock_);
    config_ = config;
}

void PanelEmulator::SetFrameHook(std::function<void(const ReceivedFrame&)> hook) {
    std::lock_guard<std::mutex> guard(lock_);
    hook_ = std::move(hook);
}

void PanelEmulator::SendRaw(const void* bytes, std::size_t count) {
    std::lock_guard<std::mutex> guard(writeLock_);
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    // write may accept only part of the bytes, so this loops until all are written. EINTR and
    // EAGAIN retry after 1 ms; any other error drops the rest. After Stop nothing is sent.
    while (master_ >= 0 && count > 0) {
        ssize_t n = ::write(master_, p, count);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                ::usleep(1000);
                continue;
            }
            return;
        }
        p += n;
        count -= static_cast<std::size_t>(n);
    }
}

void PanelEmulator::Send(const char* text) {
    PanelRecord record;
    RecordSet(record, text);
    // The whole frame goes through one SendRaw, which holds writeLock_ throughout, so its bytes
    // are never interleaved with another sender's.
    unsigned char frame[kRecordFrameSize];
    RecordToFrame(record, frame);
    SendRaw(frame, sizeof frame);
}

// The copy lets callers index frames while the listener keeps appending; RunBenchmark takes its
// size as the starting index before sending.
std::vector<ReceivedFrame> PanelEmulator::Frames() {
    std::lock_guard<std::mutex> guard(lock_);
    return frames_;
}

int PanelEmulator::WaitForRecord(const char* text, int timeoutMs, std::size_t from) {
    std::unique_lock<std::mutex> guard(lock_);
    int found = -1;
    // The predicate rescans from index from on every wakeup, so a frame that arrived before the
    // wait began is found at once. Of several matches, the earliest is returned.
    arrived_.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] {
        for (std::size_t i = from; i < frames_.size(); ++i)
            if (RecordEquals(frames_[i].record, text)) {
                found = static_cast<int>(i);
                return true;
            }
        return false;
    });
    return found;
}

bool PanelEmulator::WaitForFrameCount(std::size_t count, int timeoutMs) {
    std::unique_lock<std::mutex> guard(lock_);
    return arrived_.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                             [&] { return frames_.size() >= count; });
}

void PanelEmulator::Answer(const PanelRecord& record) {
    PanelEmuConfig config;
    {
        std::lock_guard<std::mutex> guard(lock_);
        config = config_;
    }
    // With --silent CMDRST, a CMDRST gets no reply, while CMDVER with version 1.0 is answered
    // CMD1.0.
    if (!RecordHasGroup(record, kGroupCommand) || config.silentOn.count(record.text))
        return;
    std::string answer;
    if (RecordEquals(record, kCmdReset))
        answer = kCmdReset;
    else if (RecordEquals(record, kCmdConnect))
        answer = config.connectAnswer;
    else if (RecordEquals(record, kCmdFunction))
        answer = "CMD" + config.type;
    else if (RecordEquals(record, kCmdVersion))
        answer = "CMD" + config.version;
    // Other commands, or a connectAnswer set to empty, leave answer empty, and nothing is sent.
    if (!answer.empty())
        Send(answer.c_str());
}

void PanelEmulator::Listen() {
    unsigned char frame[kRecordFrameSize];
    std::size_t collected = 0;
    while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        int ready = ::poll(&p, 1, 5);
        // A timeout or error loops straight back. A ready descriptor without POLLIN sleeps 5 ms so
        // it does not spin.
        if (ready <= 0 || !(p.revents & POLLIN)) {
            // POLLHUP: the hub has no open end right now; it may open it again.
            if (ready > 0)
                ::usleep(5000);
            continue;
        }
        // Only the bytes still missing from the frame are read, so pieces are assembled: with an
        // 8-byte frame, reads of 3 and then 5 bytes make one frame.
        ssize_t n = ::read(master_, frame + collected, kRecordFrameSize - collected);
        if (n <= 0) {
            ::usleep(5000);
            continue;
        }
        collected += static_cast<std::size_t>(n);
        if (collected < kRecordFrameSize)
            continue;
        collected = 0;
        ReceivedFrame received;
        received.at = std::chrono::steady_clock::now();
        std::memcpy(received.bytes, frame, sizeof frame);
        RecordFromFrame(frame, received.record);
        // The hook is copied under lock_ and called after unlocking. It runs before Answer, so the
        // log shows a frame before its reply.
        std::function<void(const ReceivedFrame&)> hook;
        {
            std::lock_guard<std::mutex> guard(lock_);
            frames_.push_back(received);
            hook = hook_;
        }
        // The notify comes after the push, so woken waiters find the new frame.
        arrived_.notify_all();
        if (hook)
            hook(received);
        Answer(received.record);
    }
}
