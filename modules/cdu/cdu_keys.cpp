// The CDU key matrix (cdu_keys.h): the mode switch, key addresses and the panel-window
// search, and the slot player.
//
// The module has no built-in action for a key: every key message replays the key's slot of
// the active map, and a key whose slot is empty does nothing visible. Nothing is reported.
#include "cdu_keys.h"

#include "cdu_variant.h"

#include "cdu_state.h"
#include "clock.h"
#include "keymap_player.h"

namespace {

// The pause after the mode slot is played, and before the search after an unreadable key.
constexpr std::uint32_t kCduModePauseMs = 100;

// A key address as the message gives it; -1 where the message gives none.
struct KeyAddress {
    int column;
    int row;
};

// Character at of text, or 0 when the text ends before it: nothing behind the text's end
// is read.
unsigned char TextChar(const char* text, int at) {
    for (int i = 0; i < at; ++i)
        if (text[i] == '\0')
            return 0;
    return static_cast<unsigned char>(text[at]);
}

// Reads "R<row>" and "C<column>" at the text's first and third characters, in that order,
// so that a later letter overrides an earlier one of its kind. A value is the low four bits
// of the character behind its letter, whatever that character is ('A' reads 1, ':' 10).
KeyAddress ReadKeyAddress(const char* text) {
    KeyAddress key{-1, -1};
    for (int at = 0; at <= 2; at += 2) {
        const unsigned char letter = TextChar(text, at);
        const int value = TextChar(text, at + 1) & 0x0F;
        if (letter == 'R')
            key.row = value;
        else if (letter == 'C')
            key.column = value;
    }
    return key;
}

bool KeyIsValid(const KeyAddress& key) {
    return key.column >= 0 && key.column < kCduColumns && key.row >= 0 && key.row < kCduRows;
}

void PlaySlot(int slot) {
    PlayCduKeyMapSlot(slot / kCduRows, slot % kCduRows);
}

// The mode switch: plays the mode slot in the map being left when its mode was chosen,
// makes map the active one and plays its mode slot.
void EnterMode(bool& leftMode, bool& enteredMode, const KeyMapImage& map) {
    if (leftMode) {
        PlaySlot(kCduModeSlot);
        leftMode = false;
    }
    ActiveKeyMap = map;
    enteredMode = true;
    PlaySlot(kCduModeSlot);
    PauseMs(kCduModePauseMs);
}

// The attitude page keys of the Radio map: rows 4 and 5 of columns 0 to 2.
bool IsAttitudePageKey(const KeyAddress& key) {
    return (key.row == 4 || key.row == 5) && key.column <= 2;
}

void PlayKey(const KeyAddress& key) {
    if (!CduMode) {
        PlayCduKeyMapSlot(key.column, key.row);
        // Only a module whose keys turn the display shows the attitude page for them.
        if (IsAttitudePageKey(key) && kCduVariant.keySelectsAttitudePage)
            DisplaySource = kDisplayAttitudePage;
        return;
    }
    // Key strokes are framed by the frame slot; a slot that clicks the panel is not.
    const KeyMapStep first = ActiveKeyMap.Step(key.column * kCduRows + key.row, 0);
    if (KeyMapStepIsMouse(first)) {
        PlayCduKeyMapSlot(key.column, key.row);
        return;
    }
    PlaySlot(kCduKeyFrameSlot);
    PlayCduKeyMapSlot(key.column, key.row);
    PlaySlot(kCduKeyFrameSlot);
}

} // namespace

void HandleCduKeyMessage(char* text) {
    if (text == nullptr)
        return;
    const unsigned char first = TextChar(text, 0);
    const unsigned char second = TextChar(text, 1);
    if (first == 'O' && second == 'N') {
        EnterMode(RadioMode, CduMode, CduKeyMap);
        FindCduPanelWindow();
    } else if (first == 'O' && second == 'F') {
        EnterMode(CduMode, RadioMode, RadioKeyMap);
        // Until a search finds the Radio map's window its points are screen points.
        CduPanelWindow = nullptr;
    } else {
        const KeyAddress key = ReadKeyAddress(text);
        if (KeyIsValid(key)) {
            PlayKey(key);
        } else if (RadioMode) {
            PlaySlot(kCduWindowSearchSlot);
            PauseMs(kCduModePauseMs);
            FindCduPanelWindow();
        }
    }
    text[0] = '\0';
}

namespace {

// The shared player over the active map's one window block (CduPanelWindow). Its mouse
// steps use CduPanelWindow as the key matrix left it: the player never searches for it.
KeyMapPlayer CduPlayer() {
    KeyMapPlayer player{&ActiveKeyMap, &CduPanelWindow, &SimMainWindow, &SleepTime};
    player.searchesBeforeMouseStep = false;
    return player;
}

} // namespace

bool PlayCduKeyMapSlot(int column, int row) {
    if (column < 0 || column >= kCduColumns || row < 0 || row >= kCduRows)
        return false;
    return PlayKeyMapSlot(CduPlayer(), column * kCduRows + row);
}

void FindCduPanelWindow() {
    // The shared search over the active map's one block: an empty caption keeps the window.
    FindPanelWindows(CduPlayer());
}
