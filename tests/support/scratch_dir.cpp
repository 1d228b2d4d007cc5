// Scratch folders of the tests, on both targets (no POSIX calls: the Windows build's unit
// tests use them under Wine).
#include "scratch_dir.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string& prefix, Use use) {
    const char* keep = std::getenv("KSV2_KEEP_SCRATCH");
    // Any non-empty value not starting with '0' keeps the folder: "1" keeps it, "0" and "" do not.
    keep_ = keep && *keep && *keep != '0';

    // create_directory reports whether it made the folder, so two programs that pick the
    // same name at once end with one of them trying the next.
    static std::atomic<unsigned> counter{0};
    // The clock stamp separates programs, and the counter, shared by every ScratchDir in the
    // process and bumped on each try, separates names within one stamp.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    // Without a temporary folder path_ stays empty and nothing is made or entered.
    if (error)
        return;
    // A name already taken fails create_directory and the next try gets a new counter value; after
    // 100 failures path_ stays empty.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate =
            temp / (prefix + "-" + std::to_string(stamp) + "-" + std::to_string(++counter));
        if (fs::create_directory(candidate, error)) {
            path_ = candidate.generic_string();
            break;
        }
    }
    if (path_.empty() || use != kEnter)
        return;
    // Remembered first so the destructor can go back; if reading it fails, previous_ is empty and
    // no return is made.
    previous_ = fs::current_path(error).string();
    fs::current_path(path_, error);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // Leaves the folder before removing it, so the process is not left in a deleted directory.
    if (!previous_.empty())
        fs::current_path(previous_, ignored);
    if (path_.empty() || keep_)
        return;
    fs::remove_all(path_, ignored);
}

bool ScratchDir::WriteFile(const std::string& name, const std::string& content) const {
    if (path_.empty())
        return false;
    fs::path file = Path(name);
    std::error_code ignored;
    // Errors here are ignored; a folder that could not be made makes the open, and so the flush,
    // fail.
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out.flush());
}

bool ScratchDir::ReadFile(const std::string& name, std::string* content) const {
    std::ifstream in(Path(name), std::ios::binary);
    // Checks path_ as well, since with it empty Path(name) would name a file at the root.
    if (path_.empty() || !in)
        return false;
    content->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// An empty result cannot tell an empty file from one that cannot be read.
std::string ScratchDir::ReadFile(const std::string& name) const {
    std::string content;
    ReadFile(name, &content);
    return content;
}

bool ScratchDir::Exists(const std::string& name) const {
    std::error_code ignored;
    return !path_.empty() && fs::exists(Path(name), ignored);
}
