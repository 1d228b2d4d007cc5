// StandinWineTest: end-to-end tests that drive sim-standin, the simulator stand-in, under
// Wine: start it, send it commands and wait for its answers and event lines.
//
// The commands reach its standard input through a named pipe in the test's scratch folder
// (the harness's processes offer no writable standard input). Every command gets exactly
// one answer line; Command() waits for the first line after the command that starts with
// the expected word (or with "error") and returns it.
//
//   Process& sim = StartStandin({"--fsuipc-version", "0x37100000"});
//   EXPECT_EQ(Command("get 0x3304 4", "value"), "value 0x3304 923795456");
#pragma once

#include "wine_test.h"

#include <string>
#include <vector>

class StandinWineTest : public e2e::WineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts sim-standin.exe with args and waits for its "ready" line; the process, which
    // is not running (and the test failed) when it could not be started.
    e2e::Process& StartStandin(const std::vector<std::string>& args = {});
    // The same for another stand-in program of the Windows build that takes commands on
    // standard input and says "ready" first (e.g. "xplane-standin.exe"); it runs in the
    // scratch folder.
    e2e::Process& StartStandinProgram(const std::string& exe, const std::vector<std::string>& args);

    // Sends one command line.
    void Send(const std::string& line);

    // Sends line and returns the first complete output line written after it that starts
    // with answer or with "error"; empty (and a test failure) at the deadline.
    std::string Command(const std::string& line, const std::string& answer);

    // Waits for a complete output line, written since mark (an Output() size), that starts
    // with text; the line, or empty at the deadline.
    std::string WaitForLine(const std::string& text, std::size_t mark = 0);

    // The stand-in's output so far, and the number of its lines that start with text.
    std::string Output() const;
    int CountLines(const std::string& text) const;

    // Sends "quit" and waits for the program to end; true when it ended with code 0.
    bool Quit();

  private:
    e2e::Process* standin_ = nullptr;
    int input_ = -1;
};
