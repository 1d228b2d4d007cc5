// The user's actions the unit programs' tests repeat (see unit_actions.h).
#include "unit_actions.h"

#include "rc_script.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The scripts stay read for the whole test program: the fake keeps pointers to their texts.
const RcScript& Script(const MapperProgram& program) {
    // A function-local cache keyed by script path. Each script is read once, so a later program
    // naming the same path reuses it with the first program's headers. The unique_ptr keeps each
    // RcScript at a fixed address for the pointers the fake holds.
    static std::map<std::string, std::unique_ptr<RcScript>> scripts;
    std::unique_ptr<RcScript>& script = scripts[program.script];
    if (!script)
        script = std::make_unique<RcScript>(RcReadScript(program.script, program.headers));
    return *script;
}

} // namespace

std::function<void(const MapperUnit&)> ProgramTemplates(const MapperProgram& program) {
    // The lambda keeps a reference to program, which must outlive it. The core's templates are
    // declared first, then the script's. The script's templates are still declared when reading
    // failed, but the test is marked failed.
    return [&program](const MapperUnit& unit) {
        DeclareMapperTemplates(unit);
        const RcScript& script = Script(program);
        EXPECT_EQ(script.error, "");
        RcDeclareTemplates(script);
    };
}

void LoadBytes(MapperSession& session, const std::string& path,
               const std::vector<unsigned char>& bytes) {
    WriteFileBytes(path, bytes.data(), bytes.size());
    session.Load(path);
}

DesktopWindow CreatePanelWindow(const char* caption, int x, int y, int width, int height) {
    FakeWindowSetup setup;
    setup.className = "FS98FLOAT";
    setup.caption = caption;
    setup.clientX = x;
    setup.clientY = y;
    setup.clientWidth = width;
    setup.clientHeight = height;
    // The frame is 4 pixels on the sides and bottom and 20 on top, around the client area placed
    // at (x, y).
    setup.frameLeft = setup.frameRight = setup.frameBottom = 4;
    setup.frameTop = 20;
    return FakeDesktopCreateWindow(setup);
}

void FindPanelWindow(MapperSession& session, const MapperUnit& unit, int block,
                     const char* caption) {
    // rows is indexed by block without a range check.
    const MapperWindowRow& row = unit.rows[block];
    EXPECT_TRUE(UiFakeTypeText(session.Main(), row.captionEdit, caption));
    EXPECT_TRUE(UiFakeClick(session.Main(), row.findButton));
}

void RecordKey(const MapperUnit& unit, CUiDialog* keyInput, unsigned virtualKey, unsigned scanCode,
               bool extended) {
    // The focus is set first, so the faked key reaches the steps edit.
    EXPECT_TRUE(UiFakeSetFocus(keyInput, unit.keyInputControls.steps));
    EXPECT_TRUE(KeytrapFakeKey(virtualKey, scanCode, extended));
}

void RecordClick(const MapperUnit& unit, CUiDialog* keyInput, int x, int y) {
    const KeyInputControls& c = unit.keyInputControls;
    // A click toggles the box, so Enable is clicked only when unchecked, leaving it checked either
    // way.
    if (!UiFakeRead(keyInput).Checked(c.enable)) {
        EXPECT_TRUE(UiFakeClick(keyInput, c.enable));
    }
    EXPECT_TRUE(UiFakeClick(keyInput, c.set));
    EXPECT_TRUE(KeytrapFakeClick(x, y));
}

void EndKeyInput(CUiDialog* keyInput, int controlId) {
    EXPECT_TRUE(UiFakeClick(keyInput, controlId));
    // Waits until Key Input is gone, so the next action does not see the closing dialog.
    EXPECT_TRUE(UiFakeWaitForNoDialog(IDD_KEY_INPUT));
}

std::vector<unsigned char> MapImage(MapperSession& session) {
    std::vector<unsigned char> out;
    // The copy is taken on the dialog's thread, so it cannot interleave with the program's writes
    // to the image.
    UiRunOnDialogThread(session.Main(), [&out] {
        const KeyMapImage& image = Mapper().image;
        out.assign(image.Bytes(), image.Bytes() + image.Size());
    });
    return out;
}

std::string MainTitle(MapperSession& session) {
    return UiFakeRead(session.Main()).title;
}

bool SaveAs(MapperSession& session, const std::string& path) {
    // The answer is queued before the click, because the click opens the save dialog. WaitForEnd
    // returns -1 when the program has not ended.
    UiFakeQueueFileDialogAnswer(true, path.c_str());
    EXPECT_TRUE(UiFakeClick(session.Main(), kIdOk));
    return session.WaitForEnd() != -1;
}
