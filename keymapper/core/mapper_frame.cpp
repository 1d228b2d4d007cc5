// The main window of a key mapper: start, command table, load, save, About.
//
// Kept from the frame as designed: a load zeroes the image before reading, a new (missing)
// file starts all zero, "OK (Save)" asks only while a file is chosen and the map modified,
// and No, a cancelled save dialog or "Cancel" end the program without writing. Made sound:
// a cancelled open dialog changes nothing (no recording is lost to it); a file that exists
// but cannot be read is reported and changes nothing either; a failed save is reported and
// the main window stays; titles are joined with bounded copies.
#include "mapper_frame.h"

#include "find_panel.h"
#include "part_dialog.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kOpenTitle[] = "Open File";
constexpr char kDefaultExtension[] = "dat";
constexpr char kNoKeyFile[] = "No valid key file specified!";
constexpr char kSaveQuestion[] = "Do you want to save Key-Map ?";
constexpr char kModifiedMark[] = "(Modified)";
constexpr char kReadFailed[] = "Key-Map file cannot be read:\n%s";
constexpr char kSaveFailed[] = "Key-Map file could not be saved:\n%s";

constexpr int kTitleRead = 128; // the title is read with at most 127 characters

const MapperUnit& Unit() {
    return *Mapper().unit;
}

// The filter of both file dialogs, in the system's form.
void Filter(char* filter, std::size_t size) {
    const KeyMapFileDialog dialog{Unit().filterText, Mapper().image.Layout().filePattern,
                                  kOpenTitle};
    KeyMapFileFilter(dialog, filter, size);
}

// The part of path behind its last "\" or "/": the whole path when it has none.
const char* FileNamePart(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/')
            name = p + 1;
    return name;
}

void DestroyMainWindow(MapperWindow& window) {
    window.DestroyWindow();
    Mapper().mainWindow = nullptr;
    UiPostQuitMessage(0);
}

// Shows the loaded file in every row and enables the row for a Find.
void RefreshRowsAfterLoad(MapperWindow& window) {
    MapperState& m = Mapper();
    for (int block = 0; block < m.image.BlockCount(); ++block) {
        const MapperWindowRow& row = Unit().rows[block];
        ShowPanelWindowRow(window, block);
        window.Enable(row.captionEdit, true);
        window.Enable(row.findButton, true);
        if (row.defaultPanelBox) {
            window.Enable(row.defaultPanelBox, true);
            window.Check(row.defaultPanelBox, m.image.Block(block).useDefaultPanel != 0);
        }
    }
}

void RunPartButton(MapperWindow& window, const MapperPartButton& button) {
    MapperState& m = Mapper();
    if (!m.KeyFileValid) {
        UiMessageBox(&window, kNoKeyFile, button.refusalCaption, UiIcon::Stop);
        return;
    }
    m.MapModified = true; // opening the dialog counts, whether or not anything is recorded
    MapperPartDialogWindow dialog(*button.dialog, m.instance);
    dialog.DoModal(&window);
}

void RunSlotButton(MapperWindow& window, const MapperSlotButton& button) {
    MapperState& m = Mapper();
    m.KeyNum = button.slot;
    if (!m.KeyFileValid) {
        const MapperMessage& refusal = Unit().slotRefusal;
        UiMessageBox(&window, refusal.text, refusal.caption, refusal.icon);
        return;
    }
    if (!Unit().modifiedAfterKeyInput)
        m.MapModified = true;
    MapperOpenKeyInput(&window, button);
    if (Unit().modifiedAfterKeyInput)
        MarkMapModified(window);
}

void ToggleDefaultPanel(MapperWindow& window, int block, int box) {
    MapperState& m = Mapper();
    m.MapModified = true;
    PanelWindowBlock value = m.image.Block(block);
    value.useDefaultPanel = window.Checked(box) ? 1 : 0;
    m.image.SetBlock(block, value);
}

// The row commands: "Find" and "Use Default Panel". False when command is neither.
bool RunRowCommand(MapperWindow& window, int command) {
    for (int block = 0; block < Mapper().image.BlockCount(); ++block) {
        const MapperWindowRow& row = Unit().rows[block];
        if (row.findButton != 0 && command == row.findButton) {
            OnFindPanelWindow(window, block);
            return true;
        }
        if (row.defaultPanelBox != 0 && command == row.defaultPanelBox) {
            ToggleDefaultPanel(window, block, row.defaultPanelBox);
            return true;
        }
    }
    return false;
}

} // namespace

void RegisterMapperClass(UiModule instance) {
    // The class name is the program's string resource; its registration is not checked
    // (a failure shows when the window cannot be created).
    char name[100] = {};
    if (UiLoadString(IDS_MAPPER_CLASS, name, sizeof name, instance) == 0)
        std::snprintf(name, sizeof name, "%s", kMapperClassName);
    UiRegisterDialogClass(name, IDI_MAPPER, IDI_MAPPER_SMALL, instance);
}

int MapperRun(const MapperUnit& unit, UiModule instance, int showCommand) {
    MapperResetState(unit, instance);
    RegisterMapperClass(instance);
    MapperWindow window(instance);
    if (!window.CreateModeless(nullptr))
        return 0;
    window.ShowWithCommand(showCommand);
    const int code = UiRunMessageLoop();
    Mapper().mainWindow = nullptr;
    return code;
}

