// FP_CMD's dispatch of the Tarvik module (tarvik_fpcmd.h).
//
// A poll ("DSP...") first streams the three page set-up texts, eight characters per poll,
// once per load of the module; after them every poll goes to the display poll. Any other
// record is matched by its three-letter group: "FUN" selects the page and is echoed, "FLP"
// and "GEA" act here, the other groups go to their handlers. Only "FUN" and, on the user
// page, "USR" can answer; every other message leaves the record empty.
#include "tarvik_fpcmd.h"

#include "link_words.h"
#include "clock.h"
#include "member_pointer.h"
#include "sim_link.h"
#include "sim_values.h"
#include "tarvik_actions.h"
#include "tarvik_display.h"
#include "tarvik_state.h"
#include "tarvik_variant.h"

#include <cstring>

namespace {

constexpr std::uint32_t kPageSelectPauseMs = 100;

// Gear and flaps: key-map slots, and the built-in actions for empty slots.
constexpr int kGearUpSlot = 1;
constexpr int kGearDownSlot = 2;
constexpr int kFlapsUpSlot = 3;   // "FLPDEC"
constexpr int kFlapsDownSlot = 4; // "FLPINC"
constexpr std::uint32_t kFlapsIncrControl = 65758;
constexpr std::uint32_t kFlapsDecrControl = 65759;
constexpr std::uint16_t kGearLeverOffset = 0x0BE8; // 4 bytes: 0 up, 16383 down
constexpr std::uint32_t kGearLeverUp = 0;
constexpr std::uint32_t kGearLeverDown = 16383;

// The groups whose handler takes the tail and never answers, in matching order.
struct GroupHandler {
    const char* group;
    MemberPointer<TarvikVariant, TarvikTailHandler> handle;
};
constexpr GroupHandler kTailHandlers[] = {
    {"ADF", &TarvikVariant::adf}, {"COM", &TarvikVariant::com}, {"DME", &TarvikVariant::dme},
    {"CRS", &TarvikVariant::crs}, {"NAV", &TarvikVariant::nav}, {"TRN", &TarvikVariant::trn},
    {"HDG", &TarvikVariant::hdg}, {"SPD", &TarvikVariant::spd}, {"ALT", &TarvikVariant::alt},
    {"VVS", &TarvikVariant::vvs}, {"BAR", &TarvikVariant::bar}, {"APM", &TarvikVariant::apm},
};

// True when the record's text begins with word (characters behind it are not looked at).
bool StartsWith(const PanelRecord& record, const char* word) {
    return std::strncmp(record.text, word, std::strlen(word)) == 0;
}

bool BlockUsesDefaultPanel(TarvikPanelBlock block) {
    return TarvikKeyMap.Block(block).useDefaultPanel != 0;
}

// "FUN": the page the panel selected. A page without its default panel is echoed with the
// seventh character '0', which tells the panel so.
void SelectPage(PanelRecord& record) {
    PauseMs(kPageSelectPauseMs);
    struct PageChoice {
        const char* word;
        TarvikPanelBlock block;
        TarvikPageMode withPanel;
        TarvikPageMode withoutPanel;
    };
    static constexpr PageChoice kPages[] = {
        {"FUNAPC", kApcBlock, kPageApValues, kPageApValuesNoPanel},
        {"FUNAPM", kApmBlock, kPageApModes, kPageApModesNoPanel},
        {"FUNUSR", kUserBlock, kPageUserKeys, kPageUserView},
    };
    if (StartsWith(record, "FUNRAD")) {
        DisplaySource = kDisplayCom1;
        PageMode = kPageRadio;
        return;
    }
    for (const PageChoice& page : kPages) {
        if (!StartsWith(record, page.word))
            continue;
        if (BlockUsesDefaultPanel(page.block)) {
            PageMode = page.withPanel;
        } else {
            PageMode = page.withoutPanel;
            record.text[6] = '0';
        }
        return;
    }
    PageMode = kPageNone;
}

// The built-in gear and flap actions through FSUIPC.
void FsuipcGearFlapFallback(GearFlapCommand command) {
    switch (command) {
    case GearFlapCommand::FlapsDown:
        SendSimControl(kFlapsIncrControl);
        break;
    case GearFlapCommand::FlapsUp:
        SendSimControl(kFlapsDecrControl);
        break;
    case GearFlapCommand::GearUp:
        SimWrite32(kGearLeverOffset, kGearLeverUp);
        break;
    case GearFlapCommand::GearDown:
        SimWrite32(kGearLeverOffset, kGearLeverDown);
        break;
    }
}

// Plays slot; when it is empty, the deliverable's built-in action for command.
void PlayGearFlapSlot(int slot, GearFlapCommand command) {
    if (PlayKeyMapSlot(slot))
        return;
    if (kTarvikVariant.gearFlapFallback != nullptr)
        kTarvikVariant.gearFlapFallback(command);
    else
        FsuipcGearFlapFallback(command);
}

void HandleFlaps(const PanelRecord& record) {
    if (StartsWith(record, "FLPINC"))
        PlayGearFlapSlot(kFlapsDownSlot, GearFlapCommand::FlapsDown);
    else if (StartsWith(record, "FLPDEC"))
        PlayGearFlapSlot(kFlapsUpSlot, GearFlapCommand::FlapsUp);
}

void HandleGear(const PanelRecord& record) {
    if (StartsWith(record, "GEAUP"))
        PlayGearFlapSlot(kGearUpSlot, GearFlapCommand::GearUp);
    else if (StartsWith(record, "GEADN"))
        PlayGearFlapSlot(kGearDownSlot, GearFlapCommand::GearDown);
}

// Copies the next 8 characters of the page text being streamed into record; false once
// all three texts are sent. A text ends when the position has passed its length; the poll
// that finds so goes on with the next text at once.
bool StreamPageLabels(PanelRecord& record) {
    for (int page = 0; page < kTarvikLabelPages; ++page) {
        if (PageLabelSent[page])
            continue;
        const char* text = PageLabelBuffer[page];
        const std::size_t length = strnlen(text, kPageLabelBufferSize);
        if (PageLabelPosition >= 0 && static_cast<std::size_t>(PageLabelPosition) <= length) {
            RecordClear(record);
            // The text's terminating zero, and zero bytes behind it, end a short last piece.
            const std::size_t left = kPageLabelBufferSize - PageLabelPosition;
            std::memcpy(record.text, text + PageLabelPosition,
                        left < kRecordTextMax ? left : kRecordTextMax);
            PageLabelPosition += kRecordTextMax;
            return true;
        }
        PageLabelSent[page] = true;
        PageLabelPosition = 0;
    }
    return false;
}

} // namespace

