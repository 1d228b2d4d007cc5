// The five mapper programs' units as the tests walk them (see mapper_units.h).
#include "mapper_units.h"

#include "brisko_mapper.h"
#include "cdu2_mapper.h"
#include "ombrel_mapper.h"
#include "tarvik_mapper.h"
#include "ubrisko_mapper.h"

namespace {

std::set<int> Range(int first, int last) {
    std::set<int> out;
    for (int s = first; s <= last; ++s)
        out.insert(s);
    return out;
}

std::string Source(const char* relative) {
    return std::string(KSV2_SOURCE_DIR) + "/" + relative;
}

} // namespace

const std::vector<MapperProgram>& MapperPrograms() {
    const std::string core = Source("keymapper/core/mapper_resources.h");
    static const std::vector<MapperProgram> programs = {
        // Brisko: slots 1 to 120; the View dialog's "X", "Y", "Z", "T" (slots 117 to 120)
        // never enabled.
        {"Brisko",
         &BriskoMapperUnit,
         Source("keymapper/brisko/KSV2_Brisko_KeyMapper.rc"),
         "Kestov/Brisko  Key Mapper",
         "Kestov/Brisko \nKey Mapper",
         {core, Source("keymapper/brisko/brisko_resource.h")},
         Range(1, 120),
         {1153, 1155, 1156, 1157}},
        // Ombrel: slots 1 to 87; the V/S fast buttons (slots 81, 82) never enabled.
        {"Ombrel",
         &OmbrelMapperUnit,
         Source("keymapper/ombrel/KSV2_MCP_KeyMapper.rc"),
         "Kestov/Pelcor's Ombrel  Key Mapper",
         "Kestov/Pelcor Ombrel(MCP/EFIS/User-CTL)\nKey Mapper",
         {core, Source("keymapper/ombrel/ombrel_resource.h")},
         Range(1, 87),
         {1187, 1186}},
        // Tarvik: slots 1 to 64 (slot 0 has no button); BARO and V/S "<<", ">>" disabled.
        {"Tarvik",
         &TarvikMapperUnit,
         Source("keymapper/tarvik/KSV2_Tarvk_KeyMapper.rc"),
         "Kestov/Tarvik Key Mapper",
         "Kestov/Tarvik\nKey Mapper",
         {core, Source("keymapper/tarvik/tarvik_resource.h")},
         Range(1, 64),
         {1203, 1204, 1211, 1212}},
        // Small Brisko: all 23 slots, all buttons enabled.
        {"SmallBrisko",
         &SmallBriskoMapperUnit,
         Source("keymapper/ubrisko/KSV2_uBrisko_KeyMapper.rc"),
         "Kestov/u-Brisko  Key Mapper",
         "Kestov/u-Brisko \nKey Mapper",
         {core, Source("keymapper/ubrisko/ubrisko_resource.h")},
         Range(0, 22),
         {}},
        // CDU2: all 69 slots, all keys enabled.
        {"Cdu2",
         &Cdu2MapperUnit,
         Source("keymapper/cdu2/KSV2_CDU2_KeyMapper.rc"),
         "Kestov v2/CDU-II Key Mapper",
         "Kestov v2\nPelcor's CDU-II\nKey Mapper",
         {core, Source("keymapper/cdu2/cdu2_resource.h")},
         Range(0, 68),
         {}},
    };
    return programs;
}

std::vector<PlacedSlotButton> AllSlotButtons(const MapperUnit& unit) {
    std::vector<PlacedSlotButton> out;
    for (int i = 0; i < unit.slotButtonCount; ++i)
        out.push_back({IDD_MAPPER, unit.slotButtons[i]});
    for (int p = 0; p < unit.partButtonCount; ++p) {
        const MapperPartDialog& part = *unit.partButtons[p].dialog;
        for (int i = 0; i < part.buttonCount; ++i)
            out.push_back({part.templateId, part.buttons[i]});
    }
    return out;
}
