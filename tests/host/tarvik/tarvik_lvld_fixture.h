// The Level-D module's tests' fixture: the Tarvik module code with the Level-D variant
// linked into the test, started and ready (TarvikFixture), the in-memory add-on at a zero
// record with no calls, and the Level-D pages' state as a freshly loaded module holds it.
#pragma once

#include "tarvik_fixture.h"

#include "lvld_fake.h"
#include "tarvik_lvld_state.h"

#include <string>
#include <vector>

class TarvikLvldFixture : public TarvikFixture {
  protected:
    void SetUp() override {
        TarvikFixture::SetUp();
        LvldFakeReset();
        ResetTarvikLvldState();
        ResetDisplayCaches(); // the start-up's values, the Level-D pages' included
        FsuipcFakeClearLog();
        FakeDesktopClearLog();
    }

    void TearDown() override {
        LvldFakeReset();
        TarvikFixture::TearDown();
    }

    // The add-on's record as the next ReadLVLDData hands it out, to change and set back.
    static LvldDataBlock Data() { return LvldFakeData(); }
    static void SetData(const LvldDataBlock& block) { LvldFakeSetData(block); }

    // The add-on commands sent so far, as "command value", oldest first.
    static std::vector<std::string> Commands() {
        std::vector<std::string> commands;
        const std::string prefix = "command ";
        for (const std::string& call : LvldFakeCalls())
            if (call.compare(0, prefix.size(), prefix) == 0)
                commands.push_back(call.substr(prefix.size()));
        return commands;
    }

    // Polls until the poll answers nothing (at most 40 polls); the replies in order.
    static std::vector<std::string> PollUntilQuiet() {
        std::vector<std::string> replies;
        for (int i = 0; i < 40; ++i) {
            std::string reply = Poll();
            if (reply.empty())
                break;
            replies.push_back(reply);
        }
        return replies;
    }
};
