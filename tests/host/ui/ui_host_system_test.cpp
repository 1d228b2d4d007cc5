// The headless message boxes, file dialogs and string resources: logged, answered from
// queues, and with the system's buffer rules.
#include "ui_fake.h"
#include "ui_test_dialog.h"

#include <gtest/gtest.h>

#include <cstring>

// The fake's logged boxes, answer queues and strings persist within a test and are cleared only by
// these resets.
class HeadlessSystem : public ::testing::Test {
  protected:
    void SetUp() override { UiFakeReset(); }
    void TearDown() override { UiFakeReset(); }
};

TEST_F(HeadlessSystem, MessageBoxesAreLoggedAndAnsweredFromTheQueue) {
    // With the answer queue empty, a box answers with its first button: OK for the default buttons
    // and Yes for YesNo. A queued answer goes to the next box.
    EXPECT_EQ(UiMessageBox(nullptr, "Load FS Module (DLL) Error\nRestart Kestov2", "Load FS Module",
                           UiIcon::Stop),
              kIdOk);
    EXPECT_EQ(UiMessageBox(nullptr, "Save?", "Map", UiIcon::Question, UiButtons::YesNo), kIdYes);
    UiFakeQueueMessageBoxAnswer(kIdNo);
    EXPECT_EQ(UiMessageBox(nullptr, "Save?", "Map", UiIcon::Question, UiButtons::YesNo), kIdNo);

    TestDialog owner;
    ModalRun run(owner);
    ASSERT_TRUE(UiFakeWaitForDialog(kTestTemplate));
    // Shown from the owner's thread, this box logs the owner's template id; the unowned boxes log
    // 0.
    UiRunOnDialogThread(&owner, [&] { UiMessageBox(&owner, "owned", "Kestov2", UiIcon::Stop); });
    owner.PostClose();
    run.Join();

    std::vector<UiFakeMessageBox> boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, "Load FS Module (DLL) Error\nRestart Kestov2");
    EXPECT_EQ(boxes[0].caption, "Load FS Module");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].buttons, UiButtons::Ok);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
    EXPECT_EQ(boxes[2].answer, kIdNo);
    EXPECT_EQ(boxes[3].ownerTemplateId, kTestTemplate);
    // With 0 as the second argument the wait returns at once: true with four boxes logged, false
    // for five.
    EXPECT_TRUE(UiFakeWaitForMessageBoxes(4, 0));
    EXPECT_FALSE(UiFakeWaitForMessageBoxes(5, 0));
}

TEST_F(HeadlessSystem, FileDialogsLeaveThePathOnCancelAndCutTheChosenOne) {
    // With no answer queued, the open dialog counts as cancelled and leaves the 16-byte buffer as
    // it was.
    char path[16] = "KSV2_*.dat";
    const char filter[] = "Key Map File (*.dat)\0KSV2_*.dat\0All Files (*.*)\0*.*\0";
    EXPECT_FALSE(
        UiOpenFileDialog(filter, "Open File", "dat", path, sizeof path, kUiFileHideReadOnly));
    EXPECT_STREQ(path, "KSV2_*.dat");

    // The queued path is longer than the buffer, so 15 characters and the terminator are kept. The
    // logged filter shows each separating null of the list as '|'.
    UiFakeQueueFileDialogAnswer(true, "C:\\maps\\KSV2_Brisko_737.dat");
    EXPECT_TRUE(UiSaveFileDialog(filter, "Open File", "dat", path, sizeof path));
    EXPECT_STREQ(path, "C:\\maps\\KSV2_Br") << "cut to the buffer";

    std::vector<UiFakeFileDialog> shown = UiFakeFileDialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].save);
    EXPECT_EQ(shown[0].filter, "Key Map File (*.dat)|KSV2_*.dat|All Files (*.*)|*.*");
    EXPECT_EQ(shown[0].initialPath, "KSV2_*.dat");
    EXPECT_EQ(shown[0].options, kUiFileHideReadOnly);
    EXPECT_TRUE(shown[1].save);
    EXPECT_EQ(shown[1].options, kUiFileSaveDefault);
}

TEST_F(HeadlessSystem, StringResourcesFitTheBuffer) {
    UiFakeSetString(101, "&About Kestov2...");
    char text[8] = "junk";
    // The 17-character string is cut to 7 characters plus the terminator in the 8-byte buffer, and
    // the call returns 7. An unknown id or a zero size returns 0, and the unknown id leaves an
    // empty string.
    EXPECT_EQ(UiLoadString(101, text, sizeof text), 7);
    EXPECT_STREQ(text, "&About ");
    EXPECT_EQ(UiLoadString(102, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(UiLoadString(101, text, 0), 0);
    int before = UiFakeCommonControlsInitCount();
    UiInitCommonControls();
    EXPECT_EQ(UiFakeCommonControlsInitCount(), before + 1);
}
