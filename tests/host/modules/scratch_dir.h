// A scratch working directory for one test: made empty, entered, and left and removed
// again at the end, so that a module's relative INI path (".\COM.ini") lands in it.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

class ScratchDir {
  public:
    ScratchDir() {
        namespace fs = std::filesystem;
        static unsigned counter = 0;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = fs::temp_directory_path() /
                ("ksv2-modules-" + std::to_string(stamp) + "-" + std::to_string(++counter));
        fs::create_directories(path_);
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
