// sim-standin: a program that stands in for a running simulator, for the end-to-end tests.
//
//   sim-standin [--title TEXT] [--size W H] [--pos X Y]
//               [--fsuipc-version N] [--sim-version N]
//
// It shows the simulator's main window (class "FS98MAIN", titled TEXT, default
// "Sim Stand-in", client area W x H, default 1024 x 768, at X, Y, default 0, 0), serves
// FSUIPC exchanges over a 64 KiB offset space (the FSUIPC version word at 0x3304, default
// 0x38000000; the simulator version at 0x3308, default 8), creates panel windows on
// command, and reports every key and mouse message they receive. Commands come on standard
// input, one per line (standin_command.h); reports go to standard output, one line each:
//   ready "TITLE" hwnd=0x...              once, when the commands can come
//   ok set 0x0BE8 | ok setbytes 0x0BE8 4 | ok server off | ok log keys on
//   value 0x0BE8 16383                     get: the unsigned little-endian value
//   bytes 0x0BE8 FF3F0000                  getbytes
//   window "CAPTION" hwnd=0x... class=FS98FLOAT width=800 height=600 x=.. y=..
//                                          child, float, resize, list (x, y: the client
//                                          area's top-left corner on the screen)
//   closed "CAPTION"   front "CAPTION"   listed N   echo TEXT   bye
//   error ...                              a command that failed, or a line not understood
// and the events of standin_windows_win32.cpp and standin_server_win32.cpp. Every command
// gets exactly one answer line (list: its window lines, then listed N). End of input quits.
#include "standin_win32.h"

#include "standin_common_win32.h"
#include "standin_report.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>

namespace {

struct Options {
    std::string title = "Sim Stand-in";
    int width = 1024;
    int height = 768;
    int x = 0;
    int y = 0;
    std::uint32_t fsuipcVersion = 0x38000000;
    std::uint16_t simVersion = 8;
};

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const int left = argc - i - 1;
        if (arg == "--title" && left >= 1) {
            o->title = argv[++i];
        } else if (arg == "--size" && left >= 2) {
            o->width = std::atoi(argv[++i]);
            o->height = std::atoi(argv[++i]);
        } else if (arg == "--pos" && left >= 2) {
            o->x = std::atoi(argv[++i]);
            o->y = std::atoi(argv[++i]);
        } else if (arg == "--fsuipc-version" && left >= 1) {
            o->fsuipcVersion = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 0));
        } else if (arg == "--sim-version" && left >= 1) {
            o->simVersion = static_cast<std::uint16_t>(std::strtoul(argv[++i], nullptr, 0));
        } else {
            return false;
        }
    }
    return o->width > 0 && o->height > 0;
}

void SetValue(const StandinCommand& c) {
    unsigned char bytes[8];
    for (std::uint32_t i = 0; i < c.size; ++i)
        bytes[i] = static_cast<unsigned char>(c.value >> (8 * i));
    StandinServerSetBytes(c.offset, bytes, c.size);
    StandinReport("ok set 0x%04X", static_cast<unsigned>(c.offset));
}

void GetValue(const StandinCommand& c) {
    unsigned char bytes[8];
    StandinServerGetBytes(c.offset, bytes, c.size);
    unsigned long long v = 0;
    for (std::uint32_t i = 0; i < c.size; ++i)
        v |= static_cast<unsigned long long>(bytes[i]) << (8 * i);
    StandinReport("value 0x%04X %llu", static_cast<unsigned>(c.offset), v);
}

void GetBytes(const StandinCommand& c) {
    unsigned char bytes[256];
    StandinServerGetBytes(c.offset, bytes, c.size);
    StandinReport("bytes 0x%04X %s", static_cast<unsigned>(c.offset),
                  StandinHex(bytes, c.size, sizeof bytes).c_str());
}

void Quit() {
    StandinReport("bye");
    DestroyWindow(StandinMainWindow());
}

void Execute(const StandinCommand& c) {
    switch (c.verb) {
    case StandinVerb::None:
        return;
    case StandinVerb::Set:
        return SetValue(c);
    case StandinVerb::SetBytes:
        StandinServerSetBytes(c.offset, c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
        return StandinReport("ok setbytes 0x%04X %u", static_cast<unsigned>(c.offset),
                             static_cast<unsigned>(c.bytes.size()));
    case StandinVerb::Get:
        return GetValue(c);
    case StandinVerb::GetBytes:
        return GetBytes(c);
    case StandinVerb::Child:
    case StandinVerb::Float:
        return StandinCreatePanel(c);
    case StandinVerb::Resize:
        return StandinResizeWindow(c);
    case StandinVerb::Close:
        return StandinCloseWindow(c);
    case StandinVerb::Front:
        return StandinFrontWindow(c);
    case StandinVerb::List:
        return StandinListWindows();
    case StandinVerb::Server:
        StandinServerEnable(c.on);
        return StandinReport("ok server %s", c.on ? "on" : "off");
    case StandinVerb::Log:
        if (c.what == "fsuipc")
            StandinServerSetLog(c.on);
        else
            StandinSetInputLog(c.what, c.on);
        return StandinReport("ok log %s %s", c.what.c_str(), c.on ? "on" : "off");
    case StandinVerb::Echo:
        return StandinReport("echo %s", c.text.c_str());
    case StandinVerb::Quit:
        return Quit();
    }
}

} // namespace

void StandinExecute(const std::string& line) {
    try {
        StandinCommand command;
        std::string error;
        if (StandinParse(line, &command, &error))
            Execute(command);
        else
            StandinReport("error %s: %s", error.c_str(), line.c_str());
    } catch (const std::exception& e) {
        StandinReport("error %s: %s", e.what(), line.c_str());
    }
}

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: sim-standin [--title TEXT] [--size W H] [--pos X Y] "
                             "[--fsuipc-version N] [--sim-version N]\n");
        return 2;
    }
    StandinServerInit(options.fsuipcVersion, options.simVersion);
    if (!StandinCreateMainWindow(GetModuleHandleA(nullptr), options.title, options.width,
                                 options.height, options.x, options.y)) {
        std::fprintf(stderr,
                     "sim-standin: cannot create the main window: RegisterClass or "
                     "CreateWindowEx failed (error %lu)\n",
                     static_cast<unsigned long>(GetLastError()));
        return 1;
    }
    // The reader blocks in the C library until a line or the end comes; it is never joined,
    // the process ends with it still waiting.
    std::thread(StandinReadInput, StandinMainWindow(), kStandinCommandMessage,
                kStandinInputEndMessage)
        .detach();
    StandinReport(
        "ready %s hwnd=0x%llX", StandinQuote(options.title).c_str(),
        static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(StandinMainWindow())));

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
