// link-echo: the hub's link core on a real port, with a module that echoes every record.
//
//   link-echo COMn [seconds] [--map COMn=PATH]
//
// Opens the port the way the hub does (ConnectPanel: line format, time-outs, the four link
// threads, the handshake), prints the panel's type and version, then answers every record
// from the panel at once with the same record (records of the "DSP" and "CMD" groups get
// no answer). It runs until standard input closes or the seconds have passed, then says
// goodbye to the panel with "CMDRST" as the hub does when it closes, stops the link threads
// and closes the port. One line per stage on standard output, for tests to wait for:
//   link-echo: opening \\.\COMn
//   link-echo: panel type=T version=V        (or "link-echo: no panel", exit code 1)
//   link-echo: echoing
//   link-echo: input closed | time is up
//   link-echo: sent CMDRST
//   link-echo: link stopped
//   link-echo: port closed, echoed N records
// On the host --map enters a COM name into the serial kit's port table first.
#include "clock.h"
#include "handshake.h"
#include "link_context.h"
#include "link_threads.h"
#include "link_words.h"
#include "port_option.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

std::atomic<long> echoed{0};
std::atomic<bool> inputClosed{false};

void Say(const char* text) {
    std::printf("link-echo: %s\n", text);
    std::fflush(stdout);
}

// The echo module: the record goes back unchanged, except display traffic and link
// command answers, which get no reply.
void EchoFpCmd(PanelRecord* record) {
    if (RecordHasGroup(*record, kGroupDisplay) || RecordHasGroup(*record, kGroupCommand)) {
        RecordClear(*record);
        return;
    }
    echoed.fetch_add(1);
}

// Reads standard input to its end; the end of input is the signal to stop.
void WatchInput() {
    while (std::fgetc(stdin) != EOF) {
    }
    inputClosed.store(true);
}

struct Options {
    const char* port = nullptr;
    long seconds = 0; // 0: until standard input closes
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--map") == 0) {
            if (i + 1 >= argc || !ApplyPortMapOption(argv[++i]))
                return false;
        } else if (options.port == nullptr) {
            options.port = argv[i];
        } else {
            char* end = nullptr;
            options.seconds = std::strtol(argv[i], &end, 10);
            if (end == argv[i] || *end != '\0' || options.seconds < 0)
                return false;
        }
    }
    return options.port != nullptr;
}

// Waits until input closes or the time is up; the seconds count in link steps.
void RunUntilDone(long seconds) {
    std::uint32_t start = TickMs();
    while (!inputClosed.load()) {
        if (seconds > 0 && TickMs() - start >= std::uint32_t(seconds) * 1000u) {
            Say("time is up");
            return;
        }
        PauseMs(50);
    }
    Say("input closed");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: link-echo COMn [seconds] [--map COMn=PATH]\n");
        return 2;
    }
    char device[64];
    if (std::strncmp(options.port, "\\\\.\\", 4) == 0)
        std::snprintf(device, sizeof device, "%s", options.port);
    else
        std::snprintf(device, sizeof device, "\\\\.\\%s", options.port);

    LinkContext link(kHubRxSlots, kHubTxSlots);
    char line[128];
    std::snprintf(line, sizeof line, "opening %s", device);
    Say(line);
    if (!ConnectPanel(device, link)) {
        std::snprintf(line, sizeof line, "no panel on %s (port error %d)", device,
                      static_cast<int>(link.panelPort.LastError()));
        Say(line);
        return 1;
    }
    std::snprintf(line, sizeof line, "panel type=%s version=%s", link.panelType, link.panelVersion);
    Say(line);

    link.pollInterval.store(-1); // no display polls: every reply is an echo
    link.fpCmd.store(EchoFpCmd);
    link.moduleLoaded.store(true);
    Say("echoing");

    std::thread(WatchInput).detach();
    RunUntilDone(options.seconds);

    // The hub's goodbye: "CMDRST", a second for it to go out, then the stop order.
    QueueForPanel(link, kCmdReset);
    Say("sent CMDRST");
    PauseMs(1000);
    StopLinkThreads(link);
    link.moduleLoaded.store(false);
    link.fpCmd.store(nullptr);
    Say("link stopped");
    link.panelPort.Close();
    std::snprintf(line, sizeof line, "port closed, echoed %ld records", echoed.load());
    Say(line);
    return 0;
}
