// The Tarvik module for X-Plane linked into the test, started and ready: the in-memory
// simulator core with every dataref the module uses, the main-thread gate started on the
// test's thread (the simulator's main thread), an empty key map, the page set-up texts
// already streamed, PageMode and DisplaySource 0, pauses recorded instead of waited, and the
// simulator's own window in front.
//
// Handle hands a record to FP_CMD's dispatch on a thread of its own, as the plug-in hub's
// dispatcher thread does, while the test's thread runs the simulator's flight loops; so
// every dataref access has to pass the gate, and TearDown checks that no SDK call came from
// another thread.
#pragma once

#include "sim_state.h"
#include "tarvik_display.h"
#include "tarvik_display_state.h"
#include "tarvik_fpcmd.h"
#include "tarvik_state.h"
#include "tarvik_xplm_datarefs.h"
#include "tarvik_xplm_link.h"
#include "tarvik_xplm_page_display.h"

#include "desktop_fake.h"
#include "xplm_fake.h"
#include "xplm_gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class TarvikXplmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        XplmFakeReset();
        DefineDatarefs();
        FakeWindowSetup sim;
        sim.className = "X-System";
        sim.caption = "X-System";
        simWindow_ = FakeDesktopCreateWindow(sim);
        FakeDesktopSetForeground(simWindow_);

        ResetTarvikState();
        ResetSimState();
        ResetXplmTarvikState();
        for (bool& sent : PageLabelSent)
            sent = true;
        ResetDisplayCaches();
        ASSERT_TRUE(StartXplmSimLink());
        ModuleReady = true;
        XplmFakeClearCalls();
        FakeDesktopClearLog();
    }

    void TearDown() override {
        EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
        CloseXplmSimLink();
        FakeDesktopStopRecordingPauses();
        ModuleReady = false;
    }

  public:
    // Every dataref the module reads or writes, integers and floats, at rest.
    static void DefineDatarefs() {
        for (const char* path :
             {xplm_path::kAutopilotMode, xplm_path::kAutopilotState, xplm_path::kBackcourseOn,
              xplm_path::kAudioPanelOut, xplm_path::kCom1, xplm_path::kCom1Standby,
              xplm_path::kCom2, xplm_path::kCom2Standby, xplm_path::kNav1, xplm_path::kNav1Standby,
              xplm_path::kNav2, xplm_path::kNav2Standby, xplm_path::kAdf1, xplm_path::kAdf2,
              xplm_path::kTransponderMode, xplm_path::kTransponderCode})
            XplmFakeDefineInt(path, 0);
        for (const char* path :
             {xplm_path::kApHeading, xplm_path::kApAirspeed, xplm_path::kApAltitude,
              xplm_path::kApVerticalSpeed, xplm_path::kBank, xplm_path::kPitch, xplm_path::kHeading,
              xplm_path::kAltitude, xplm_path::kAirspeed, xplm_path::kNav1Course,
              xplm_path::kNav2Course})
            XplmFakeDefineFloat(path, 0.0f);
    }

    // Hands text to FP_CMD's dispatch on a dispatcher thread while this thread runs flight
    // loops; returns the reply (empty: none).
    static std::string Handle(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        std::atomic<bool> done{false};
        std::thread dispatcher([&] {
            DispatchPanelRecord(record);
            done = true;
        });
        while (!done) {
            XplmFakeRunFlightLoop(0.01f);
            std::this_thread::yield();
        }
        dispatcher.join();
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }

    // One display poll's reply.
    static std::string Poll() { return Handle("DSPALL"); }

    // The dataref writes since the last clear, as the fake logs them ("seti \"PATH\" 5").
    static std::vector<std::string> Writes() { return XplmFakeWrites(); }

    static std::string SetI(const char* path, int value) {
        return "seti \"" + std::string(path) + "\" " + std::to_string(value);
    }
    static std::string SetF(const char* path, const char* value) {
        return "setf \"" + std::string(path) + "\" " + value;
    }

    // Fills slot with one key step (virtual key vk): it plays instead of the built-in action.
    static void FillSlot(int slot, std::uint16_t vk = 0x41) {
        TarvikKeyMap.SetStep(slot, 0, KeyMapKeyStep(vk, 0x1E, false));
    }

    // The virtual keys pressed, one per key press.
    static std::vector<int> PlayedKeys() {
        std::vector<int> keys;
        for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput))
            if (event.input.kind == DesktopInputKind::Key &&
                (event.input.flags & kDesktopKeyUp) == 0)
                keys.push_back(event.input.virtualKey);
        return keys;
    }

  protected:
    DesktopWindow simWindow_ = nullptr;
};
