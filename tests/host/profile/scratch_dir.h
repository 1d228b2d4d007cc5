// A scratch working directory for one test: made empty in the system's temporary folder,
// made current for the test's life, removed afterwards. INI paths such as ".\case.ini" then
// name files in it on both targets.
#pragma once

#include <filesystem>
#include <string>

class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Puts content into the file called name in the scratch directory, byte for byte.
    void Put(const std::string& name, const std::string& content) const;
    // The bytes of the file called name; false when it cannot be read.
    bool Get(const std::string& name, std::string* content) const;
    bool Exists(const std::string& name) const;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
