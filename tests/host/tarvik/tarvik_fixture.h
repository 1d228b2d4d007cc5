// A Tarvik module linked into the test, started and ready: the in-memory simulator open
// (FSUIPC 3.7, simulator version 8) with its main window, an empty Tarvik key map, the
// display caches at their start values, the page set-up texts already streamed, PageMode
// and DisplaySource 0, and pauses recorded instead of waited.
//
// Tests set the simulator's offsets, hand the module records through Handle and read back
// the replies, the FSUIPC requests (FsuipcFakeLog) and the input and pauses
// (FakeDesktopLog).
#pragma once

#include "in_memory_simulator.h"

#include "tarvik_display.h"
#include "tarvik_fpcmd.h"
#include "tarvik_state.h"

#include "desktop_fake.h"
#include "fsuipc_fake.h"
#include "ui_fake.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

class TarvikFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        StartInMemorySimulator();
        if (HasFatalFailure())
            return;
        FsuipcFakeSetValue(0x3308, 2, 8);
        SimVersion = 8;

        ResetTarvikState();
        ModuleReady = true;
        for (bool& sent : PageLabelSent)
            sent = true;
        ResetDisplayCaches(); // the start-up's values
        FsuipcFakeClearLog();
        FakeDesktopClearLog();
    }

    void TearDown() override {
        FsuipcFakeReset();
        FakeDesktopStopRecordingPauses();
        ModuleReady = false;
    }

    // Hands text to FP_CMD's dispatch as the hub does; returns the reply (empty: none).
    static std::string Handle(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        DispatchPanelRecord(record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }

    // One display poll's reply.
    static std::string Poll() { return Handle("DSPALL"); }

    // Fills slot with one key step (virtual key vk), so that it plays instead of the
    // built-in action.
    static void FillSlot(int slot, std::uint16_t vk = 0x41) {
        TarvikKeyMap.SetStep(slot, 0, KeyMapKeyStep(vk, 0x1E, false));
    }

    // Sets the useDefaultPanel byte of block.
    static void SetDefaultPanel(TarvikPanelBlock block, bool set) {
        PanelWindowBlock b = TarvikKeyMap.Block(block);
        b.useDefaultPanel = set ? 1 : 0;
        TarvikKeyMap.SetBlock(block, b);
    }
};
