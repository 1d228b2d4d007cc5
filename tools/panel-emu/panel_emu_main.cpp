// panel-emu: a panel on a pseudo-terminal, for trying the hub without hardware.
//
//   panel-emu [--type T] [--version V] [--silent CMDRST,CMDFUN] [--con-answer TEXT]
//             [--link PATH] [--bench N]
//
// Prints "device PATH" (the hub's end of the line), then one line per frame received:
// seconds since start, "<-", the record text. Each line on standard input is sent to the
// hub as one record ("!raw 43 4D 44" sends bytes as they are; "!quit" or end of input
// ends). --link makes PATH a symbolic link to the device (a COM port of a Wine prefix).
// --bench N: once the hub has asked for the version, sends N records one at a time and
// reports the time until each comes back (a hub whose module answers with the record).
#include "panel_emulator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::set<std::string> SplitWords(const std::string& list) {
    std::set<std::string> words;
    std::stringstream in(list);
    std::string word;
    while (std::getline(in, word, ','))
        if (!word.empty())
            words.insert(word);
    return words;
}

void SendRawLine(PanelEmulator& panel, const std::string& hex) {
    std::vector<unsigned char> bytes;
    std::stringstream in(hex);
    std::string item;
    while (in >> item)
        bytes.push_back(static_cast<unsigned char>(std::strtoul(item.c_str(), nullptr, 16)));
    panel.SendRaw(bytes.data(), bytes.size());
}

int RunBenchmark(PanelEmulator& panel, int count) {
    if (panel.WaitForRecord("CMDVER", 120000) < 0) {
        std::fprintf(stderr, "bench: no handshake within 120 s\n");
        return 1;
    }
    usleep(300000); // let the hub load its module after the handshake
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        char text[9];
        std::snprintf(text, sizeof text, "BEN%05d", i % 100000);
        std::size_t from = panel.Frames().size();
        Clock::time_point sent = Clock::now();
        panel.Send(text);
        int at = panel.WaitForRecord(text, 2000, from);
        if (at < 0) {
            std::fprintf(stderr, "bench: no reply to %s\n", text);
            continue;
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(panel.Frames()[at].at - sent).count());
    }
    if (ms.empty())
        return 1;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * ms.size()))]; };
    std::printf("bench records=%zu median_ms=%.2f p99_ms=%.2f max_ms=%.2f\n", ms.size(), at(0.5),
                at(0.99), ms.back());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    PanelEmuConfig config;
    std::string linkPath;
    int bench = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--type")
            config.type = value, ++i;
        else if (arg == "--version")
            config.version = value, ++i;
        else if (arg == "--silent")
            config.silentOn = SplitWords(value), ++i;
        else if (arg == "--con-answer")
            config.connectAnswer = value, ++i;
        else if (arg == "--link")
            linkPath = value, ++i;
        else if (arg == "--bench")
            bench = std::atoi(value), ++i;
        else {
            std::fprintf(stderr, "panel-emu: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    PanelEmulator panel(config);
    if (!panel.Start()) {
        std::perror("panel-emu: pseudo-terminal");
        return 1;
    }
    if (!linkPath.empty()) {
        ::unlink(linkPath.c_str());
        if (::symlink(panel.DevicePath().c_str(), linkPath.c_str()) != 0) {
            std::perror("panel-emu: link");
            return 1;
        }
    }
    Clock::time_point start = Clock::now();
    std::printf("device %s\n", panel.DevicePath().c_str());
    std::fflush(stdout);
    panel.SetFrameHook([start](const ReceivedFrame& frame) {
        double s = std::chrono::duration<double>(frame.at - start).count();
        std::printf("%10.3f <- %s\n", s, frame.record.text);
        std::fflush(stdout);
    });
    if (bench > 0) {
        int rc = RunBenchmark(panel, bench);
        panel.Stop();
        return rc;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "!quit")
            break;
        if (line.rfind("!raw ", 0) == 0)
            SendRawLine(panel, line.substr(5));
        else if (!line.empty())
            panel.Send(line.c_str());
    }
    panel.Stop();
    return 0;
}
