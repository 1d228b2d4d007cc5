// The CDU2's key messages and their slots (cdu2_keys.h).
//
//   "LSK" L1..L6 -> 0..5, R1..R6 -> 6..11 (line-select keys, left and right)
//   "FUN" 11..15 -> 12..16, 21..26 -> 17..22, 31..32 -> 23..24, 41..42 -> 25..26
//   "KEY" 1..9 -> 27..35, 0 -> 36, "." -> 37, "+" -> 38, A..Z -> 39..64,
//         SP -> 65, DEL -> 66, "/" -> 67, CLR -> 68
#include "cdu2_keys.h"

#include "cdu2_state.h"
#include "keymap_player.h"

#include <cstring>

namespace {

constexpr int kLskLeftFirst = 0;
constexpr int kLskRightFirst = 6;
constexpr int kLskPerSide = 6;

// The function keys by row ("FUN" then the row digit, then the key in the row from 1).
struct FunctionRow {
    char row;
    int keys;
    int firstSlot;
};
constexpr FunctionRow kFunctionRows[] = {{'1', 5, 12}, {'2', 6, 17}, {'3', 2, 23}, {'4', 2, 25}};

constexpr int kKeyDigitOne = 27;  // "1".."9" -> 27..35
constexpr int kKeyDigitZero = 36; // "0"
constexpr int kKeyDot = 37;
constexpr int kKeySign = 38;
constexpr int kKeyLetterA = 39; // "A".."Z" -> 39..64
constexpr int kKeySpace = 65;
constexpr int kKeyDelete = 66;
constexpr int kKeySlash = 67;
constexpr int kKeyClear = 68;

// The digit c as 1..count, or 0 when c is no such digit.
int KeyNumber(char c, int count) {
    return (c >= '1' && c < '1' + count) ? c - '0' : 0;
}

int LineSelectSlot(const char* key) {
    const int number = KeyNumber(key[1], kLskPerSide);
    if (number == 0)
        return kCdu2NoSlot;
    if (key[0] == 'L')
        return kLskLeftFirst + number - 1;
    if (key[0] == 'R')
        return kLskRightFirst + number - 1;
    return kCdu2NoSlot;
}

int FunctionSlot(const char* key) {
    for (const FunctionRow& row : kFunctionRows) {
        if (key[0] != row.row)
            continue;
        const int number = KeyNumber(key[1], row.keys);
        return number == 0 ? kCdu2NoSlot : row.firstSlot + number - 1;
    }
    return kCdu2NoSlot;
}

// The longer names are tested before the letter they begin with.
int KeyboardSlot(const char* key) {
    const char c = key[0];
    if (c == 'C' && std::strncmp(key + 1, "LR", 2) == 0)
        return kKeyClear;
    if (c == 'D' && std::strncmp(key + 1, "EL", 2) == 0)
        return kKeyDelete;
    if (c == 'S' && key[1] == 'P')
        return kKeySpace;
    if (c >= '1' && c <= '9')
        return kKeyDigitOne + (c - '1');
    if (c == '0')
        return kKeyDigitZero;
    if (c >= 'A' && c <= 'Z')
        return kKeyLetterA + (c - 'A');
    switch (c) {
    case '.':
        return kKeyDot;
    case '+':
        return kKeySign;
    case '/':
        return kKeySlash;
    default:
        return kCdu2NoSlot;
    }
}

} // namespace

int Cdu2KeySlot(const PanelRecord& record) {
    // The record holds at most 8 characters and its zero; the key is read from a copy that
    // is always terminated, so a record filled to its last byte is read safely.
    char text[kRecordTextMax + 1];
    std::memcpy(text, record.text, kRecordTextMax);
    text[kRecordTextMax] = '\0';
    const char* key = text + 3;
    if (std::strlen(text) < 4)
        return kCdu2NoSlot;
    if (std::strncmp(text, "LSK", 3) == 0)
        return LineSelectSlot(key);
    if (std::strncmp(text, "FUN", 3) == 0)
        return FunctionSlot(key);
    if (std::strncmp(text, "KEY", 3) == 0)
        return KeyboardSlot(key);
    return kCdu2NoSlot;
}

void HandleCduKeyCommand(const PanelRecord& record) {
    const int slot = Cdu2KeySlot(record);
    if (slot != kCdu2NoSlot)
        (void)PlayKeyMapSlot(Cdu2Player, slot); // an empty slot plays nothing
}
