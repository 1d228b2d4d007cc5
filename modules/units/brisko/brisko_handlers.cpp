// The Brisko module's button handlers: the CDU keyboard, the AUX, ND and MFD buttons. Each
// button plays one key-map slot; a text that selects none plays nothing.
#include "brisko_handlers.h"

#include "brisko_state.h"
#include "keymap_player.h"

#include <cstring>

namespace {

// Keys named by two or three characters; a three-character name needs all three.
struct NamedKey {
    const char* name;
    int slot;
};
constexpr NamedKey kNamedKeys[] = {
    {"IN", 13}, {"RT", 14},  {"DEP", 15}, {"AT", 16},  {"VN", 17},  {"FI", 19},
    {"LE", 20}, {"HO", 21},  {"CO", 22},  {"PRO", 23}, {"EX", 24},  {"ME", 25},
    {"NA", 26}, {"PRE", 27}, {"NE", 28},  {"SP", 67},  {"DEL", 68}, {"CL", 70},
};

constexpr int kLineKeyLeftFirst = 1;  // L1..L6
constexpr int kLineKeyRightFirst = 7; // R1..R6
constexpr int kDigitOneSlot = 29;     // "1".."9"
constexpr int kDigitZeroSlot = 38;
constexpr int kLetterASlot = 41; // "A".."Z"

int SingleCharacterKeySlot(char key) {
    if (key >= '1' && key <= '9')
        return kDigitOneSlot + (key - '1');
    if (key >= 'A' && key <= 'Z')
        return kLetterASlot + (key - 'A');
    switch (key) {
    case '0':
        return kDigitZeroSlot;
    case '.':
        return 39;
    case '+':
        return 40;
    case '/':
        return 69;
    default:
        return 0;
    }
}

// Exactly one character, first..last: its offset from first plus base; else 0.
int SingleDigitSlot(const char* text, char last, int base) {
    if (text[0] < '1' || text[0] > last || text[1] != '\0')
        return 0;
    return base + (text[0] - '1');
}

void PlaySlot(int slot) {
    if (slot != 0)
        PlayKeyMapSlot(kBriskoPlayer, slot);
}

} // namespace

int CduKeySlot(const char* text) {
    if (text[0] == '\0')
        return 0;
    if (text[1] == '\0')
        return SingleCharacterKeySlot(text[0]);
    // The line-select keys: "L" or "R" and a digit 1..6. "LEGS" and "RTE" begin with the
    // same letters and are found among the named keys.
    if ((text[0] == 'L' || text[0] == 'R') && text[1] >= '1' && text[1] <= '6')
        return (text[0] == 'L' ? kLineKeyLeftFirst : kLineKeyRightFirst) + (text[1] - '1');
    for (const NamedKey& key : kNamedKeys)
        if (std::strncmp(text, key.name, std::strlen(key.name)) == 0)
            return key.slot;
    return 0;
}

int AuxButtonSlot(const char* text) {
    return SingleDigitSlot(text, '8', 71);
}

int MfdButtonSlot(const char* text) {
    if (text[0] != '\0' && text[1] != '\0')
        return 88; // button 10, whatever the characters
    return SingleDigitSlot(text, '9', 79);
}

int NdButtonSlot(const char* text) {
    if (text[0] != '\0' && text[1] != '\0') {
        // Buttons 10, 11, 12 by the second character.
        if (text[1] >= '0' && text[1] <= '2')
            return 98 + (text[1] - '0');
        return 0;
    }
    return SingleDigitSlot(text, '9', 89);
}

void HandleCduKeyCommand(const char* text) {
    PlaySlot(CduKeySlot(text));
}

void HandleAuxCommand(const char* text) {
    PlaySlot(AuxButtonSlot(text));
}

void HandleNdfCommand(const char* text) {
    PlaySlot(NdButtonSlot(text));
}

void HandleMfdCommand(const char* text) {
    PlaySlot(MfdButtonSlot(text));
}
