// Profile calls at the edges of their arguments, on both targets: buffers too small to
// hold anything, writes refused because they could not be read back, paths in either
// separator style.
#include "profile.h"
#include "scratch_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <string>

namespace {

// A relative path with backslash separators; the tests rely on it landing in the scratch folder,
// since dir.Exists("case.ini") sees what is written through it.
const char kPath[] = ".\\case.ini";

TEST(ProfileEdges, NoRoomInBufferWritesNothing) {
    ScratchDir dir;
    dir.WriteFile("case.ini", "[Port]\r\nCOM3=Tarvk\r\n");
    char buffer[4] = {'#', '#', '#', '#'};
    // Sizes of zero and below return 0 without touching the buffer; the check on buffer[0] shows
    // that not even a terminator is written.
    EXPECT_EQ(ProfileReadText("Port", "COM3", "", buffer, 0, kPath), 0);
    EXPECT_EQ(ProfileReadText("Port", "COM3", "", buffer, -5, kPath), 0);
    EXPECT_EQ(buffer[0], '#');
    // A null buffer with a positive size is also refused and returns 0.
    EXPECT_EQ(ProfileReadText("Port", "COM3", "", nullptr, 8, kPath), 0);
}

TEST(ProfileEdges, WritesThatCouldNotBeReadBackAreRefused) {
    struct Refused {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each case has a name or value that a plain INI line could not hold unambiguously: a null or
    // empty key, a blank section, '=' or brackets in a name, or a line break that would split the
    // line or add a forged COM4 key.
    const Refused cases[] = {
        {nullptr, "COM3", "Tarvk"},  {"Port", nullptr, "Tarvk"},  {"Port", "COM3", nullptr},
        {"Port", "", "Tarvk"},       {"  ", "COM3", "Tarvk"},     {"Port", "CO=M3", "Tarvk"},
        {"Port", "[COM3]", "Tarvk"}, {"Po]rt", "COM3", "Tarvk"},  {"Port", "COM3", "a\r\nCOM4=b"},
        {"Port", "COM\n3", "Tarvk"}, {"Po\nrt", "COM3", "Tarvk"},
    };
    ScratchDir dir;
    for (const Refused& r : cases) {
        EXPECT_FALSE(ProfileWriteText(r.section, r.key, r.value, kPath))
            << (r.section ? r.section : "(null)") << " / " << (r.key ? r.key : "(null)");
        // Refusal comes before any file is created, so no case leaves case.ini behind.
        EXPECT_FALSE(dir.Exists("case.ini"));
    }
    // A null or empty path is refused in the same way.
    EXPECT_FALSE(ProfileWriteText("Port", "COM3", "Tarvk", nullptr));
    EXPECT_FALSE(ProfileWriteText("Port", "COM3", "Tarvk", ""));
}

TEST(ProfileEdges, WriteIntoMissingFolderFails) {
    ScratchDir dir;
    // The write does not create the missing folder.
    EXPECT_FALSE(ProfileWriteText("Port", "COM3", "Tarvk", ".\\nowhere\\case.ini"));
}

TEST(ProfileEdges, EitherSeparatorNamesTheSameFile) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.Path("sub"));
    ASSERT_TRUE(ProfileWriteText("Port", "COM3", "Tarvk", ".\\sub\\case.ini"));
    char buffer[8];
    // The 5 is the count of characters copied, without the terminator; the file written with
    // backslashes is found with forward slashes, with or without the leading "./".
    EXPECT_EQ(ProfileReadText("Port", "COM3", "", buffer, 8, "./sub/case.ini"), 5);
    EXPECT_STREQ(buffer, "Tarvk");
    EXPECT_EQ(ProfileReadText("Port", "COM3", "", buffer, 8, "sub/case.ini"), 5);
    // Both spellings name the file inside the scratch folder's sub directory.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir.Path("sub")) / "case.ini"));
}

} // namespace
