// KSV2_MCP_PMDG_744_FSUIPC's MCP display (ombrel_pmdg_display.h).
//
// The add-on's own speed, heading and altitude windows (pmdg_windows.h), then the pitch and
// bank fields. The panel's altitude window shows hundreds of feet.
#include "ombrel_pmdg_display.h"

#include "ombrel_attitude_fields.h"
#include "ombrel_state.h"
#include "pmdg_windows.h"

namespace {

// The three windows against the MCP caches (the altitude in hundreds of feet).
bool AnswerWindows(PanelRecord& record) {
    return AnswerPmdgWindows(record, {McpCaches.speed, McpCaches.heading, McpCaches.altitude});
}

} // namespace

void BuildPmdgMcpDisplay(PanelRecord& record) {
    RecordClear(record);
    if (AnswerWindows(record) || AnswerPitchField(record))
        return;
    AnswerBankField(record);
}
