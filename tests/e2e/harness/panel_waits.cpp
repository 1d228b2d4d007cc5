// Waits for a panel emulator's frames.
#include "panel_waits.h"

#include "panel_emulator.h"

namespace e2e {

int WaitForFrame(PanelEmulator& panel, const char* text, int timeoutMs, std::size_t from) {
    return panel.WaitForRecord(text, timeoutMs, from);
}

std::string FrameTexts(PanelEmulator& panel) {
    std::string out;
    for (const ReceivedFrame& frame : panel.Frames()) {
        if (!out.empty())
            out += ' ';
        // A frame whose text is empty shows as "(empty)", so the space-separated list still shows
        // that frame in failure messages.
        out += frame.record.text[0] ? frame.record.text : "(empty)";
    }
    return out;
}

} // namespace e2e
