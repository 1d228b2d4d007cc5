// The hub's test bench: a scratch working directory with INI files, panels on
// pseudo-terminals mapped to COM ports, the main dialog running on a thread of its own,
// and the scripted module's controls.
#pragma once

#include "kestov2_dlg.h"
#include "panel_emulator.h"
#include "scratch_dir.h"
#include "ui_fake.h"
#include "waits.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class HubBench : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the working directory.
    void WriteFile(const std::string& name, const std::string& text);
    std::string ReadFile(const std::string& name);
    // Starts a panel of the given type and maps it to COM<port>.
    PanelEmulator& AddPanel(int port, const std::string& type, const std::string& version = "1.0");

    // Runs the main dialog on its own thread and waits until its modal loop runs.
    void StartHub();
    // Waits until the dialog has ended and the close sequence ran; false on timeout.
    bool WaitForHubEnd(int timeoutMs = 60000);
    UiFakeSnapshot Read() { return UiFakeRead(dialog_); }

    // The scripted module: init answers 't'/'f' in turn.
    void ScriptModule(const char* initScript);
    std::string ModuleState();
    // Waits until the module state contains text.
    bool WaitForModuleState(const std::string& text, int timeoutMs = 10000);

    // Texts of every frame the panel received, oldest first.
    static std::vector<std::string> FramesOf(PanelEmulator& panel);

    CUiDialog* dialog_ = nullptr;
    CKestov2Dlg* hub_ = nullptr;

  private:
    std::unique_ptr<ScratchDir> dir_; // the working directory while the test runs
    std::vector<std::unique_ptr<PanelEmulator>> panels_;
    std::thread hubThread_;
    std::atomic<bool> hubEnded_{false};
};

// The profile lines of a module that the scripted module library answers.
std::string ScriptedModuleProfile(const std::string& extraLines = "");
