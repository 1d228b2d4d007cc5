// Loading a module's key-map file: the path from the profile or the open-file dialog, and
// one raw read of up to the unit's size into the module-wide image.
//
// A module reads its key map at every start-up. The first key-map argument of init_FP_CMD
// names the file; when it is empty the user picks one in the open-file dialog, whose
// initial name is the path used last (so a cancelled dialog keeps it). The file is read
// with a single read of at most the unit's size straight into the image: nothing is
// checked or cleared, so a short file leaves the bytes behind its end as they were, and a
// long file contributes only its first bytes.
#pragma once

#include "keymap_image.h"

// A key-map path buffer: up to 259 characters and the terminating zero.
constexpr int kKeyMapPathSize = 260;

// Opens path as raw bytes, reads at most image.Size() bytes into image.Bytes() with one
// read and closes the file. False (image untouched) when the file cannot be opened.
bool KeyMapLoad(KeyMapImage& image, const char* path);

// What reading a key-map file found.
enum class KeyMapReadResult {
    Read,       // the file was read (as far as it goes)
    Missing,    // there is no such file
    Unreadable, // the file exists but could not be opened or read
};

// Reads path into image as KeyMapLoad does, telling a missing file from one that cannot
// be read. On Unreadable the image may hold part of the file.
KeyMapReadResult KeyMapRead(KeyMapImage& image, const char* path);

// Creates or truncates path and writes image's Size() bytes with one write. False when the
// file could not be created, the write was short, or closing it failed.
bool KeyMapSave(const KeyMapImage& image, const char* path);

// The open-file dialog of one unit's key maps: the first filter entry (its text and
// pattern) and the title differ per unit; the second entry is always "All Files (*.*)".
struct KeyMapFileDialog {
    const char* filterText;    // "KSV2 Key Map File (*.dat)"
    const char* filterPattern; // "KSV2_Tarvk_*.dat"
    const char* title;         // "Open File"
};

// Writes dialog's filter in the system's form into filter (size bytes): its entry, then
// "All Files (*.*)" with "*.*"; texts that do not fit are cut.
void KeyMapFileFilter(const KeyMapFileDialog& dialog, char* filter, std::size_t size);

// Shows the owner-less open-file dialog of dialog on path (pathSize bytes): the current text
// is the initial name and receives the choice; first filter selected, default extension
// "dat", the read-only check box hidden. True when a file was chosen; on cancel path keeps
// its text.
bool ChooseKeyMapFile(const KeyMapFileDialog& dialog, char* path, int pathSize);

// What a module's key-map start-up says and offers.
struct KeyMapStartTexts {
    const char* unitName; // in the messages: "Key-Map File for Tarvik NOT specified"
    const char* caption;  // of the message boxes: "Kestov/Tarvik"
    KeyMapFileDialog dialog;
    // The "not specified" message with %s for unitName; null: "Key-Map File for %s NOT
    // specified" (the CDU's Radio map writes "file").
    const char* notSpecifiedFormat = nullptr;
};

// The key-map steps of a module start-up. A non-empty keyMap1 is copied into path (cut to
// pathSize - 1 characters); an empty or null one opens the dialog on path. Then, with the
// path still empty, shows "Key-Map File for <unit> NOT specified"; when the file cannot be
// opened, "Key-Map file for <unit> loading failed:\n<path>" (each owner-less, with the
// caption and the stop icon) and returns false. Otherwise loads the file into image as
// KeyMapLoad does and returns true.
bool KeyMapStart(const KeyMapStartTexts& start, const char* keyMap1, char* path, int pathSize,
                 KeyMapImage& image);
