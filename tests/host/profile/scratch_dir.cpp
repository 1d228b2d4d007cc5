// ScratchDir: a fresh, current working directory per test.
#include "scratch_dir.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

// previous_ is taken in the initializer, before the working directory changes, so the destructor
// can go back to it. Each name joins the steady-clock stamp and the attempt number.
// create_directory returns false when the name already exists, so a clash moves on to the next
// attempt.
ScratchDir::ScratchDir() : previous_(fs::current_path()) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("ksv2-profile-" + std::to_string(stamp) +
                                                          "-" + std::to_string(attempt));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            fs::current_path(path_);
            return;
        }
    }
    // Reached only after all 100 names were taken.
    throw std::runtime_error("no scratch directory could be made");
}

// The error_code overloads keep the destructor from throwing; the old directory is made current
// before the scratch tree is removed.
ScratchDir::~ScratchDir() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void ScratchDir::Put(const std::string& name, const std::string& content) const {
    // Binary mode writes CR LF line ends unchanged, and trunc drops any older content.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

bool ScratchDir::Get(const std::string& name, std::string* content) const {
    std::ifstream in(path_ / name, std::ios::binary);
    // A file that cannot be opened leaves content untouched.
    if (!in)
        return false;
    content->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool ScratchDir::Exists(const std::string& name) const {
    return fs::exists(path_ / name);
}
