// Find: the first Find of a block, a resized window accepted with and without scaling,
// "No", a window not found, one outside the simulator, a kept handle, a stale handle and a
// window without a client area; the rescale touches the found window's slots only.
#include "mapper_harness.h"
#include "test_units.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// These are the control ids of the main window's CDU row: the caption edit, the Find button, and
// the width, height and style read-outs.
constexpr int kCaption = 1163, kFind = 1162, kWidth = 1146, kHeight = 1166, kStyle = 1167;
// Every box these tests expect begins with this prefix.
const char* kInfo = "CDU Panel Window Info.|";

// Each test builds its own windows on the fake desktop before Find runs against them.
class FindTest : public ::testing::Test {
  protected:
    // Loads a file whose CDU block stores caption, width x height and style.
    void Start(const char* caption, int width, int height, int style) {
        // A kPartUnit session is paired with a Brisko image, the unit whose file name the tests
        // load.
        session_ = std::make_unique<MapperSession>(kPartUnit);
        image_ = std::make_unique<KeyMapImage>(KeyMapUnit::Brisko);
        PanelWindowBlock b{};
        std::snprintf(b.caption, sizeof b.caption, "%s", caption);
        b.width = width;
        b.height = height;
        b.style = static_cast<std::uint16_t>(style);
        image_->SetBlock(0, b);
        // Slot 1 lies in block 0's range (Brisko slots 1-70), so its mouse steps are the ones a
        // rescale of this window may change. Step 1 is a key step and must never be scaled.
        image_->SetStep(1, 0, KeyMapMouseStep(0xFFFE, 101, 50));
        image_->SetStep(1, 1, KeyMapKeyStep(0x41, 0x1e, false));
        image_->SetStep(1, 2, KeyMapMouseStep(0xFFFC, -5, 20));
        // Slot 71 belongs to block 1, so it must keep 101, 50 through any rescale of block 0.
        image_->SetStep(71, 0, KeyMapMouseStep(0xFFFE, 101, 50)); // the AUX window's
        const std::string path = ScratchPath("KSV2_Brisko_f.dat");
        WriteFileBytes(path, image_->Bytes(), image_->Size());
        session_->Load(path);
        // This drops the load message, so Boxes() holds only what Find shows.
        UiFakeClearMessageBoxes();
    }
    DesktopWindow Sim() {
        // The simulator's main window is FS98MAIN with a 1024x768 client. An FS98CHILD panel under
        // it is shown as Docked; a parentless FS98FLOAT panel is shown as Undocked.
        FakeWindowSetup s;
        s.className = "FS98MAIN";
        s.caption = "Simulator";
        s.clientWidth = 1024;
        s.clientHeight = 768;
        return FakeDesktopCreateWindow(s);
    }
    DesktopWindow Panel(const char* className, DesktopWindow parent, int width, int height) {
        FakeWindowSetup p;
        p.className = className;
        p.caption = "CDU";
        p.parent = parent;
        p.clientX = 200;
        p.clientY = 100;
        p.clientWidth = width;
        p.clientHeight = height;
        // With a 4-pixel left frame, the outer left edge is 200 - 4 = 196, the value the No test
        // expects to stay unchanged.
        p.frameLeft = p.frameRight = p.frameBottom = 4;
        p.frameTop = 20;
        return FakeDesktopCreateWindow(p);
    }
    // Finds with the given answers to the questions.
    void Find(std::initializer_list<int> answers, const char* caption = "CDU") {
        // Answers are queued before the click, in the order the questions come.
        for (int a : answers)
            UiFakeQueueMessageBoxAnswer(a);
        UiFakeTypeText(Main(), kCaption, caption);
        // UiFakeClick returns false for a disabled control, so this also asserts that Find is
        // enabled.
        EXPECT_TRUE(UiFakeClick(Main(), kFind));
    }
    MapperState State() {
        MapperState copy;
        // The copy is taken on the dialog thread, so the test never reads Mapper() while that
        // thread changes it.
        UiRunOnDialogThread(Main(), [&] { copy = Mapper(); });
        return copy;
    }
    CUiDialog* Main() const { return session_->Main(); }

    std::unique_ptr<MapperSession> session_;
    std::unique_ptr<KeyMapImage> image_;
};

// otherStyle is true when the window's style differs from the stored one; it adds the starred
// warning.
std::string Question(int width, int height, const char* style, bool otherStyle) {
    return std::string(kInfo) + "Size: Width=" + std::to_string(width) +
           ", Height=" + std::to_string(height) + "\nStyle: " + style +
           (otherStyle ? "*\n\n   * Diffrent style may cause mismatched pointer problem!" : "") +
           "\n\n        Accept current CDU panel window setting?";
}

const std::string kDoNotResize =
    std::string(kInfo) + "Do NOT resize CDU panel window, until Mouse-Key mapping finished.";
const std::string kResized =
    std::string(kInfo) + "Window is Re-sized!\nDo you want to apply Scaling?";

