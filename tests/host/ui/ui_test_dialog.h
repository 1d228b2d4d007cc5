// A dialog for the dialog-framework tests (both backends): its services are public, and
// its handlers log what reached them (on the dialog's thread) and can be steered by the
// test.
#pragma once

#include "ui.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

constexpr int kTestTemplate = 900;

class TestDialog : public CUiDialog {
  public:
    explicit TestDialog(int templateId = kTestTemplate) : CUiDialog(templateId) {}

    using CUiDialog::AppendSystemMenuEntry;
    using CUiDialog::CheckItem;
    using CUiDialog::EnableItem;
    using CUiDialog::GetItemText;
    using CUiDialog::GetTitle;
    using CUiDialog::IsItemChecked;
    using CUiDialog::IsItemEnabled;
    using CUiDialog::IsMinimized;
    using CUiDialog::KillTimer;
    using CUiDialog::ListAdd;
    using CUiDialog::ListCount;
    using CUiDialog::ListItemText;
    using CUiDialog::ListReset;
    using CUiDialog::ListSelect;
    using CUiDialog::ListSelection;
    using CUiDialog::Minimize;
    using CUiDialog::SetIconResource;
    using CUiDialog::SetItemText;
    using CUiDialog::SetTimer;
    using CUiDialog::SetTitle;

    // Steering, set before the dialog runs.
    std::function<void(TestDialog&)> onInit;
    bool swallowEnterAndEsc = false;
    bool ignoreClose = false;     // a dialog that stays when closed (it ignores SC_CLOSE)
    bool alwaysPaintIcon = false; // paint as a minimised window does
    std::function<bool(TestDialog&, unsigned)> onSysCommand; // true: handled
    std::function<void(TestDialog&, int, int)> onCommand;    // before the default
    std::function<void(TestDialog&, unsigned)> onTimer;

    // What reached the handlers, in order ("command 1005 0", "syscmd 0xF060", ...).
    std::vector<std::string> log;
    std::thread::id lastCommandThread;

  protected:
    bool OnInitDialog() override {
        log.push_back("init");
        if (onInit)
            onInit(*this);
        return true;
    }
    void OnCommand(int controlId, int notification) override {
        // The notices of the framework's constants; not the focus notices of real controls.
        if (notification == kNotifyClicked || notification == kNotifySelChange ||
            notification == kNotifyDropDown || notification == kNotifyEditChange)
            log.push_back("command " + std::to_string(controlId) + " " +
                          std::to_string(notification));
        lastCommandThread = std::this_thread::get_id();
        if (onCommand)
            onCommand(*this, controlId, notification);
        CUiDialog::OnCommand(controlId, notification);
    }
    void OnTimer(unsigned timerId) override {
        log.push_back("timer " + std::to_string(timerId));
        if (onTimer)
            onTimer(*this, timerId);
    }
    void OnSysCommand(unsigned command) override {
        char text[32];
        std::snprintf(text, sizeof text, "syscmd 0x%04X", command);
        log.push_back(text);
        if (onSysCommand && onSysCommand(*this, command))
            return;
        if (ignoreClose && command == kSysClose)
            return;
        CUiDialog::OnSysCommand(command);
    }
    void OnPaint() override {
        if (IsMinimized() || alwaysPaintIcon) {
            log.push_back("paint icon");
            DrawIconCentred(129);
        } else {
            DefaultPaint();
        }
    }
    bool PreTranslateKeyDown(int virtualKey) override {
        return swallowEnterAndEsc && (virtualKey == kKeyReturn || virtualKey == kKeyEscape);
    }
};

// Runs a dialog's DoModal on a thread of its own, as the user-interface thread. A test
// that fails early leaves no thread behind: the destructor quits the dialog until it ends.
class ModalRun {
  public:
    explicit ModalRun(CUiDialog& dialog)
        : dialog_(dialog), thread_([this] {
              result_ = dialog_.DoModal();
              done_ = true;
          }) {}
    ~ModalRun() {
        if (!thread_.joinable())
            return;
        while (!done_) {
            dialog_.PostQuit();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        thread_.join();
    }
    // Waits for DoModal to return; its result.
    int Join() {
        thread_.join();
        return result_;
    }

  private:
    CUiDialog& dialog_;
    int result_ = 0;
    std::atomic<bool> done_{false};
    std::thread thread_;
};
