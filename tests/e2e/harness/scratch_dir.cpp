// Scratch folders of the end-to-end tests.
#include "scratch_dir.h"

#include "process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string& prefix) {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset: with prefix "ksv2-e2e" the pattern is then
    // "/tmp/ksv2-e2e-XXXXXX".
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
    // mkdtemp overwrites the Xs in place, so it needs this writable, NUL-terminated copy rather
    // than the string's own buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) != nullptr)
        path_ = buffer.data();
    const char* keep = std::getenv("KSV2_E2E_KEEP");
    // Any non-empty value whose first character is not '0' keeps the folder: "1" or "yes" keeps
    // it, "0" does not.
    keep_ = keep && *keep && *keep != '0';
}

ScratchDir::~ScratchDir() {
    if (path_.empty() || keep_)
        return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

bool ScratchDir::WriteFile(const std::string& name, const std::string& content) const {
    if (path_.empty())
        return false;
    fs::path file = Path(name);
    std::error_code ignored;
    // Folders on the way are made for names such as "sub/a.ini"; a failure here is left to the
    // open below, and flush then reports it.
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out.flush());
}

std::string ScratchDir::ReadFile(const std::string& name) const {
    return ReadWholeFile(Path(name));
}

bool ScratchDir::Exists(const std::string& name) const {
    std::error_code ignored;
    return fs::exists(Path(name), ignored);
}

} // namespace e2e
