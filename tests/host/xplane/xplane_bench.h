// The X-Plane plug-in hub's test bench: a scratch simulator folder (the working folder) whose
// Resources/plugins/ holds the hub's INI files, the in-memory simulator with its main
// thread (a thread of its own that pumps the dialogs' messages, as the simulator does),
// panels on pseudo-terminals mapped to COM ports, and the scripted test module.
#pragma once

#include "panel_emulator.h"
#include "panel_links.h"
#include "scratch_dir.h"
#include "ui_fake.h"
#include "waits.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class XplaneBench : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs fn on the simulator's main thread and waits for it.
    void OnMain(const std::function<void()>& fn);
    // XPluginStart (and XPluginEnable when it started) on the main thread; start's result.
    int StartPlugin();
    // XPluginDisable and XPluginStop on the main thread.
    void StopPlugin();
    // Chooses Kestov2 > Connect; the newest panel dialog afterwards (null when none).
    CUiDialog* Connect();
    // The first paint of a panel dialog: its start-up.
    void Paint(CUiDialog* dialog) { ASSERT_TRUE(UiFakePaint(dialog)); }

    // Writes a file into the hub's folder (Resources/plugins/).
    void WritePluginFile(const std::string& name, const std::string& text);
    std::string ReadPluginFile(const std::string& name);
    // Starts a panel of the given type and maps it to COM<port>.
    PanelEmulator& AddPanel(int port, const std::string& type, const std::string& version = "1.0");
    static std::vector<std::string> FramesOf(PanelEmulator& panel);

    // The scripted module: init answers 't'/'f' in turn; its state text.
    void ScriptModule(const char* initScript);
    std::string ModuleState();

    std::string root_, plugins_;
    bool started_ = false;

  private:
    std::unique_ptr<ScratchDir> scratch_; // the simulator's root folder, kept after a failure
    std::vector<std::unique_ptr<PanelEmulator>> panels_;
    std::thread simThread_;
    CUiDialog* simWindow_ = nullptr;
};

// The profile section lines naming the scripted module (and what follows).
std::string ScriptedProfile(const std::string& extraLines = "");
// The path of the working folder now.
std::string WorkingFolder();