// Only the coordinates are compared, since key steps carry none.
bool SamePoint(const KeyMapStep& step, std::int32_t x, std::int32_t y) {
    return KeyMapStepX(step) == x && KeyMapStepY(step) == y;
}

TEST_F(FindTest, FirstFindStoresTheWindowBeforeTheQuestion) {
    // The stored block is all zero, so the window's 300x200 is stored first, and the scale factors
    // 300/300 and 200/200 are 1.
    Start("", 0, 0, 0);
    Sim();
    Panel("FS98FLOAT", nullptr, 300, 200);
    Find({kIdYes});
    // The stored style 0 (Docked) differs from the floating window, giving the starred question
    // and then the reminder.
    EXPECT_EQ(session_->Boxes(),
              (std::vector<std::string>{Question(300, 200, "Undocked", true), kDoNotResize}));
    const MapperState m = State();
    const PanelWindowBlock b = m.image.Block(0);
    EXPECT_EQ(b.width, 300);
    EXPECT_EQ(b.height, 200);
    // Undocked is stored as 1.
    EXPECT_EQ(b.style, 1);
    EXPECT_STREQ(b.caption, "CDU");
    EXPECT_NE(m.PanelWindowHandles[0], nullptr);
    EXPECT_TRUE(SamePoint(m.image.Step(1, 0), 101, 50)) << "factors of 1 change nothing";
    const UiFakeSnapshot w = UiFakeRead(Main());
    EXPECT_EQ(w.Text(kWidth), "300");
    EXPECT_EQ(w.Text(kHeight), "200");
    EXPECT_EQ(w.Text(kStyle), "Undocked");
    // After a Yes the row is locked: Find is disabled and the caption is read-only.
    EXPECT_FALSE(w.Enabled(kFind));
    EXPECT_TRUE(w.Control(kCaption).readOnly);
    // The stored window is new to the map: it is marked modified, so "OK (Save)" asks.
    EXPECT_TRUE(m.MapModified);
    EXPECT_EQ(w.title, "Kestov/Brisko Key Mapper : KSV2_Brisko_f.dat(Modified)");
}

TEST_F(FindTest, ResizedWindowAcceptedWithScalingRescalesItsSlotsOnly) {
    // The stored block is 400x300, style 0. The window is 600x300 and docked, so there is no star,
    // but the width differs, which brings the scaling question.
    Start("CDU", 400, 300, 0);
    const DesktopWindow sim = Sim();
    Panel("FS98CHILD", sim, 600, 300);
    Find({kIdYes, kIdYes});
    EXPECT_EQ(session_->Boxes(), (std::vector<std::string>{Question(600, 300, "Docked", false),
                                                           kResized, kDoNotResize}));
    const MapperState m = State();
    // x scales by 600/400, so 101 * 1.5 = 151.5 is stored as 151; y scales by 300/300 and keeps
    // 50.
    EXPECT_TRUE(SamePoint(m.image.Step(1, 0), 151, 50));
    EXPECT_EQ(m.image.Step(1, 1).code, 0x41u);
    EXPECT_EQ(m.image.Step(1, 1).a, 0x1eu) << "key steps are left alone";
    // -5 * 1.5 = -7.5 becomes -7, truncated toward zero.
    EXPECT_TRUE(SamePoint(m.image.Step(1, 2), -7, 20));
    EXPECT_TRUE(SamePoint(m.image.Step(71, 0), 101, 50)) << "another window's slot";
    EXPECT_EQ(m.image.Block(0).width, 600);
    EXPECT_EQ(UiFakeRead(Main()).title, "Kestov/Brisko Key Mapper : KSV2_Brisko_f.dat(Modified)");
    // This answers the save question that OK asks because the rescale left the map modified.
    UiFakeQueueMessageBoxAnswer(kIdNo);
    UiFakeClick(Main(), kIdOk);
    EXPECT_EQ(session_->Boxes().back(), "Brisko Panel Key-Map|Do you want to save Key-Map ?");
}

TEST_F(FindTest, ResizedWindowAcceptedWithoutScalingKeepsThePoints) {
    Start("CDU", 400, 300, 0);
    const DesktopWindow sim = Sim();
    Panel("FS98CHILD", sim, 600, 300);
    // Yes accepts the window; No declines the scaling.
    Find({kIdYes, kIdNo});
    const MapperState m = State();
    EXPECT_TRUE(SamePoint(m.image.Step(1, 0), 101, 50));
    EXPECT_TRUE(SamePoint(m.image.Step(1, 2), -5, 20));
    EXPECT_EQ(m.image.Block(0).width, 600);
    EXPECT_TRUE(m.MapModified) << "the stored size changed";
}

