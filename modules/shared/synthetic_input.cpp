// Input records of played key-map steps, and sending with bounded retries.
#include "synthetic_input.h"

#include "clock.h"

DesktopInput KeyPressInput(const KeyMapStep& step) {
    return DesktopKeyInput(KeyMapStepVirtualKey(step), KeyMapStepScanCode(step), step.b);
}

DesktopInput KeyReleaseInput(const KeyMapStep& step) {
    return DesktopKeyInput(KeyMapStepVirtualKey(step), KeyMapStepScanCode(step),
                           kDesktopKeyUp | (step.b & kDesktopKeyExtended));
}

int MouseStepInputs(std::uint32_t mouseCode, std::int32_t dx, std::int32_t dy,
                    DesktopInput records[4]) {
    const std::uint32_t at = kDesktopMouseMove | kDesktopMouseAbsolute;
    switch (mouseCode) {
    case MouseLeftClick:
        records[0] = DesktopMouseInput(dx, dy, at | kDesktopMouseLeftDown);
        records[1] = DesktopMouseInput(dx, dy, at | kDesktopMouseLeftUp);
        return 2;
    case MouseLeftDoubleClick:
        // Two passes, i = 0 and i = 2, fill slots 0 to 3 as down, up, down, up at the same point,
        // so the system sees two clicks in a row.
        for (int i = 0; i < 4; i += 2) {
            records[i] = DesktopMouseInput(dx, dy, at | kDesktopMouseLeftDown);
            records[i + 1] = DesktopMouseInput(dx, dy, at | kDesktopMouseLeftUp);
        }
        return 4;
    case MouseRightClick:
        records[0] = DesktopMouseInput(dx, dy, at | kDesktopMouseRightDown);
        records[1] = DesktopMouseInput(dx, dy, at | kDesktopMouseRightUp);
        return 2;
    case MouseWheelUp:
        records[0] = DesktopMouseInput(dx, dy, at | kDesktopMouseWheel, kDesktopWheelDelta);
        return 1;
    case MouseWheelDown:
        records[0] = DesktopMouseInput(dx, dy, at | kDesktopMouseWheel, -kDesktopWheelDelta);
        return 1;
    // On 0 nothing is written, so the caller must not read records.
    default:
        return 0; // move only, and the codes that name no action
    }
}

bool SendInputRecord(const DesktopInput& record) {
    // Attempts run from 0 to kInputRetries, so with 3 retries there are at most four sends and
    // three 100 ms pauses. The last refusal returns at once without pausing.
    for (int attempt = 0;; ++attempt) {
        // The send counts as inserted only when exactly one record went in. Any other count,
        // including 0, is a refusal.
        if (DesktopSendInput(record) == 1)
            return true;
        if (attempt == kInputRetries)
            return false;
        PauseMs(kInputRetryPauseMs);
    }
}
