// The main window of a key mapper and its file handling.
//
// The main window is made from dialog template IDD_MAPPER, whose class is the registered
// "Kestov_Key_Mapper"; MapperWndProc handles its commands: load (LoadKeyMapImage), save and
// quit (SaveKeyMapImage), About, the guarded part buttons, the slot buttons, the "Find"
// buttons and the "Use Default Panel" boxes of the unit's rows.
#pragma once

#include "mapper_state.h"
#include "ui.h"

// The name of the main window's class, kept in string resource IDS_MAPPER_CLASS.
constexpr char kMapperClassName[] = "Kestov_Key_Mapper";

class MapperWindow : public CUiDialog {
  public:
    explicit MapperWindow(UiModule instance) : CUiDialog(IDD_MAPPER, instance) {}

    // Services for the core's handlers (Find and the load refresh the rows through them).
    void SetText(int controlId, const char* text) { SetItemText(controlId, text); }
    int Text(int controlId, char* buffer, int size) const {
        return GetItemText(controlId, buffer, size);
    }
    void Enable(int controlId, bool enabled) { EnableItem(controlId, enabled); }
    void Check(int controlId, bool checked) { CheckItem(controlId, checked); }
    bool Checked(int controlId) const { return IsItemChecked(controlId); }
    void SetReadOnly(int controlId, bool readOnly) { SetItemReadOnly(controlId, readOnly); }
    void SetWindowTitle(const char* text) { SetTitle(text); }
    int WindowTitle(char* buffer, int size) const { return GetTitle(buffer, size); }

  protected:
    bool OnInitDialog() override;
    void OnCommand(int controlId, int notification) override;
    void OnSysCommand(unsigned command) override;
};

// Registers the main window's class (kMapperClassName, icons IDI_MAPPER and
// IDI_MAPPER_SMALL of instance, the default dialog procedure); the result is not needed.
void RegisterMapperClass(UiModule instance);

// The main window's command handler: dispatches command (a control id) as the frame's
// command table says; KeyNum is idle again before each command.
void MapperWndProc(MapperWindow& window, int command, int notification);

// "Create/Load Key File": the open dialog and the read (see mapper_frame.cpp).
void LoadKeyMapImage(MapperWindow& window);

// "OK (Save)": asks, saves, and destroys the main window unless a save failed.
void SaveKeyMapImage(MapperWindow& window);

// Appends "(Modified)" to the main window's title and sets MapModified, once: nothing when
// MapModified is set already.
void MarkMapModified(MapperWindow& window);

// The About box (dialog IDD_ABOUT), modal, owned by owner.
void ShowMapperAbout(CUiDialog* owner);