TEST_F(FindTest, NoSizesTheClientAreaBackAndChangesNothing) {
    // The stored style 1 matches the floating window, so only the size differs.
    Start("CDU", 400, 300, 1);
    Sim();
    const DesktopWindow panel = Panel("FS98FLOAT", nullptr, 600, 250);
    Find({kIdNo});
    const FakeWindowState state = FakeDesktopWindowState(panel);
    // A No sizes the client area back to the stored 400x300.
    EXPECT_EQ(state.clientWidth, 400);
    EXPECT_EQ(state.clientHeight, 300);
    EXPECT_EQ(state.outer.left, 196) << "the window stays where it is";
    const MapperState m = State();
    EXPECT_EQ(m.image.Block(0).width, 400);
    EXPECT_FALSE(m.MapModified);
    const UiFakeSnapshot w = UiFakeRead(Main());
    EXPECT_EQ(w.Text(kWidth), "400");
    EXPECT_EQ(w.Text(kHeight), "300");
    EXPECT_TRUE(w.Enabled(kFind)) << "a No leaves the row open for another Find";
    // The panel is also brought to the front of the Z order.
    EXPECT_EQ(FakeDesktopZOrder().front(), panel);
}

TEST_F(FindTest, MissingCaptionAndMissingWindowAreRefused) {
    Start("CDU", 400, 300, 0);
    // No question arises, so nothing is queued; the empty caption and the unknown one each give
    // one box.
    Find({}, "");
    Find({}, "Nope");
    EXPECT_EQ(session_->Boxes(),
              (std::vector<std::string>{
                  std::string(kInfo) +
                      "Enter CDU Panel Window's Caption Tiltle\nfor Mouse-Key mapping oreparation.",
                  std::string(kInfo) + "CDU Panel Window NOT Found!\nEnter exact caption title "
                                       "and Open CDU Panel\nfor Mouse-Key Mapping Oreparation."}));
    const MapperState m = State();
    // Neither refusal stores a caption, a handle or a size.
    EXPECT_STREQ(m.image.Block(0).caption, "");
    EXPECT_EQ(m.PanelWindowHandles[0], nullptr);
    EXPECT_EQ(UiFakeRead(Main()).Text(kCaption), "");
    EXPECT_EQ(m.image.Block(0).width, 400);
}

TEST_F(FindTest, WindowOutsideTheSimulatorIsTakenFloatingWithAWarning) {
    // No simulator window exists, so a warning precedes the question. Style 1 with a floating
    // window gives no star.
    Start("CDU", 400, 300, 1);
    Panel("Notepad", nullptr, 400, 300);
    Find({kIdYes});
    EXPECT_EQ(session_->Boxes().front(), std::string(kInfo) + "Mapping for Non-MSFS Application.");
    EXPECT_EQ(session_->Boxes()[1], Question(400, 300, "Undocked", false));
    EXPECT_EQ(State().SimMainWindow, nullptr);
}

TEST_F(FindTest, KeptHandleIsUsedWhileItsWindowExistsAndRefusedWhenStale) {
    Start("CDU", 400, 300, 1);
    const DesktopWindow sim = Sim();
    const DesktopWindow panel = Panel("FS98FLOAT", nullptr, 400, 300);
    // A No still keeps the found handle, as checked further down.
    Find({kIdNo});
    FakeDesktopCloseWindow(sim);
    FakeDesktopClearLog();
    // With the simulator closed, the second Find searches only for FS98MAIN, finds none, and
    // measures the kept panel handle again.
    Find({kIdNo});
    EXPECT_EQ(FakeDesktopLog(kFakeFind), std::vector<std::string>{"find FS98MAIN * -> none"})
        << "the kept window is measured again without a search";
    EXPECT_EQ(State().PanelWindowHandles[0], panel);
    FakeDesktopCloseWindow(panel);
    UiFakeClearMessageBoxes();
    // Once the kept window is closed its handle is stale: Find shows only NOT Found, asks nothing,
    // and clears the handle.
    Find({});
    EXPECT_EQ(session_->Boxes().size(), 1u);
    EXPECT_EQ(session_->Boxes()[0].rfind(std::string(kInfo) + "CDU Panel Window NOT Found!", 0),
              0u);
    EXPECT_EQ(State().PanelWindowHandles[0], nullptr);
}

TEST_F(FindTest, WindowWithoutAClientAreaIsRefused) {
    // Block is blank and the client width is 0. The queued Yes goes unused because only the
    // refusal box appears.
    Start("", 0, 0, 0);
    Sim();
    const DesktopWindow panel = Panel("FS98FLOAT", nullptr, 0, 120);
    Find({kIdYes});
    ASSERT_EQ(session_->Boxes().size(), 1u);
    EXPECT_EQ(
        session_->Boxes()[0].rfind(std::string(kInfo) + "CDU Panel Window has no client area", 0),
        0u);
    MapperState m = State();
    // The stored width stays 0 and no handle is kept, so the refused window is not reused.
    EXPECT_EQ(m.image.Block(0).width, 0);
    EXPECT_EQ(m.PanelWindowHandles[0], nullptr);
    FakeDesktopSetClientSize(panel, 300, 120); // a later Find divides by a usable size
    Find({kIdYes});
    m = State();
    EXPECT_EQ(m.image.Block(0).width, 300);
    EXPECT_EQ(m.PanelWindowHandles[0], panel);
}

} // namespace
