// A CDU module linked into the test, started and ready: the in-memory simulator open
// (FSUIPC 3.7) with its main window, all three key maps empty, no mode chosen, no panel
// window, SleepTime 0, the poll caches at their load values, DisplaySource 0, AdfNumber 1,
// VOR_Beeper off, and pauses recorded instead of waited.
//
// Tests set the simulator's offsets, hand the module records through Handle and read back
// the replies, the FSUIPC requests (FsuipcFakeLog) and the input and pauses
// (FakeDesktopLog).
#pragma once

#include "in_memory_simulator.h"

#include "cdu_fpcmd.h"
#include "cdu_state.h"

#include "desktop_fake.h"
#include "fsuipc_fake.h"
#include "ui_fake.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class CduFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        StartInMemorySimulator();
        if (HasFatalFailure())
            return;

        ResetCduState();
        ModuleReady = true;
        FsuipcFakeClearLog();
        FakeDesktopClearLog();
    }

    void TearDown() override {
        FsuipcFakeReset();
        FakeDesktopStopRecordingPauses();
        ModuleReady = false;
        SimLinkOpen = false;
    }

    // The poll caches' load values.
    static void ResetCaches() { ResetCduPollCaches(); }

    // Hands text to FP_CMD's dispatch as the hub does; returns the reply (empty: none).
    static std::string Handle(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        DispatchCduRecord(record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }

    // One display poll's reply.
    static std::string Poll() { return Handle("DSPALL"); }

    // Fills slot of the active map with one key step (virtual key vk).
    static void FillSlot(int slot, std::uint16_t vk = 0x41) {
        ActiveKeyMap.SetStep(slot, 0, KeyMapKeyStep(vk, 0x1E, false));
    }
};
