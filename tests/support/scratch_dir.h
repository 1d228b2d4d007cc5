// ScratchDir: a fresh folder for one test (or one test program), removed at the end.
//
// Unit tests make it their current directory, so that relative INI paths such as
// ".\case.ini" name files in it on both targets. End-to-end tests keep their own current
// directory, write their INI files and fixtures into it, use it as the working directory of
// the programs they start and keep those programs' output there. Keep() leaves it in place
// for a look after a failure; so does KSV2_KEEP_SCRATCH=1 for every scratch folder.
#pragma once

#include <string>

class ScratchDir {
  public:
    enum Use {
        kEnter, // the current directory until the end, then the previous one again
        kStay,  // the current directory stays as it is
    };

    // Makes a new folder <system temporary folder>/<prefix>-<unique suffix>. Path() is empty
    // when none could be made.
    explicit ScratchDir(const std::string& prefix = "ksv2-test", Use use = kEnter);
    ~ScratchDir(); // leaves it (kEnter) and removes it with everything in it, unless kept
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return path_; }
    // The path of a file or folder inside, for example Path("Kestov2.ini").
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

    // Writes content, byte for byte, to the named file (folders on the way are made); true
    // when written.
    bool WriteFile(const std::string& name, const std::string& content) const;
    // The bytes of the named file in *content; false when it cannot be read.
    bool ReadFile(const std::string& name, std::string* content) const;
    // The bytes of the named file; empty when it cannot be read.
    std::string ReadFile(const std::string& name) const;
    bool Exists(const std::string& name) const;

    // Leaves the folder in place at the end.
    void Keep() { keep_ = true; }

  private:
    std::string path_;
    std::string previous_; // the current directory before, for kEnter
    bool keep_ = false;
};
