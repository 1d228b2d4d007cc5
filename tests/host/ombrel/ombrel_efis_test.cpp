// The Ombrel EFIS and user-control handlers ("MIN", "BAR", "NDM", "NDR", "EFI", "CTL"),
// driven through FP_CMD's dispatch, and every handler of the unit called on a tail of its
// own size.
#include "ombrel_ap_handlers.h"
#include "ombrel_fixture.h"
#include "ombrel_handler_checks.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace ombrel_checks;

constexpr std::uint32_t kBaro = 0x0330;

const std::vector<HandlerCase> kEfisCases = {
    // Minimums: no fast steps.
    {"MINSEL", {}, {}, {}},
    {"MINSEL", {40}, {40}, {}},
    {"MIN+", {}, {}, {Control(66321)}},
    {"MIN++", {}, {}, {Control(66321)}},
    {"MIN-", {}, {}, {Control(66322)}},
    {"MIN+", {41}, {41}, {}},
    {"MIN--", {42}, {42}, {}},
    {"MINSE", {40}, {}, {}},

    // Barometer: the fallback reads and writes back with a 16-bit wrap; a doubled sign
    // plays the single-step slot and makes the fallback's step 10.
    {"BARSEL", {}, {}, {Control(65584)}},
    {"BARSEL", {43}, {43}, {}},
    {"BAR+", {}, {}, {Read(kBaro, 2), Write(kBaro, 2, 16213)}, {kBaro, 2, 16212}},
    {"BAR++", {}, {}, {Read(kBaro, 2), Write(kBaro, 2, 16222)}, {kBaro, 2, 16212}},
    {"BAR-", {}, {}, {Read(kBaro, 2), Write(kBaro, 2, 16211)}, {kBaro, 2, 16212}},
    {"BAR--", {}, {}, {Read(kBaro, 2), Write(kBaro, 2, 16202)}, {kBaro, 2, 16212}},
    {"BAR+-", {}, {}, {Read(kBaro, 2), Write(kBaro, 2, 16213)}, {kBaro, 2, 16212}},
    {"BAR++", {}, {}, {Read(kBaro, 2), Write(kBaro, 2, 4)}, {kBaro, 2, 0xFFFA}},
    {"BAR--", {}, {}, {Read(kBaro, 2), Write(kBaro, 2, 0xFFFA)}, {kBaro, 2, 4}},
    {"BAR+", {44}, {44}, {}},
    {"BAR++", {44}, {44}, {}},
    {"BAR-", {45}, {45}, {}},
    {"BAR--", {45}, {45}, {}},
    {"BARX", {}, {}, {}},

    // Map mode and range: slots only.
    {"NDMSEL", {52}, {52}, {}},
    {"NDM+", {51}, {51}, {}},
    {"NDM-", {50}, {50}, {}},
    {"NDM+", {}, {}, {}},
    {"NDRSEL", {53}, {53}, {}},
    {"NDR+", {57}, {57}, {}},
    {"NDR-", {56}, {56}, {}},
    {"NDRSEL", {}, {}, {}},

    // EFIS buttons: slots only, the characters tested in order.
    {"EFIFPV", {46}, {46}, {}},
    {"EFIMTR", {47}, {47}, {}},
    {"EFIVOR1", {48}, {48}, {}},
    {"EFIVO 1", {48}, {48}, {}},
    {"EFIADF1", {49}, {49}, {}},
    {"EFIVOR2", {54}, {54}, {}},
    {"EFIADF2", {55}, {55}, {}},
    {"EFIVOR3", {48, 54}, {}, {}},
    {"EFIWX", {58}, {58}, {}},
    {"EFISTA", {59}, {59}, {}},
    {"EFIWPT", {60}, {60}, {}},
    {"EFIARPT", {61}, {61}, {}},
    {"EFIA PT", {61}, {61}, {}},
    // "AD" has chosen the ADF branch: a later mismatch ends the handler.
    {"EFIADPT", {49, 55, 61}, {}, {}},
    {"EFIDAT", {62}, {62}, {}},
    {"EFIPOS", {63}, {63}, {}},
    {"EFITER", {64}, {64}, {}},
    {"EFITER", {}, {}, {}},
    {"EFIXYZ", {}, {}, {}},

    // User-control buttons: slot 65 plus the digit, else a control or the 1-byte write.
    {"CTLBN0", {}, {}, {Control(66079)}},
    {"CTLBN1", {}, {}, {Control(65700)}},
    {"CTLBN2", {}, {}, {Control(66080)}},
    {"CTLBN3", {}, {}, {Control(65759)}},
    {"CTLBN4", {}, {}, {Control(65758)}},
    {"CTLBN5", {}, {}, {Write(0x2F80, 1, 0)}},
    {"CTLBN6", {}, {}, {Control(66299)}},
    {"CTLBN7", {}, {}, {Control(66298)}},
    {"CTLBN0", {65}, {65}, {}},
    {"CTLBN5", {70}, {70}, {}},
    {"CTLBN7", {72}, {72}, {}},
    {"CTLBN8", {}, {}, {}},
    {"CTLBN", {}, {}, {}},
    {"CTLBX1", {66}, {}, {}},
};

class OmbrelEfisTest : public OmbrelFixture, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(OmbrelEfisTest, RecordPlaysItsSlotElseActs) {
    const HandlerCase& c = GetParam();
    FillSlots(c.filled);
    SetPreset(c.preset);

    EXPECT_EQ(Handle(c.record), "");

    EXPECT_EQ(PlayedSlots(), c.played);
    EXPECT_EQ(Requests(), c.requests);
}

INSTANTIATE_TEST_SUITE_P(Records, OmbrelEfisTest, ::testing::ValuesIn(kEfisCases));

using OmbrelTailTest = OmbrelFixture;

// Called on a tail of its own size, each handler reads nothing behind the tail's
// terminating zero (the sanitizer sees a read past the buffer) and ends by emptying it.
TEST_F(OmbrelTailTest, HandlersReadNoFurtherThanTheTail) {
    using Handler = void (*)(char*);
    const Handler handlers[] = {HandleAplCommand, HandleCtlCommand, HandleMinCommand,
                                HandleBarCommand, HandleNdmCommand, HandleNdrCommand,
                                HandleEfiCommand, HandleObsCommand, HandleSpdCommand,
                                HandleHdgCommand, HandleAltCommand, HandleVvsCommand};
    const char* tails[] = {"",    "0",  "09",  "090",  "090+", "-",  "+",  "S",   "SE",  "SEL",
                           "M",   "MA", "MAS", "MAST", "TOG",  "AT", "FD", "CMD", "CWS", "VO",
                           "VOR", "AD", "ADF", "A",    "AR",   "BN", "HL", "LV",  "LVL"};
    for (Handler handle : handlers) {
        for (const char* text : tails) {
            SCOPED_TRACE(text);
            const std::size_t size = std::strlen(text) + 1;
            std::unique_ptr<char[]> tail(new char[size]);
            std::memcpy(tail.get(), text, size);
            handle(tail.get());
            EXPECT_EQ(tail[0], '\0');
        }
    }
}

} // namespace
