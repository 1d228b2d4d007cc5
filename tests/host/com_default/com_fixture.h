// The radio-stack module linked into the test, started and ready: the in-memory simulator
// open with its main window, both profile flags off, the poll caches at their start values
// and pauses recorded instead of waited.
//
// SetQuietSimulator gives the simulator the values the caches start with, so that a poll
// answers nothing until a test changes one of them.
#pragma once

#include "com_fpcmd.h"
#include "com_state.h"
#include "sim_state.h"

#include "desktop_fake.h"
#include "fsuipc_fake.h"
#include "ui_fake.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class ComFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        FsuipcFakeReset();
        UiFakeReset();
        FakeWindowSetup main;
        main.className = "FS98MAIN";
        main.caption = "Flight Simulator";
        SimMainWindow = FakeDesktopCreateWindow(main);
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        SimLinkOpen = true;
        SimRequest = FsuipcRequest{};
        radio_stack::ResetComState();
        radio_stack::ModuleReady = true;
        SetQuietSimulator();
        FsuipcFakeClearLog();
        FakeDesktopClearLog();
    }

    void TearDown() override {
        FsuipcFakeReset();
        FakeDesktopStopRecordingPauses();
        radio_stack::ModuleReady = false;
        SimLinkOpen = false;
    }

    // Every polled value equal to its cache's start value; the transponder mode disabled.
    static void SetQuietSimulator() {
        FsuipcFakeSetValue(0x034E, 2, 0x1800);
        FsuipcFakeSetValue(0x3118, 2, 0x1800);
        for (std::uint32_t offset : {0x0350u, 0x0352u, 0x311Eu, 0x3120u})
            FsuipcFakeSetValue(offset, 2, 0x0800);
        FsuipcFakeSetValue(0x0354, 2, 0x1200);
    }

    // Hands text to FP_CMD's dispatch as the hub does; returns the reply (empty: none).
    static std::string Handle(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        radio_stack::DispatchComRecord(record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }

    // One display poll's reply.
    static std::string Poll() { return Handle("DSPALL"); }

    // The replies of polls until one answers nothing (at most limit polls).
    static std::vector<std::string> PollUntilQuiet(int limit = 20) {
        std::vector<std::string> replies;
        for (int i = 0; i < limit; ++i) {
            const std::string reply = Poll();
            if (reply.empty())
                break;
            replies.push_back(reply);
        }
        return replies;
    }
};
