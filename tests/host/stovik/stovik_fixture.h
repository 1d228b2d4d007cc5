// The Stovik module linked into the test, started and ready: the in-memory simulator open
// with its main window, the knob settings and course shadows at their values at load.
#pragma once

#include "stovik_fpcmd.h"
#include "stovik_state.h"

#include "desktop_fake.h"
#include "fsuipc_fake.h"
#include "sim_requests.h"
#include "ui_fake.h"

#include <gtest/gtest.h>

#include <string>

class StovikFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        FsuipcFakeReset();
        UiFakeReset();
        ResetStovikState();
        FakeWindowSetup main;
        main.className = "FS98MAIN";
        main.caption = "Flight Simulator";
        sim_ = FakeDesktopCreateWindow(main);
        SimMainWindow = sim_;
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        SimLinkOpen = true;
        ModuleReady = true;
        FsuipcFakeClearLog();
    }

    void TearDown() override {
        FsuipcFakeReset();
        ResetStovikState();
    }

    // Hands text to FP_CMD's dispatch as the hub does; returns the reply (empty: none).
    static std::string Handle(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        DispatchStovikRecord(record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }

    DesktopWindow sim_ = nullptr;
};
