// The key-mapper test harness (mapper_harness.h).
#include "mapper_harness.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

// Controls with id 0 are skipped, so a unit whose table leaves an id at 0 gets no control for it
// in the template.
void Declare(std::vector<UiFakeControlDecl>& controls, int id, UiFakeControlKind kind,
             bool enabled) {
    if (id != 0)
        controls.push_back(UiFakeControlDecl{id, kind, nullptr, enabled});
}

// Written by the session thread after MapperRun returns and read by the test thread's destructor,
// hence atomic.
std::atomic<bool> gEnded{false};

// The running test's scratch folder (ScratchPath), made when the test first asks for a path.
std::unique_ptr<ScratchDir> gScratch;

// Removes the scratch folder when its test ends, so that the next test, or the next
// repetition of this one, starts with a new empty folder. A failed test keeps it for a look.
class ScratchFolderEnd : public ::testing::EmptyTestEventListener {
    // Deleting the ScratchDir removes the folder unless Keep was called first, which happens only
    // for a failed test.
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (!gScratch)
            return;
        if (test.result()->Failed()) {
            gScratch->Keep();
            std::printf("scratch folder kept: %s\n", gScratch->Path().c_str());
        }
        gScratch.reset();
    }
};

// Every program linked with the harness registers it as it starts. GoogleTest owns the
// listener; appending before InitGoogleTest is allowed.
const bool gScratchFolderEndRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScratchFolderEnd);
    // Running the lambda during static initialisation appends the listener; the bool only gives it
    // a place to run.
    return true;
}();

} // namespace

// Builds templates for the main dialog, each part dialog, Key Input and About from the unit's
// tables. Part buttons, caption edits, find buttons and default-panel boxes start disabled; every
// other control starts enabled.
void DeclareMapperTemplates(const MapperUnit& unit) {
    using K = UiFakeControlKind;
    UiFakeTemplate main;
    Declare(main.controls, kIdOk, K::DefPushButton, true);
    Declare(main.controls, kIdCancel, K::PushButton, true);
    Declare(main.controls, IDC_MAPPER_ABOUT, K::PushButton, true);
    Declare(main.controls, IDC_MAPPER_LOAD, K::PushButton, true);
    for (int i = 0; i < unit.partButtonCount; ++i) {
        Declare(main.controls, unit.partButtons[i].commandId, K::PushButton, false);
        UiFakeTemplate part;
        const MapperPartDialog& dialog = *unit.partButtons[i].dialog;
        Declare(part.controls, kIdOk, K::DefPushButton, true);
        for (int b = 0; b < dialog.buttonCount; ++b)
            Declare(part.controls, dialog.buttons[b].controlId, K::PushButton, true);
        UiFakeSetTemplate(dialog.templateId, part);
    }
    for (int i = 0; i < unit.slotButtonCount; ++i)
        Declare(main.controls, unit.slotButtons[i].controlId, K::PushButton, true);
    // Only the layout's blockCount rows are read from unit.rows.
    const int blocks = KeyMapLayoutOf(unit.unit).blockCount;
    for (int block = 0; block < blocks; ++block) {
        const MapperWindowRow& row = unit.rows[block];
        Declare(main.controls, row.captionEdit, K::Edit, false);
        Declare(main.controls, row.findButton, K::PushButton, false);
        Declare(main.controls, row.widthEdit, K::Edit, true);
        Declare(main.controls, row.heightEdit, K::Edit, true);
        Declare(main.controls, row.styleEdit, K::Edit, true);
        Declare(main.controls, row.defaultPanelBox, K::CheckBox, false);
    }
    UiFakeSetTemplate(IDD_MAPPER, main);

    const KeyInputControls& c = unit.keyInputControls;
    UiFakeTemplate keyInput;
    Declare(keyInput.controls, c.steps, K::Edit, true);
    for (int id : {c.done, c.erase, c.cancel, c.set})
        Declare(keyInput.controls, id, K::PushButton, true);
    for (int id : {c.enable, c.leftButton, c.leftDouble, c.rightButton, c.wheelUp, c.wheelDown})
        Declare(keyInput.controls, id, K::CheckBox, true);
    Declare(keyInput.controls, c.x, K::Edit, true);
    Declare(keyInput.controls, c.y, K::Edit, true);
    UiFakeSetTemplate(IDD_KEY_INPUT, keyInput);

    UiFakeTemplate about;
    Declare(about.controls, kIdOk, K::DefPushButton, true);
    UiFakeSetTemplate(IDD_ABOUT, about);
}

