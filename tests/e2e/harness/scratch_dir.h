// ScratchDir: a fresh folder for one test (or one test program), removed at the end.
//
// Tests write their INI files and other fixtures into it, use it as the working directory
// of the programs they start and keep those programs' output there. Keep() leaves it in
// place for a look after a failure; so does KSV2_E2E_KEEP=1 for every scratch folder.
#pragma once

#include <string>

namespace e2e {

class ScratchDir {
  public:
    // Makes /tmp/<prefix>-XXXXXX (under TMPDIR when set). Path() is empty on failure.
    explicit ScratchDir(const std::string& prefix = "ksv2-e2e");
    ~ScratchDir(); // removes the folder and everything in it unless kept
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return path_; }
    // The path of a file or folder inside, for example Path("Kestov2.ini").
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

    // Writes content to the named file (folders on the way are made); true when written.
    bool WriteFile(const std::string& name, const std::string& content) const;
    // The file's content, empty when missing.
    std::string ReadFile(const std::string& name) const;
    bool Exists(const std::string& name) const;

    // Leaves the folder in place at the end.
    void Keep() { keep_ = true; }

  private:
    std::string path_;
    bool keep_ = false;
};

} // namespace e2e
