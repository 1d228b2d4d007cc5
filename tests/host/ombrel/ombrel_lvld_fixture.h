// KSV2_MCP_LVLD_763_FSUIPC's code linked into the test, started and ready (OmbrelFixture),
// with the in-memory Level-D add-on at a zero record and no calls, and the Level-D display
// and course as a freshly loaded module holds them.
#pragma once

#include "ombrel_fixture.h"
#include "ombrel_lvld_state.h"

#include "lvld_fake.h"

#include <functional>
#include <string>
#include <vector>

class OmbrelLvldFixture : public OmbrelFixture {
  protected:
    void SetUp() override {
        OmbrelFixture::SetUp();
        LvldFakeReset();
        ResetOmbrelLvldState();
    }
    void TearDown() override {
        LvldFakeReset();
        OmbrelFixture::TearDown();
    }

    // Changes the add-on's record that the next ReadLVLDData hands out.
    static void Change(const std::function<void(LvldDataBlock&)>& change) {
        LvldDataBlock data = LvldFakeData();
        change(data);
        LvldFakeSetData(data);
    }

    // The polls' replies until one answers nothing (at most 20 polls).
    static std::vector<std::string> PollUntilQuiet() {
        std::vector<std::string> replies;
        for (int i = 0; i < 20; ++i) {
            std::string reply = Poll();
            if (reply.empty())
                break;
            replies.push_back(reply);
        }
        return replies;
    }
};
