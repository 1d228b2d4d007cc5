// The HubWineTest fixture: INI files, panels, the hub and dlg-probe.
#include "hub_wine_fixture.h"

#include <filesystem>

namespace e2e {

namespace {
// How long dlg-probe waits for a window or message box to appear: the hub's start under
// Wine includes its port search, which takes seconds.
constexpr int kProbeWaitMs = 60000;
} // namespace

// The module line always comes first, and extraLines is appended unchanged, so each extra line
// must bring its own "\r\n". ComTestProfile("") gives just "Module=KSV2_COM_Test.dll\r\n".
std::string ComTestProfile(const std::string& extraLines) {
    return "Module=KSV2_COM_Test.dll\r\n" + extraLines;
}

void HubWineTest::SetUp() {
    WineTest::SetUp();
    // A skipped or already failed base set-up leaves no scratch folder to copy into, so the copy
    // is not tried.
    if (IsSkipped() || HasFatalFailure())
        return;
    // The error_code overload turns a failed copy into a test failure with its message instead of
    // an exception.
    std::error_code error;
    std::filesystem::copy_file(Win32Binary("KSV2_COM_Test.dll"),
                               Scratch().Path("KSV2_COM_Test.dll"), error);
    ASSERT_FALSE(error) << "KSV2_COM_Test.dll: " << error.message()
                        << " (build the Windows target first)";
}

PanelEmulator& HubWineTest::AddPanel(const std::string& type, int* com) {
    PanelEmuConfig config;
    config.type = type;
    config.version = kPanelVersion;
    // The panels are held by unique_ptr, so the reference returned below stays valid when later
    // AddPanel calls grow the vector.
    panels_.push_back(std::make_unique<PanelEmulator>(config));
    PanelEmulator& panel = *panels_.back();
    // This is EXPECT rather than ASSERT, so the function still reaches its return with a
    // reference, and a port is mapped even for a panel that did not start.
    EXPECT_TRUE(panel.Start()) << "no pseudo-terminal for the panel";
    *com = MapPanelPort(panel);
    return panel;
}

void HubWineTest::WriteComIni(const std::string& hubKeys, const std::string& profileLines) {
    // hubKeys goes between the profile list and "[Aircraft1]", so each of its lines must end in
    // "\r\n"; an empty string adds no key.
    ASSERT_TRUE(Scratch().WriteFile("COM.ini", "[COM]\r\nAircraft1=Radio stack test\r\n" + hubKeys +
                                                   "[Aircraft1]\r\n" + profileLines));
}

void HubWineTest::RememberPorts(const std::vector<int>& ports, const std::string& type) {
    std::string text = "[Port]\r\n";
    // Every port gets the same type. Ports {3, 99} with "COM" give
    // "[Port]\r\nCOM3=COM\r\nCOM99=COM\r\n".
    for (int n : ports)
        text += "COM" + std::to_string(n) + "=" + type + "\r\n";
    ASSERT_TRUE(Scratch().WriteFile("Kestov2.ini", text));
}

Process& HubWineTest::StartHub() {
    return StartWindows("Kestov2.exe", {});
}

ProbeReport HubWineTest::Probe(const std::vector<std::string>& args) {
    WindowsRun run;
    // The wait option goes before the caller's arguments, so it applies to every step they name.
    run.args = {"--wait", std::to_string(kProbeWaitMs)};
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.logName = "dlg-probe";
    Process& probe = StartWindows("dlg-probe.exe", run);
    // This waits longer than the probe's own limit, so the probe can time out and report before
    // the test gives up on it.
    int code = WaitForExitCode(probe, kProbeWaitMs + kEventTimeoutMs);
    return ParseProbeOutput(probe.Output(), code, probe.Errors());
}

ProbeWindow HubWineTest::DumpHub(const std::string& title) {
    ProbeReport report = Probe({"--title", title, "dump"});
    // A nonzero exit means no window with that title was found; report.Window() is still returned,
    // so later checks fail on its contents.
    EXPECT_EQ(report.exitCode, 0) << "no window \"" << title << "\":\n" << report.output;
    return report.Window();
}

void HubWineTest::CloseHub(const std::string& title) {
    // The "gone" step makes the probe wait for the window to vanish and report it as the value
    // "1".
    ProbeReport report = Probe({"--title", title, "syscmd", "close", "gone"});
    EXPECT_EQ(report.exitCode, 0) << report.output;
    EXPECT_EQ(report.Value("gone"), "1") << report.output;
}

std::vector<std::string> HubWineTest::FramesFrom(PanelEmulator& panel, std::size_t from) {
    std::vector<std::string> texts;
    std::vector<ReceivedFrame> frames = panel.Frames();
    // A from at or past the frame count gives an empty vector.
    for (std::size_t i = from; i < frames.size(); ++i)
        texts.push_back(frames[i].record.text);
    return texts;
}

} // namespace e2e
