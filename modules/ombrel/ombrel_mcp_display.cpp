// The default aircraft's MCP display (ombrel_display.h).
#include "ombrel_display.h"

void BuildMcpDisplay(PanelRecord& record) {
    RecordClear(record);
}
