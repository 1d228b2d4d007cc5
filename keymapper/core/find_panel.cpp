// Find: the simulator's panel window of one row, its size and style accepted into the
// window's block, and the recorded mouse points of the window's slots rescaled.
//
// Made sound: a handle kept from an earlier Find is used only while it still names a window;
// a window whose client width or height is below 1 is refused (a stored size of 0 would
// leave nothing to scale by); the points are scaled with the players' own clamped panel-point
// arithmetic; "No" sizes the window so that its client area, not its frame, has the stored
// size; and a Find that changes the block's caption, size or style marks the map modified.
#include "find_panel.h"

#include "keymap_point.h"
#include "mapper_frame.h"
#include "sim_window_classes.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kCaptionMissing[] =
    "Enter %s Panel Window's Caption Tiltle\nfor Mouse-Key mapping oreparation.";
constexpr char kNonSimulator[] = "Mapping for Non-MSFS Application.";
constexpr char kNotFound[] = "%s Panel Window NOT Found!\nEnter exact caption title and Open "
                             "%s Panel\nfor Mouse-Key Mapping Oreparation.";
constexpr char kNoClientArea[] = "%s Panel Window has no client area (Width=%d, Height=%d).\n"
                                 "Open %s Panel at a usable size\nfor Mouse-Key Mapping.";
constexpr char kSizeLine[] = "Size: Width=%d, Height=%d\n";
constexpr char kStyleUndocked[] = "Style: Undocked";
constexpr char kStyleDocked[] = "Style: Docked";
constexpr char kStyleNote[] = "*\n\n   * Diffrent style may cause mismatched pointer problem!";
constexpr char kAccept[] = "\n\n        Accept current %s panel window setting?";
constexpr char kResized[] = "Window is Re-sized!\nDo you want to apply Scaling?";
constexpr char kDoNotResize[] = "Do NOT resize %s panel window, until Mouse-Key mapping finished.";

struct Candidate {
    DesktopWindow window = nullptr;
    int style = kPanelStyleDocked;
};

const MapperWindowRow& Row(int block) {
    return Mapper().unit->rows[block];
}

int StoredStyle(const PanelWindowBlock& stored) {
    return stored.style & 0xFF;
}

// Step 3 and 4 of a Find: the window named caption, and the simulator's main window.
Candidate FindCandidate(MapperWindow& window, int block, const char* caption,
                        const char* boxCaption) {
    MapperState& m = Mapper();
    Candidate c;
    m.SimMainWindow = DesktopFindWindow(kSimMainClass, nullptr);
    if (m.SimMainWindow) {
        c.window = DesktopFindChildWindow(m.SimMainWindow, kSimDockedPanelClass, caption);
        c.style = kPanelStyleDocked;
        if (!c.window) {
            c.window = DesktopFindWindow(kSimFloatingPanelClass, caption);
            c.style = kPanelStyleFloating;
        }
        if (c.window)
            m.findStyle[block] = static_cast<std::uint16_t>(c.style);
    } else if (m.PanelWindowHandles[block] && DesktopWindowExists(m.PanelWindowHandles[block])) {
        // The simulator is gone but the window found before is still there: measured again.
        c.window = m.PanelWindowHandles[block];
        c.style =
            m.unit->rememberFindStyle ? m.findStyle[block] : StoredStyle(m.image.Block(block));
    }
    if (!c.window) {
        m.SimMainWindow = nullptr;
        c.window = DesktopFindWindow(nullptr, caption);
        c.style = kPanelStyleFloating;
        if (c.window) {
            m.findStyle[block] = kPanelStyleFloating;
            UiMessageBox(&window, kNonSimulator, boxCaption, UiIcon::Exclamation);
        }
    }
    return c;
}

// Appends tail to the text in buffer (size bytes), cut where the buffer ends.
void AppendText(char* buffer, std::size_t size, const char* tail) {
    const std::size_t used = std::strlen(buffer);
    std::snprintf(buffer + used, size - used, "%s", tail);
}

bool SameBlock(const PanelWindowBlock& a, const PanelWindowBlock& b) {
    return std::strcmp(a.caption, b.caption) == 0 && a.width == b.width && a.height == b.height &&
           a.style == b.style;
}

// The mouse points of block's slots, recorded at the stored size, for width x height.
void RescaleSlots(int block, const PanelWindowBlock& stored, int width, int height) {
    KeyMapImage& image = Mapper().image;
    for (int slot = 0; slot < image.SlotCount(); ++slot) {
        if (image.SlotBlock(slot) != block)
            continue;
        for (int j = 0; j < kKeyMapStepsPerSlot; ++j) {
            const KeyMapStep step = image.Step(slot, j);
            if (!KeyMapStepIsMouse(step))
                continue;
            const PanelPoint p = ScalePanelPoint({KeyMapStepX(step), KeyMapStepY(step)},
                                                 stored.width, stored.height, width, height);
            image.SetStep(slot, j, KeyMapMouseStep(step.code, p.x, p.y));
        }
    }
}

