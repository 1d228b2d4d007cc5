// The window pieces both simulator stand-ins share (standin_common_win32.h).
#include "standin_common_win32.h"

#include <iostream>

namespace {

// StandinFrontCheck counts one check per tick of the caller's timer, so the limit is a number of
// ticks and not a clock: 300 ticks of kStandinFrontCheckMs (10 ms) make 3000 ms.
constexpr int kFrontChecks = 300;  // 3 s of checks
// A new request goes out when the count reaches 50, 100, …, 250. At 300 the check gives up before
// asking, so a request is made at the start and five more follow.
constexpr int kFrontAskEvery = 50; // every 500 ms

} // namespace

bool StandinInjectedInput() {
    // Looked up at run time: the call is Windows 8's, and the build's headers may not declare
    // it for the Windows version the product targets.
    struct MessageSource {
        DWORD deviceType;
        DWORD originId;
    };
    constexpr DWORD kOriginInjected = 2;
    using SourceCall = BOOL(WINAPI*)(MessageSource*);
    // The lookup runs once, on the first call, and its result is kept for all later calls.
    static const SourceCall currentSource = reinterpret_cast<SourceCall>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "GetCurrentInputMessageSource")));
    MessageSource source{};
    // When the call is absent or fails, the input counts as injected, so it is still reported.
    if (currentSource == nullptr || !currentSource(&source))
        return true;
    return source.originId == kOriginInjected;
}

std::string StandinCaptionOf(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Panels are searched before main, so a panel whose caption matches the main window's caption
// hides the main window from this lookup.
HWND StandinFindByCaption(const std::vector<HWND>& windows, HWND main, const std::string& caption) {
    for (HWND window : windows)
        if (StandinCaptionOf(window) == caption)
            return window;
    if (main != nullptr && StandinCaptionOf(main) == caption)
        return main;
    return nullptr;
}

const char* StandinKeyName(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
        return "down";
    case WM_KEYUP:
        return "up";
    case WM_SYSKEYDOWN:
        return "sysdown";
    case WM_SYSKEYUP:
        return "sysup";
    default:
        return nullptr;
    }
}

const char* StandinButtonName(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
        return "lbuttondown";
    case WM_LBUTTONUP:
        return "lbuttonup";
    case WM_LBUTTONDBLCLK:
        return "lbuttondblclk";
    case WM_RBUTTONDOWN:
        return "rbuttondown";
    case WM_RBUTTONUP:
        return "rbuttonup";
    case WM_RBUTTONDBLCLK:
        return "rbuttondblclk";
    case WM_MBUTTONDOWN:
        return "mbuttondown";
    case WM_MBUTTONUP:
        return "mbuttonup";
    default:
        return nullptr;
    }
}

bool StandinInFront(HWND target) {
    // For a docked child, the root is the main window, so the main window must be in the
    // foreground and the child itself must hold the focus.
    return GetForegroundWindow() == GetAncestor(target, GA_ROOT) && GetFocus() == target;
}

void StandinAskForFront(HWND target) {
    SetForegroundWindow(GetAncestor(target, GA_ROOT));
    SetFocus(target);
}

void StandinFrontStart(StandinFront& front, HWND target, const std::string& caption) {
    front.target = target;
    front.caption = caption;
    front.checks = 0;
    StandinAskForFront(target);
}

StandinFrontStep StandinFrontCheck(StandinFront& front) {
    // A target destroyed while waiting fails at once. The in-front test comes before the count, so
    // success on the 300th tick still counts as InFront.
    if (!IsWindow(front.target))
        return StandinFrontStep::NotInFront;
    if (StandinInFront(front.target))
        return StandinFrontStep::InFront;
    if (++front.checks >= kFrontChecks)
        return StandinFrontStep::NotInFront;
    if (front.checks % kFrontAskEvery == 0)
        StandinAskForFront(front.target);
    return StandinFrontStep::Waiting;
}

void StandinReadInput(HWND main, UINT commandMessage, UINT endMessage) {
    try {
        std::string line;
        while (std::getline(std::cin, line)) {
            // Removing the CR lets input with CRLF line ends give the same commands.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            auto* copy = new std::string(line);
            // Once the post succeeds, the receiver owns copy. On failure it is deleted here.
            if (!PostMessageA(main, commandMessage, 0, reinterpret_cast<LPARAM>(copy))) {
                delete copy;
                return; // the main window has gone
            }
        }
    } catch (...) {
        // Out of memory: treat as the end of input.
    }
    PostMessageA(main, endMessage, 0, 0);
}
