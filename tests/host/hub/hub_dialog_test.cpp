// The main dialog's test display, the About entry and the painting.
#include "hub_fixture.h"
#include "resource.h"

namespace {

class TestDisplay : public HubBench {
  protected:
    void SetUp() override {
        HubBench::SetUp();
        // COM.ini names one aircraft, so the panel on COM1 that reports type COM is accepted and
        // the dialog starts with a found panel.
        WriteFile("COM.ini", "[COM]\nAircraft1=Radio\n");
        panel = &AddPanel(1, "COM");
        StartHub();
    }
    PanelEmulator* panel = nullptr;
};

TEST_F(TestDisplay, SendsTheTypedRecordOnlyWhileOn) {
    UiFakeTypeText(dialog_, IDC_TX_HEAD, "COM");
    UiFakeTypeText(dialog_, IDC_TX_TAIL, "1ON");
    // Frames already received, the handshake among them, are counted here so that only what the
    // test boxes send is compared below.
    std::size_t before = panel->Frames().size();
    // The test box is still off, so this send must reach nothing: the expected list starts with
    // COM1ON from the next send.
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_SEND_TEST));
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_TEST)); // on
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_SEND_TEST));
    UiFakeTypeText(dialog_, IDC_TX_HEAD, "AB");
    UiFakeTypeText(dialog_, IDC_TX_TAIL, "C");
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_SEND_TEST));
    // Over-long fields: the expected record HEATAILT keeps the first 3 characters of the head and
    // the first 5 of the tail.
    UiFakeTypeText(dialog_, IDC_TX_HEAD, "HEADER");
    UiFakeTypeText(dialog_, IDC_TX_TAIL, "TAILTEXT");
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_SEND_TEST));
    // Waiting for the last record from index before is enough, since the two earlier ones were
    // sent ahead of it.
    ASSERT_GE(panel->WaitForRecord("HEATAILT", 10000, before), 0);
    std::vector<std::string> sent = FramesOf(*panel);
    sent.erase(sent.begin(), sent.begin() + before);
    EXPECT_EQ(sent, (std::vector<std::string>{"COM1ON", "ABC", "HEATAILT"}));
}

TEST_F(TestDisplay, RxMonitorShowsTheRecordAndItsRepeatCount) {
    ASSERT_TRUE(UiFakeClick(dialog_, IDC_TEST));
    panel->Send("NAV1ON");
    // The same record twice: the monitor's count field is expected to read 1 once the second one
    // arrives.
    panel->Send("NAV1ON");
    ASSERT_TRUE(WaitUntil([&] { return Read().Text(IDC_RX_COUNT) == "1"; }));
    UiFakeSnapshot s = Read();
    EXPECT_EQ(s.Text(IDC_RX_HEAD), "NAV");
    EXPECT_EQ(s.Text(IDC_RX_TAIL), "1ON");
}

TEST_F(TestDisplay, AboutEntryAndPainting) {
    UiFakeSnapshot s = Read();
    // The single system menu entry takes its text from the IDS_ABOUTBOX string that the bench
    // declares before the dialog is made.
    ASSERT_EQ(s.systemMenu.size(), 1u);
    EXPECT_EQ(s.systemMenu[0].command, static_cast<unsigned>(IDM_ABOUTBOX));
    EXPECT_EQ(s.systemMenu[0].text, "&About Kestov2...");

    ASSERT_TRUE(UiFakeSysCommand(dialog_, IDM_ABOUTBOX));
    CUiDialog* about = UiFakeWaitForDialog(IDD_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(Read().windowEnabled) << "the About box is modal";
    ASSERT_TRUE(UiFakeSysCommand(about, kSysClose));
    ASSERT_TRUE(UiFakeWaitForNoDialog(IDD_ABOUTBOX));

    ASSERT_TRUE(UiFakePaint(dialog_));
    // Focus is expected on the aircraft list after a paint because a panel was found.
    EXPECT_EQ(Read().focusId, IDC_AIRCRAFT) << "a panel is found";
    // After this paint while minimized, the last recorded paint must be the IDR_MAINFRAME icon.
    ASSERT_TRUE(UiFakeSysCommand(dialog_, kSysMinimize));
    ASSERT_TRUE(UiFakePaint(dialog_));
    s = Read();
    ASSERT_FALSE(s.paints.empty());
    EXPECT_TRUE(s.paints.back().icon);
    EXPECT_EQ(s.paints.back().iconId, IDR_MAINFRAME);
}

} // namespace