MapperSession::MapperSession(const MapperUnit& unit, int showCommand)
    : MapperSession(unit, DeclareMapperTemplates, showCommand) {}

MapperSession::MapperSession(const MapperUnit& unit,
                             const std::function<void(const MapperUnit&)>& declare, int showCommand)
    : unit_(unit) {
    // All three fakes are reset and the templates declared before MapperRun starts, so nothing
    // from an earlier session is seen. gEnded is cleared before the thread exists.
    UiFakeReset();
    FakeDesktopReset();
    KeytrapFakeReset();
    declare(unit);
    gEnded = false;
    // exitCode_ is written before gEnded is set, so a finished session already has its code.
    thread_ = std::thread([this, showCommand] {
        exitCode_ = MapperRun(unit_, nullptr, showCommand);
        gEnded = true;
    });
    main_ = UiFakeWaitForDialog(IDD_MAPPER);
    EXPECT_NE(main_, nullptr) << "the main window did not come up";
}

MapperSession::~MapperSession() {
    // A session still running is closed through Cancel on its main dialog, so the join below can
    // return.
    if (!gEnded && main_)
        UiFakeClick(main_, kIdCancel);
    if (thread_.joinable())
        thread_.join();
    UiFakeReset();
    KeytrapFakeReset();
}

int MapperSession::WaitForEnd() {
    // Returns -1 if the main dialog never goes away; otherwise joins the thread and returns
    // MapperRun's result.
    if (!UiFakeWaitForNoDialog(IDD_MAPPER))
        return -1;
    if (thread_.joinable())
        thread_.join();
    return exitCode_;
}

void MapperSession::Load(const std::string& path) {
    // An empty path is answered as a cancelled file dialog; any other path as a chosen file.
    UiFakeQueueFileDialogAnswer(!path.empty(), path.c_str());
    EXPECT_TRUE(UiFakeClick(main_, IDC_MAPPER_LOAD));
}

CUiDialog* MapperSession::OpenPart(int partButton, int templateId) {
    if (!UiFakeClick(main_, partButton))
        return nullptr;
    return UiFakeWaitForDialog(templateId);
}

CUiDialog* MapperSession::OpenKeyInput(CUiDialog* dialog, int slotButton) {
    if (!UiFakeClick(dialog, slotButton))
        return nullptr;
    CUiDialog* keyInput = UiFakeWaitForDialog(IDD_KEY_INPUT);
    // The dialog is painted once before it is handed to the test.
    if (keyInput)
        UiFakePaint(keyInput);
    return keyInput;
}

std::vector<std::string> MapperSession::Boxes() const {
    std::vector<std::string> out;
    // Each message box becomes "caption|text", in the order the fake returns them.
    for (const UiFakeMessageBox& box : UiFakeMessageBoxes())
        out.push_back(box.caption + "|" + box.text);
    return out;
}

std::string ScratchPath(const std::string& name) {
    // The folder is made on the first call in a test. If it cannot be made, it is reset and an
    // exception is thrown, so a later call tries again.
    if (!gScratch) {
        gScratch = std::make_unique<ScratchDir>("ksv2-keymapper", ScratchDir::kStay);
        if (gScratch->Path().empty()) {
            gScratch.reset();
            throw std::runtime_error("cannot make a scratch folder in the temporary folder");
        }
    }
    return gScratch->Path(name);
}

std::vector<unsigned char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::string& path, const void* bytes, std::size_t size) {
    // trunc replaces any earlier contents, so a shorter image leaves no old bytes behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}