// "No": the window's client area back to the stored size; it comes to the top, stays put.
void SizeBack(DesktopWindow panel, const PanelWindowBlock& stored) {
    DesktopRect outer{};
    int width = 0, height = 0;
    if (!DesktopGetWindowRect(panel, &outer) || !DesktopGetClientSize(panel, &width, &height))
        return;
    const int frameWidth = (outer.right - outer.left) - width;
    const int frameHeight = (outer.bottom - outer.top) - height;
    DesktopSetWindowPos(panel, nullptr, 0, 0, stored.width + frameWidth,
                        stored.height + frameHeight, kDesktopPosNoMove);
}

void Accept(MapperWindow& window, int block, const Candidate& c, int width, int height,
            const char* boxCaption) {
    MapperState& m = Mapper();
    PanelWindowBlock stored = m.image.Block(block);
    const float sx = static_cast<float>(width) / static_cast<float>(stored.width);
    const float sy = static_cast<float>(height) / static_cast<float>(stored.height);
    bool scale = sx != 1.0f || sy != 1.0f;
    if (scale &&
        UiMessageBox(&window, kResized, boxCaption, UiIcon::Question, UiButtons::YesNo) != kIdYes)
        scale = false;
    if (scale || c.style != StoredStyle(stored))
        MarkMapModified(window);
    if (scale)
        RescaleSlots(block, stored, width, height);
    stored.width = width;
    stored.height = height;
    stored.style = static_cast<std::uint16_t>((stored.style & 0xFF00) | (c.style & 0xFF));
    m.image.SetBlock(block, stored);
    const MapperWindowRow& row = Row(block);
    window.Enable(row.findButton, false);
    window.SetReadOnly(row.captionEdit, true);
    char text[160];
    std::snprintf(text, sizeof text, kDoNotResize, row.name);
    UiMessageBox(&window, text, boxCaption, UiIcon::Exclamation);
}

} // namespace

void ShowPanelWindowRow(MapperWindow& window, int block) {
    const MapperWindowRow& row = Row(block);
    const PanelWindowBlock b = Mapper().image.Block(block);
    char number[16];
    window.SetText(row.captionEdit, b.caption);
    if (row.widthEdit) {
        std::snprintf(number, sizeof number, "%d", static_cast<int>(b.width));
        window.SetText(row.widthEdit, number);
    }
    if (row.heightEdit) {
        std::snprintf(number, sizeof number, "%d", static_cast<int>(b.height));
        window.SetText(row.heightEdit, number);
    }
    if (row.styleEdit)
        window.SetText(row.styleEdit, (b.style & 0xFF) ? "Undocked" : "Docked");
}

void OnFindPanelWindow(MapperWindow& window, int block) {
    MapperState& m = Mapper();
    if (block < 0 || block >= m.image.BlockCount())
        return;
    const MapperWindowRow& row = Row(block);
    const PanelWindowBlock before = m.image.Block(block);
    char boxCaption[64];
    std::snprintf(boxCaption, sizeof boxCaption, "%s Panel Window Info.", row.name);
    char text[512];

    char caption[kPanelCaptionSize] = {};
    window.Text(row.captionEdit, caption, sizeof caption);
    m.image.SetCaption(block, caption);
    if (caption[0] == '\0') {
        std::snprintf(text, sizeof text, kCaptionMissing, row.name);
        UiMessageBox(&window, text, boxCaption, UiIcon::Stop);
    } else {
        const Candidate c = FindCandidate(window, block, caption, boxCaption);
        m.PanelWindowHandles[block] = c.window;
        int width = 0, height = 0;
        if (!c.window) {
            std::snprintf(text, sizeof text, kNotFound, row.name, row.name);
            UiMessageBox(&window, text, boxCaption, UiIcon::Stop);
            m.image.SetCaption(block, "");
            window.SetText(row.captionEdit, "");
        } else if (!DesktopGetClientSize(c.window, &width, &height) || width < 1 || height < 1) {
            m.PanelWindowHandles[block] = nullptr;
            std::snprintf(text, sizeof text, kNoClientArea, row.name, width, height, row.name);
            UiMessageBox(&window, text, boxCaption, UiIcon::Stop);
        } else {
            PanelWindowBlock stored = m.image.Block(block);
            const bool otherStyle = c.style != StoredStyle(stored);
            const char* asked = row.questionName ? row.questionName : row.name;
            char accept[96];
            std::snprintf(accept, sizeof accept, kAccept, asked);
            std::snprintf(text, sizeof text, kSizeLine, width, height);
            AppendText(text, sizeof text, c.style ? kStyleUndocked : kStyleDocked);
            AppendText(text, sizeof text, otherStyle ? kStyleNote : "");
            AppendText(text, sizeof text, accept);
            if (stored.width < 1 || stored.height < 1) { // the first Find of the block
                stored.width = width;
                stored.height = height;
                stored.style = static_cast<std::uint16_t>((stored.style & 0xFF00) | c.style);
                m.image.SetBlock(block, stored);
            }
            if (UiMessageBox(&window, text, boxCaption, UiIcon::Question, UiButtons::YesNo) ==
                kIdYes) {
                Accept(window, block, c, width, height, boxCaption);
            } else {
                SizeBack(c.window, stored);
                m.findStyle[block] = static_cast<std::uint16_t>(StoredStyle(stored));
            }
            ShowPanelWindowRow(window, block);
        }
    }
    if (!SameBlock(before, m.image.Block(block)))
        MarkMapModified(window);
}
