/*
 * Checks a dialog's measured control rectangles and text sizes against layout rules and returns
 * one Finding per broken rule. CheckDialog runs two passes: first each control alone (inside the
 * client area, enough room for its text), then each unordered pair (overlap between ordinary
 * controls, or straddling a group box's frame). GroupInterior shrinks a group box by its frame
 * margin and title band, and both the pair check and InnermostGroup test containment against it.
 * Make fills a Finding with names from ControlName, and Describe turns it into one line.
 */
#include "dialog_rules.h"

#include <cstdio>

namespace layout {
namespace {

// The frame of a group box is drawn at its edges; a control inside keeps this far off.
constexpr int kFrameMargin = 2;

// Rectangles are half-open, so touching edges do not intersect: right 20 against left 20 passes,
// while right 21 shares the column x=20.
bool Intersects(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Comparisons are inclusive, so a rectangle equal to the outer one counts as contained.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Format(const Rect& r) {
    char text[64];
    // Four ints with their separators always fit in 64 characters, so nothing is cut off.
    std::snprintf(text, sizeof text, "[%d,%d %dx%d]", r.left, r.top, r.Width(), r.Height());
    return text;
}

// The innermost group box that holds the control wholly, or -1.
int InnermostGroup(const Dialog& d, std::size_t index) {
    // Among group boxes whose interior holds the control, a later one replaces the current best
    // only if it fits inside that best's interior, so nested boxes resolve to the deepest one.
    int best = -1;
    for (std::size_t g = 0; g < d.controls.size(); ++g) {
        const Control& group = d.controls[g];
        if (g == index || group.kind != ControlKind::GroupBox ||
            !Contains(GroupInterior(group), d.controls[index].rect))
            continue;
        if (best < 0 || Contains(GroupInterior(d.controls[best]), group.rect))
            best = static_cast<int>(g);
    }
    return best;
}

bool IsButton(const Control& c) {
    return c.kind == ControlKind::PushButton || c.kind == ControlKind::CheckBox;
}

// A picture in a group box may lie under a button of that group, as a knob under its own
// buttons.
bool PictureUnderItsButton(const Dialog& d, std::size_t a, std::size_t b) {
    const Control& first = d.controls[a];
    const Control& second = d.controls[b];
    // The pair may come in either order. Both controls must sit in the same innermost group, and
    // that group must exist, since -1 never passes.
    const bool pictureAndButton = (first.kind == ControlKind::Picture && IsButton(second)) ||
                                  (second.kind == ControlKind::Picture && IsButton(first));
    const int group = InnermostGroup(d, a);
    return pictureAndButton && group >= 0 && group == InnermostGroup(d, b);
}

Finding Make(const Dialog& d, const char* rule, const Control& first, const Control* second,
             const std::string& detail) {
    Finding f;
    f.binary = d.binary;
    f.dialog = d.id;
    f.rule = rule;
    f.first = ControlName(first);
    // An empty second marks a one-control finding, and Describe then leaves out the " / " part.
    f.second = second ? ControlName(*second) : "";
    f.detail = detail;
    return f;
}

} // namespace

std::string ControlName(const Control& c) {
    // An id of -1 or 0xFFFF counts as no id, so the name falls back to the text.
    if (c.id != -1 && c.id != 0xFFFF)
        return std::to_string(c.id);
    if (c.text.empty())
        return c.kind == ControlKind::Picture ? "picture" : "\"\"";
    std::string name = "\"";
    for (char ch : c.text)
        name += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    return name + "\"";
}

Rect GroupInterior(const Control& group) {
    Rect r = group.rect;
    // Without a title the top line runs through the middle of the title band.
    r.top += group.text.empty() ? group.lineHeight / 2 + kFrameMargin : group.lineHeight;
    r.left += kFrameMargin;
    r.right -= kFrameMargin;
    r.bottom -= kFrameMargin;
    return r;
}

std::vector<Finding> CheckDialog(const Dialog& d) {
    std::vector<Finding> findings;
    const std::size_t n = d.controls.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Control& c = d.controls[i];
        if (!Contains(d.client, c.rect))
            findings.push_back(
                Make(d, "inside", c, nullptr,
                     Format(c.rect) + " reaches past the client area " + Format(d.client)));
        // A field's text shows inside its margins; any other text in the whole control.
        const bool field = !c.shows.empty();
        // The comparison is strict: a label needing 51 fails in a 44-wide rect but passes at
        // exactly 51.
        const int roomWidth = field ? c.roomWidth : c.rect.Width();
        const int roomHeight = field ? c.roomHeight : c.rect.Height();
        if (c.needWidth > roomWidth || c.needHeight > roomHeight) {
            char room[96];
            std::snprintf(room, sizeof room, "needs %dx%d, has %dx%d", c.needWidth, c.needHeight,
                          roomWidth, roomHeight);
            findings.push_back(field ? Make(d, "field", c, nullptr, "\"" + c.shows + "\" " + room)
                                     : Make(d, "text", c, nullptr, room));
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const Control& a = d.controls[i];
            const Control& b = d.controls[j];
            const bool aGroup = a.kind == ControlKind::GroupBox;
            const bool bGroup = b.kind == ControlKind::GroupBox;
            if (!aGroup && !bGroup) {
                if (Intersects(a.rect, b.rect) && !PictureUnderItsButton(d, i, j))
                    findings.push_back(
                        Make(d, "overlap", a, &b, Format(a.rect) + " and " + Format(b.rect)));
                continue;
            }
            // A group box and another control, or two group boxes: one holds the other, or
            // they are apart.
            const Control& group = aGroup ? a : b;
            const Control& other = aGroup ? b : a;
            // A control that is apart or wholly inside the interior passes. A button at top 20 in
            // a box whose interior starts at 26 intersects it without being contained, so it is
            // reported.
            if (!Intersects(group.rect, other.rect) || Contains(GroupInterior(group), other.rect))
                continue;
            // Pairs are taken by index, not by nesting, so with two group boxes either one may be
            // the outer; this also accepts a lying inside b's interior.
            if (aGroup && bGroup && Contains(GroupInterior(other), group.rect))
                continue;
            findings.push_back(
                Make(d, "group", other, &group,
                     Format(other.rect) + " lies partly in group " + Format(group.rect)));
        }
    }
    // Single-control findings for every control come before all pair findings, and the pairs
    // follow in i, then j, order.
    return findings;
}

std::string Describe(const Finding& f) {
    std::string line =
        f.binary + " dialog " + std::to_string(f.dialog) + ": " + f.rule + " " + f.first;
    if (!f.second.empty())
        line += " / " + f.second;
    return line + ": " + f.detail;
}

} // namespace layout
