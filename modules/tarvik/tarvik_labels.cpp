// The page set-up texts (tarvik_labels.h).
#include "tarvik_labels.h"

#include "tarvik_state.h"

#include <cstring>

namespace {

struct LabelPage {
    const char* head;
    const char* keys[2];
};

// Indexed like PageLabelBuffer.
constexpr LabelPage kLabelPages[kTarvikLabelPages] = {
    {"FUNAPC00DSPC0000DSPS0000DSP*", {"APC_Buff_0", "APC_Buff_1"}},
    {"FUNAPM00DSPC0000DSPS0000DSP*", {"APM_Buff_0", "APM_Buff_1"}},
    {"FUNUSR00DSPC0000DSPS0000DSP*", {"USR_Buff_0", "USR_Buff_1"}},
};

// Every 4-character piece of a label line is followed by this marker; sizeof counts its
// terminating zero, hence the minus one where it is appended.
constexpr char kPieceEnd[] = "DSP*";
constexpr int kPieceWidth = 4;

// Appends text (n characters) to out while room is left, keeping the zero at the end.
void Append(char* out, std::size_t size, std::size_t* at, const char* text, std::size_t n) {
    // Stopping one byte short of size keeps room for the zero written next; characters beyond that
    // are dropped, and *at stays on the zero.
    for (std::size_t i = 0; i < n && *at + 1 < size; ++i)
        out[(*at)++] = text[i];
    out[*at] = '\0';
}

void AppendLine(char* out, std::size_t size, std::size_t* at, const char* line) {
    // Not zero-terminated: blanks pad a short or null line to 16, so "HDG" becomes "HDG" and 13
    // blanks.
    char filled[kLabelLineWidth];
    std::memset(filled, ' ', sizeof filled);
    for (int i = 0; line != nullptr && i < kLabelLineWidth && line[i] != '\0'; ++i)
        filled[i] = line[i];
    // Four pieces of 4 characters plus "DSP*" give 32 characters per line, so 28 + 2 × 32 = 92.
    for (int piece = 0; piece < kLabelLineWidth; piece += kPieceWidth) {
        Append(out, size, at, filled + piece, kPieceWidth);
        Append(out, size, at, kPieceEnd, sizeof kPieceEnd - 1);
    }
}

} // namespace

void BuildPageLabelText(char* out, std::size_t size, const char* head, const char* line0,
                        const char* line1) {
    // With no buffer or no room even for the terminator, nothing is written.
    if (out == nullptr || size == 0)
        return;
    std::size_t at = 0;
    out[0] = '\0';
    Append(out, size, &at, head ? head : "", head ? std::strlen(head) : 0);
    AppendLine(out, size, &at, line0);
    AppendLine(out, size, &at, line1);
}

void BuildPageLabelBuffers(const ModuleIni& ini) {
    for (int page = 0; page < kTarvikLabelPages; ++page) {
        // Zero-filled, so each line starts empty before its key is read.
        char lines[2][kLabelLineSize] = {};
        for (int i = 0; i < 2; ++i)
            ModuleIniReadText(ini, kLabelPages[page].keys[i], lines[i], kLabelLineSize);
        BuildPageLabelText(PageLabelBuffer[page], sizeof PageLabelBuffer[page],
                           kLabelPages[page].head, lines[0], lines[1]);
    }
}
