// Running a plug-in in the X-Plane stand-in under Wine (xplane_standin_session.h).
#include "xplane_standin_session.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace e2e;

namespace {

// The number after "key=" in a report line; -1 when there is none.
int NumberAfter(const std::string& line, const std::string& key) {
    // Only the first occurrence of the key counts, and atoi stops at the first non-digit, so
    // "other-thread-calls=2 x" gives 2.
    std::size_t at = line.find(key);
    if (at == std::string::npos)
        return -1;
    return std::atoi(line.c_str() + at + key.size());
}

} // namespace

bool XplaneStandinWineTest::InstallPlugin(const std::string& plugin, const std::string& as) {
    std::error_code error;
    const std::filesystem::path target = Scratch().Path(as);
    std::filesystem::create_directories(target.parent_path(), error);
    // A name without '/' is looked up in the Windows build's bin folder; anything with '/' is used
    // as a path.
    const std::string from = plugin.find('/') == std::string::npos ? Win32Binary(plugin) : plugin;
    // Overwriting lets a second install in the same scratch replace the file; failure comes back
    // through the error code.
    if (!std::filesystem::copy_file(from, target, std::filesystem::copy_options::overwrite_existing,
                                    error)) {
        ADD_FAILURE() << "cannot copy " << from << " to " << target << ": " << error.message();
        return false;
    }
    return true;
}

Process& XplaneStandinWineTest::StartXplane(const std::vector<std::string>& args) {
    xplane_ = &StartStandinProgram("xplane-standin.exe", args);
    return *xplane_;
}

int XplaneStandinWineTest::IntValue(const std::string& path) {
    const std::string prefix = "value " + path + " int ";
    std::string line = Command("get " + path, "value");
    // The answer must start with "value <path> int ", so an error line or a float dataref fails
    // the test rather than being parsed.
    if (line.compare(0, prefix.size(), prefix) != 0) {
        ADD_FAILURE() << "no integer value of " << path << ": " << line;
        return -1;
    }
    return std::atoi(line.c_str() + prefix.size());
}

float XplaneStandinWineTest::FloatValue(const std::string& path) {
    const std::string prefix = "value " + path + " float ";
    std::string line = Command("get " + path, "value");
    if (line.compare(0, prefix.size(), prefix) != 0) {
        ADD_FAILURE() << "no float value of " << path << ": " << line;
        return NAN;
    }
    return std::strtof(line.c_str() + prefix.size(), nullptr);
}

int XplaneStandinWineTest::OtherThreadCalls() {
    return NumberAfter(Command("stats", "stats"), "other-thread-calls=");
}

bool XplaneStandinWineTest::QuitCleanly() {
    if (xplane_ == nullptr)
        return false;
    // Output before the mark is skipped, so an "unloaded" line from an earlier "unload" command
    // cannot satisfy the wait.
    const std::size_t mark = Output().size();
    Send("quit");
    const std::string unloaded = WaitForLine("unloaded ", mark);
    int code = -1;
    const bool ended = xplane_->WaitForExit(kEventTimeoutMs, &code) && code == 0;
    EXPECT_NE(unloaded.find("flightloops=0 "), std::string::npos) << unloaded;
    EXPECT_NE(unloaded.find("other-thread-calls=0"), std::string::npos) << unloaded;
    EXPECT_TRUE(ended) << Describe(*xplane_);
    // The expectations above report each failure on its own; the same three checks are repeated
    // here so the caller gets one result.
    return ended && unloaded.find("flightloops=0 ") != std::string::npos &&
           unloaded.find("other-thread-calls=0") != std::string::npos;
}