void DispatchPanelRecord(PanelRecord& record) {
    if (!ModuleReady) {
        RecordClear(record);
        return;
    }
    if (RecordHasGroup(record, kGroupDisplay)) {
        if (StreamPageLabels(record))
            return;
        RecordClear(record);
        if (kTarvikVariant.answerPoll != nullptr)
            kTarvikVariant.answerPoll(record);
        else
            AnswerDisplayPoll(record);
        return;
    }
    if (kTarvikVariant.readSimVersion != nullptr)
        kTarvikVariant.readSimVersion();
    else
        ReadSimVersion(SimVersion, SimRequest);

    char* tail = record.text + 3;
    if (RecordHasGroup(record, "FUN")) {
        SelectPage(record);
        return;
    }
    if (RecordHasGroup(record, "FLP")) {
        HandleFlaps(record);
        RecordClear(record);
        return;
    }
    if (RecordHasGroup(record, "GEA")) {
        HandleGear(record);
        RecordClear(record);
        return;
    }
    for (const GroupHandler& handler : kTailHandlers) {
        if (RecordHasGroup(record, handler.group)) {
            (kTarvikVariant.*handler.handle)(tail);
            RecordClear(record);
            return;
        }
    }
    if (RecordHasGroup(record, "USR")) {
        // The handlers read the tail from a copy: the reply may overwrite the record.
        PanelRecord message = record;
        RecordClear(record);
        if (PageMode == kPageUserKeys)
            kTarvikVariant.userKeys(message.text + 3, record);
        else if (PageMode == kPageUserView)
            kTarvikVariant.userPage(message.text + 3, record);
        return;
    }
    RecordClear(record);
}
