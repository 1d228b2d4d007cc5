// The host fakes set up as a running simulator for module code linked into a test: desktop,
// in-memory simulator and headless ui reset, the screen 65536 pixels wide and high (so
// absolute input coordinates read as screen points), the simulator's main window
// ("FS98MAIN", client area 1024 x 768) in front, and the FSUIPC link open with a fresh
// request (SimMainWindow, SimLinkOpen, SimRequest).
#pragma once

#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "sim_state.h"
#include "ui_fake.h"

#include <gtest/gtest.h>

inline void StartInMemorySimulator() {
    FakeDesktopReset();
    FsuipcFakeReset();
    UiFakeReset();
    FakeDesktopSetScreenSize(65536, 65536);
    FakeWindowSetup main;
    main.className = "FS98MAIN";
    main.caption = "Flight Simulator";
    main.clientWidth = 1024;
    main.clientHeight = 768;
    SimMainWindow = FakeDesktopCreateWindow(main);
    FakeDesktopSetForeground(SimMainWindow);
    ASSERT_TRUE(FsuipcClient::Open(nullptr));
    SimLinkOpen = true;
    SimRequest = FsuipcRequest{};
}
