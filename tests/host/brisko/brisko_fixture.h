// The Brisko module code linked into the test: ".\Brsko.ini" and a key map in a scratch
// working directory, the simulator's window on the in-memory desktop, FSUIPC 3.7 in the
// in-memory simulator, and the module's view state back at its load values.
#pragma once

#include "scratch_dir.h"
#include "sim_requests.h"

#include "brisko_frame.h"
#include "brisko_state.h"
#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "keymap_image.h"
#include "profile.h"
#include "ui_fake.h"
#include "view_control.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

constexpr char kBriskoIni[] = ".\\Brsko.ini";
constexpr std::uint32_t kCockpitViewOffset = 0x8320;

// The virtual keys played, one per key press.
inline std::vector<int> PlayedKeys() {
    std::vector<int> keys;
    for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput))
        if (event.input.kind == DesktopInputKind::Key && (event.input.flags & kDesktopKeyUp) == 0)
            keys.push_back(event.input.virtualKey);
    return keys;
}

class BriskoFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        FsuipcFakeReset();
        UiFakeReset();
        FsuipcFakeSetValue(0x3304, 4, 0x37000000);
        ASSERT_TRUE(ProfileWriteText("Brsko", "LastSelection", "1", kBriskoIni));
        FakeWindowSetup sim;
        sim.className = "FS98MAIN";
        sim.caption = "Flight Simulator";
        sim_ = FakeDesktopCreateWindow(sim);

        // The module's state outlives a test: back to its load values.
        ResetBriskoState();
    }
    void TearDown() override {
        FsuipcClient::Close(nullptr);
        FsuipcFakeReset();
        FakeDesktopStopRecordingPauses();
    }

    // The module as a successful start-up leaves it: ready, the link open, the simulator's
    // window known. Every slot of the key map presses its own number as the virtual key.
    void MakeReady() {
        for (int slot = 1; slot <= 120; ++slot)
            FillSlot(slot);
        SimMainWindow = sim_;
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        SimLinkOpen = true;
        ModuleReady = true;
        ClearLogs();
    }

    static void FillSlot(int slot) {
        BriskoKeyMap.SetStep(slot, 0, KeyMapKeyStep(static_cast<std::uint32_t>(slot), 0x1E, false));
    }
    static void EmptySlot(int slot) { BriskoKeyMap.SetStep(slot, 0, KeyMapStep{0, 0, 0}); }

    static void SetCockpitView(std::uint8_t view) {
        FsuipcFakeSetValue(kCockpitViewOffset, 1, view);
    }

    static void ClearLogs() {
        FsuipcFakeClearLog();
        FakeDesktopClearLog();
    }

    static std::string Dispatch(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        DispatchBriskoRecord(record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }

    ScratchDir dir_;
    DesktopWindow sim_ = nullptr;
};
