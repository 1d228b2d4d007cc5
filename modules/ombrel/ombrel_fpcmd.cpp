// FP_CMD's dispatch of the Ombrel module (ombrel_fpcmd.h).
//
// A poll goes to the display poll. Every other record reads the simulator version until it
// is known, then goes to the handler of its three-letter group; "MFD" and unknown groups are
// ignored. No message other than the poll is answered. A module without a simulator link
// answers nothing and reads nothing: its records only reach their handlers.
#include "ombrel_fpcmd.h"

#include "link_words.h"
#include "member_pointer.h"
#include "ombrel_display.h"
#include "ombrel_state.h"
#include "ombrel_variant.h"
#include "sim_link.h"

namespace {

// The groups in matching order; the first that matches takes the record.
struct GroupHandler {
    const char* group;
    MemberPointer<OmbrelVariant, OmbrelTailHandler> handle; // null: the group is ignored
};
constexpr GroupHandler kGroupHandlers[] = {
    {"MFD", nullptr},
    {"ADF", &OmbrelVariant::adf},
    {"COM", &OmbrelVariant::com},
    {"DME", &OmbrelVariant::dme},
    {"CRS", &OmbrelVariant::crs},
    {"NAV", &OmbrelVariant::nav},
    {"TRN", &OmbrelVariant::trn},
    {"OBS", &OmbrelVariant::obs},
    {"SPD", &OmbrelVariant::spd},
    {"HDG", &OmbrelVariant::hdg},
    {"ALT", &OmbrelVariant::alt},
    {"VVS", &OmbrelVariant::vvs},
    {"APL", &OmbrelVariant::apl},
    {"MIN", &OmbrelVariant::min},
    {"BAR", &OmbrelVariant::bar},
    {"NDM", &OmbrelVariant::ndm},
    {"NDR", &OmbrelVariant::ndr},
    {"EFI", &OmbrelVariant::efi},
    {"CTL", &OmbrelVariant::ctl},
};

} // namespace

void DispatchPanelRecord(PanelRecord& record) {
    if (!ModuleReady) {
        RecordClear(record);
        return;
    }
    if (RecordHasGroup(record, kGroupDisplay)) {
        RecordClear(record);
        if (kOmbrelVariant.usesSimLink)
            AnswerDisplayPoll(record);
        return;
    }
    if (kOmbrelVariant.usesSimLink)
        ReadSimVersion(SimVersion, SimRequest);

    for (const GroupHandler& entry : kGroupHandlers) {
        if (!RecordHasGroup(record, entry.group))
            continue;
        if (entry.handle != nullptr) {
            const OmbrelTailHandler handle = kOmbrelVariant.*entry.handle;
            if (handle != nullptr)
                handle(record.text + 3);
        }
        break;
    }
    RecordClear(record);
}
