// KeyMapperWineTest: a key mapper (KSV2_*_KeyMapper.exe with the real KeytrapDll.dll) and the
// simulator stand-in under Wine, driven as a user drives them: dlg-probe clicks the mapper's
// buttons, answers its message boxes and file dialogs, and makes key strokes and clicks
// through the system's input queue, where the mapper's hooks see them.
//
// The steps below are those every mapper shares (create a file, Find a panel window, record
// one slot in Key Input, save and quit); a test names its mapper's windows and ids.
//
//   Process& sim = StartStandin();
//   Process& mapper = StartWindows("KSV2_Brisko_KeyMapper.exe", {});
//   CreateKeyFile(kBrisko, "KSV2_Brisko_Test.dat");
//   FindPanelWindow(kBrisko, {1164, 1165}, "ND Panel", "ND");
#pragma once

#include "keymap_image.h"
#include "probe_report.h"
#include "standin_session.h"

#include <memory>
#include <string>
#include <vector>

namespace e2e {

// What the shared steps need to know of one mapper.
struct MapperNames {
    const char* exe;         // e.g. "KSV2_Brisko_KeyMapper.exe"
    const char* titlePrefix; // the main window's title starts with it, before and after a read
    const char* loadCaption; // caption of the message after the open dialog
    const char* saveCaption; // caption of the save question
    KeyMapUnit unit;
};

// A panel-window row of the main window: caption edit and "Find" button.
struct FindRow {
    int captionEdit;
    int findButton;
};

// A screen point.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// A key stroke to record: virtual key, scan code, extended flag, and its name in Key Input.
struct RecordedKey {
    int vk, scan, extended;
    const char* name;
};

// The Key Input controls that differ between the mappers: "Enable", "L-Button" and "Set"
// (the CDU2 mapper's dialog gives them other ids).
struct KeyInputIds {
    int enable = 1150;
    int leftButton = 1154;
    int set = 1153;
};

// The steps on top of any stand-in fixture (Base derives from StandinWineTest), so that a
// module's fixture can record its key map with the mapper first.
template <typename Base> class KeyMapperSteps : public Base {
  protected:
    // Runs dlg-probe with these arguments and waits for its end.
    ProbeReport Probe(const std::vector<std::string>& args);
    // The same, expecting it to succeed (a test failure with its output otherwise).
    ProbeReport ProbeOk(const std::vector<std::string>& args);

    // The Windows form of a file in the scratch folder (the prefix maps Z: to /).
    std::string WindowsPath(const std::string& name);

    // Starts sim-standin with a docked and a floating panel window; the screen position of
    // each one's client area is kept for ClientToScreen.
    void StartStandinWithPanels(const char* docked, const char* floating);
    // The screen point of (x, y) in the client area of a panel made by StartStandinWithPanels.
    ScreenPoint ClientToScreen(const std::string& caption, int x, int y) const;

    // "Create/Load Key File" with a file name that does not exist yet, and the load message.
    void CreateKeyFile(const MapperNames& m, const std::string& fileName);
    // A first Find of the row's window: types the caption, "Find", Yes to the question and
    // OK to the warning that follows; name is the window's name in the message captions.
    void FindPanelWindow(const MapperNames& m, FindRow row, const std::string& caption,
                         const std::string& name);

    // Key Input (the dialog with this title) records the keys and then, when click is set,
    // a left-button pick at that screen point, each awaited in the dialog's text, and ends
    // with DONE.
    void RecordSlot(const std::string& keyInputTitle, const std::vector<RecordedKey>& keys,
                    const ScreenPoint* click, KeyInputIds ids = KeyInputIds());

    // "OK (Save)", Yes to the save question, OK in the save dialog; the mapper ends with 0.
    void SaveAndQuit(const MapperNames& m, Process& mapper);

    // The saved file's bytes as an image of the unit; *size gets the file's size.
    std::unique_ptr<KeyMapImage> ReadKeyFile(KeyMapUnit unit, const std::string& name,
                                             std::size_t* size);

  private:
    struct PanelOrigin {
        std::string caption;
        ScreenPoint origin;
    };
    std::vector<PanelOrigin> panels_;
};

using KeyMapperWineTest = KeyMapperSteps<StandinWineTest>;

// The lines of text from index mark on, line ends dropped.
std::vector<std::string> LinesFrom(const std::string& text, std::size_t mark);

} // namespace e2e