bool MapperWindow::OnInitDialog() {
    MapperState& m = Mapper();
    m.mainWindow = this;
    m.image.Clear();
    m.MapModified = false;
    return true;
}

void MapperWindow::OnCommand(int controlId, int notification) {
    MapperWndProc(*this, controlId, notification);
}

void MapperWindow::OnSysCommand(unsigned command) {
    // The close box becomes "Cancel": the window goes without a question.
    DefaultSysCommand(command);
}

void MapperWndProc(MapperWindow& window, int command, int notification) {
    (void)notification; // the commands are told apart by their control alone
    MapperState& m = Mapper();
    m.KeyNum = Unit().idleKeyNum;
    switch (command) {
    case kIdOk:
        SaveKeyMapImage(window);
        return;
    case kIdCancel:
        DestroyMainWindow(window);
        return;
    case IDC_MAPPER_ABOUT:
        ShowMapperAbout(&window);
        return;
    case IDC_MAPPER_LOAD:
        LoadKeyMapImage(window);
        return;
    default:
        break;
    }
    for (int i = 0; i < Unit().partButtonCount; ++i) {
        if (Unit().partButtons[i].commandId == command) {
            RunPartButton(window, Unit().partButtons[i]);
            return;
        }
    }
    for (int i = 0; i < Unit().slotButtonCount; ++i) {
        if (Unit().slotButtons[i].controlId == command) {
            RunSlotButton(window, Unit().slotButtons[i]);
            return;
        }
    }
    RunRowCommand(window, command);
}

void LoadKeyMapImage(MapperWindow& window) {
    MapperState& m = Mapper();
    // The dialog works on a copy, so that a cancelled dialog leaves the path as it was.
    char path[kKeyMapPathSize];
    std::snprintf(path, sizeof path, "%s", m.image.Layout().filePattern);
    char filter[256];
    Filter(filter, sizeof filter);
    if (!UiOpenFileDialog(filter, kOpenTitle, kDefaultExtension, path, sizeof path,
                          kUiFileHideReadOnly, &window))
        return; // cancelled: the map, the file and the window stay as they are

    // Read into a fresh image first: a file that cannot be read changes nothing.
    KeyMapImage read(m.image.Unit());
    const KeyMapReadResult result = KeyMapRead(read, path);
    if (result == KeyMapReadResult::Unreadable) {
        read.Clear();
        char text[sizeof kReadFailed + kKeyMapPathSize];
        std::snprintf(text, sizeof text, kReadFailed, path);
        UiMessageBox(&window, text, Unit().loadMessage.caption, UiIcon::Stop);
        return;
    }
    std::memcpy(m.keyMapPath, path, sizeof m.keyMapPath);
    m.KeyFileValid = true;
    m.image = read; // a missing file is a new one: all zero
    if (result == KeyMapReadResult::Read && Unit().titleBase != nullptr) {
        m.MapModified = false;
        char title[kTitleRead + kKeyMapPathSize];
        std::snprintf(title, sizeof title, "%s : %s", Unit().titleBase, FileNamePart(path));
        window.SetWindowTitle(title);
    }
    RefreshRowsAfterLoad(window);
    const MapperMessage& loaded = Unit().loadMessage;
    UiMessageBox(&window, loaded.text, loaded.caption, loaded.icon);
    for (int i = 0; i < Unit().partButtonCount; ++i)
        window.Enable(Unit().partButtons[i].commandId, true);
}

void SaveKeyMapImage(MapperWindow& window) {
    MapperState& m = Mapper();
    if (m.KeyFileValid && m.MapModified &&
        UiMessageBox(&window, kSaveQuestion, Unit().saveCaption, UiIcon::Question,
                     UiButtons::YesNo) == kIdYes) {
        char filter[256];
        Filter(filter, sizeof filter);
        m.KeyFileValid = UiSaveFileDialog(filter, kOpenTitle, kDefaultExtension, m.keyMapPath,
                                          sizeof m.keyMapPath,
                                          kUiFileHideReadOnly | kUiFileOverwritePrompt, &window);
        if (m.KeyFileValid && !KeyMapSave(m.image, m.keyMapPath)) {
            char text[sizeof kSaveFailed + kKeyMapPathSize];
            std::snprintf(text, sizeof text, kSaveFailed, m.keyMapPath);
            UiMessageBox(&window, text, Unit().saveCaption, UiIcon::Stop);
            return; // the map is still here: the user may save again or cancel
        }
    }
    DestroyMainWindow(window);
}

void MarkMapModified(MapperWindow& window) {
    MapperState& m = Mapper();
    if (m.MapModified)
        return;
    char title[kTitleRead + sizeof kModifiedMark];
    const int n = window.WindowTitle(title, kTitleRead);
    std::snprintf(title + n, sizeof title - static_cast<std::size_t>(n), "%s", kModifiedMark);
    window.SetWindowTitle(title);
    m.MapModified = true;
}

void ShowMapperAbout(CUiDialog* owner) {
    // Dialog 103 ends with OK or Cancel and does nothing else: the framework's defaults.
    CUiDialog about(IDD_ABOUT, Mapper().instance);
    about.DoModal(owner);
}
