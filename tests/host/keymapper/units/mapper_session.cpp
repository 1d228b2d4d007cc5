// One run of a mapper program in a test (see mapper_session.h).
#include "mapper_session.h"

#include "desktop_fake.h"
#include "keytrap_fake.h"
#include "mapper_resources.h"
#include "mapper_state.h"
#include "rc_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace {

// The scripts stay read for the whole test program: the fake keeps pointers to their texts.
const RcScript& Script(const std::string& path, const std::vector<std::string>& headers) {
    // Cached by path alone: a later call with the same path returns the first read even if its
    // headers differ. A read that failed is kept too, with its error.
    static std::map<std::string, std::unique_ptr<RcScript>> scripts;
    auto& slot = scripts[path];
    if (!slot)
        slot = std::make_unique<RcScript>(RcReadScript(path, headers));
    return *slot;
}

} // namespace

MapperSession::MapperSession(const MapperUnit& unit, const std::string& script,
                             const std::vector<std::string>& headers)
    : unit_(unit) {
    // The fakes are reset before templates are declared and the thread starts, so dialogs, windows
    // and hook state from an earlier session do not carry into this one.
    UiFakeReset();
    FakeDesktopReset();
    KeytrapFakeReset();
    const RcScript& rc = Script(script, headers);
    // A script error is reported but does not stop the test; the templates read so far are still
    // declared and the program still starts.
    EXPECT_EQ(rc.error, "");
    RcDeclareTemplates(rc);
    // The thread captures this, so the destructor must join it before the session's members go.
    thread_ = std::thread([this] { MapperRun(unit_, nullptr, 1); });
    // main_ stays null when the main window never appears; the destructor then posts no quit.
    main_ = UiFakeWaitForDialog(IDD_MAPPER);
    EXPECT_NE(main_, nullptr);
}

MapperSession::~MapperSession() {
    // The quit is posted on the program's dialog thread. It is skipped after WaitForEnd has
    // joined.
    if (!ended_ && main_ != nullptr)
        UiRunOnDialogThread(main_, [] { UiPostQuitMessage(0); });
    if (thread_.joinable())
        thread_.join();
}

void MapperSession::Load(const std::string& path) {
    // The answer is queued before the click, so the open dialog the click brings up finds it.
    UiFakeQueueFileDialogAnswer(true, path.c_str());
    EXPECT_TRUE(UiFakeClick(main_, IDC_MAPPER_LOAD));
}

void MapperSession::LoadFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The file is closed before Load, so every byte is written when the program reads it.
    out.close();
    Load(path);
}

DesktopWindow MapperSession::CreatePanelWindow(const char* caption, int x, int y, int width,
                                               int height) {
    FakeWindowSetup setup;
    setup.className = "FS98FLOAT";
    setup.caption = caption;
    setup.clientX = x;
    setup.clientY = y;
    setup.clientWidth = width;
    setup.clientHeight = height;
    setup.frameLeft = setup.frameRight = setup.frameBottom = 4;
    setup.frameTop = 20;
    return FakeDesktopCreateWindow(setup);
}

void MapperSession::Find(int block, const char* caption) {
    // block must be a valid index into the unit's rows.
    const MapperWindowRow& row = unit_.rows[block];
    EXPECT_TRUE(UiFakeTypeText(main_, row.captionEdit, caption));
    EXPECT_TRUE(UiFakeClick(main_, row.findButton));
}

CUiDialog* MapperSession::OpenKeyInput(CUiDialog* from, int buttonId) {
    if (!UiFakeClick(from, buttonId))
        return nullptr;
    // Key Input is awaited with a limit of 2000, whereas OpenPart uses the fake's default wait.
    return UiFakeWaitForDialog(IDD_KEY_INPUT, 2000);
}

CUiDialog* MapperSession::OpenPart(int p) {
    if (!UiFakeClick(main_, unit_.partButtons[p].commandId))
        return nullptr;
    return UiFakeWaitForDialog(unit_.partButtons[p].dialog->templateId);
}

void MapperSession::RecordKey(CUiDialog* keyInput, unsigned virtualKey, unsigned scanCode,
                              bool extended) {
    EXPECT_TRUE(UiFakeSetFocus(keyInput, unit_.keyInputControls.steps));
    EXPECT_TRUE(KeytrapFakeKey(virtualKey, scanCode, extended));
}

void MapperSession::RecordClick(CUiDialog* keyInput, int x, int y) {
    const KeyInputControls& c = unit_.keyInputControls;
    // "Enable" is clicked only while unchecked, so a box already checked is not clicked again;
    // "Set" is clicked before the screen click is sent.
    if (!UiFakeRead(keyInput).Checked(c.enable)) {
        EXPECT_TRUE(UiFakeClick(keyInput, c.enable));
    }
    EXPECT_TRUE(UiFakeClick(keyInput, c.set));
    EXPECT_TRUE(KeytrapFakeClick(x, y));
}

void MapperSession::KeyInputButton(CUiDialog* keyInput, int controlId) {
    EXPECT_TRUE(UiFakeClick(keyInput, controlId));
    // ERASE leaves Key Input open, so only the other buttons wait for it to close.
    if (controlId != unit_.keyInputControls.erase) {
        EXPECT_TRUE(UiFakeWaitForNoDialog(IDD_KEY_INPUT));
    }
}

std::vector<unsigned char> MapperSession::Image() const {
    std::vector<unsigned char> out;
    // The copy is made on the program's thread, so it does not race the program's own changes to
    // the image.
    UiRunOnDialogThread(main_, [&out] {
        const KeyMapImage& image = Mapper().image;
        out.assign(image.Bytes(), image.Bytes() + image.Size());
    });
    return out;
}

std::string MapperSession::Title() const {
    return UiFakeRead(main_).title;
}

bool MapperSession::Save(const std::string& path) {
    UiFakeQueueFileDialogAnswer(true, path.c_str());
    EXPECT_TRUE(UiFakeClick(main_, kIdOk));
    // Saving closes the main window, so success is read from WaitForEnd.
    return WaitForEnd();
}

bool MapperSession::WaitForEnd() {
    // While the main window stays, this returns false without joining. ended_ is set only after
    // the join, so the destructor then posts no quit.
    if (!UiFakeWaitForNoDialog(IDD_MAPPER))
        return false;
    if (thread_.joinable())
        thread_.join();
    ended_ = true;
    return true;
}

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    // The result is empty both for an unreadable file and for an empty one.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::string ScratchPath(const std::string& name) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised test names contain '/'. For example, suite "P/Load", test "Reads/0" and name
    // "a.dat" give TempDir() + "ksv2_P_Load_Reads_0_a.dat".
    for (char& c : test)
        if (c == '/')
            c = '_';
    const std::string path = ::testing::TempDir() + "ksv2_" + test + "_" + name;
    // Any file an earlier run left at the path is deleted. The result is ignored, so a missing
    // file is fine.
    std::remove(path.c_str());
    return path;
}
