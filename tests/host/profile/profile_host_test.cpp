// Host backend only: what our own INI writer promises beyond the shared table. It edits a
// file in place, byte for byte outside the line it writes (Wine rewrites whole files in its
// own layout, so these checks hold for the host backend alone), and it serialises the
// calls of the process.
#include "profile.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

const char kPath[] = ".\\case.ini";

TEST(ProfileHost, WriteLeavesEveryOtherByteAsItWas) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // The UTF-8 byte-order mark, kept at the front of the file when a line is rewritten.
    const std::string bom = "\xEF\xBB\xBF";
    // In every case only the written line changes and it ends in "\r\n". The key matches without
    // regard to case but keeps its stored spelling ("com3" replaces "  COM3 = Tarvk  " as "COM3").
    // A new key goes after the section's last key, before trailing blank lines. A missing section
    // is appended after "\r\n" is added to an unterminated last line.
    const Case cases[] = {
        {"replace in a line-feed file with blank lines and comments",
         "; port memory\n\n[Port]\n  COM3 = Tarvk  \n\n; other\n[Tarvk]\nRetry=no\n", "Port",
         "com3", "Ombr", "; port memory\n\n[Port]\nCOM3=Ombr\r\n\n; other\n[Tarvk]\nRetry=no\n"},
        {"new key before the blank line that ends the section",
         "[Port]\nCOM3=Tarvk\n\n\n[Tarvk]\nRetry=no\n", "Port", "COM5", "Ombr",
         "[Port]\nCOM3=Tarvk\nCOM5=Ombr\r\n\n\n[Tarvk]\nRetry=no\n"},
        {"new key in an empty last section", "[Port]\n[Tarvk]", "Tarvk", "Retry", "yes",
         "[Port]\n[Tarvk]\r\nRetry=yes\r\n"},
        {"new section after a last line without end", "[Port]\nCOM3=Tarvk", "Tarvk", "Retry", "yes",
         "[Port]\nCOM3=Tarvk\r\n[Tarvk]\r\nRetry=yes\r\n"},
        {"byte-order mark kept", bom + "[Port]\r\nCOM3=Tarvk\r\n", "Port", "COM3", "Ombr",
         bom + "[Port]\r\nCOM3=Ombr\r\n"},
        {"only the first key of a name is replaced", "[P]\nk=1\nk=2\n", "P", "K", "3",
         "[P]\nk=3\r\nk=2\n"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so no case sees the file another one wrote.
        ScratchDir dir;
        dir.WriteFile("case.ini", c.before);
        ASSERT_TRUE(ProfileWriteText(c.section, c.key, c.value, kPath)) << c.name;
        std::string bytes;
        ASSERT_TRUE(dir.ReadFile("case.ini", &bytes));
        EXPECT_EQ(bytes, c.after) << c.name;
    }
}

TEST(ProfileHost, ByteOrderMarkIsNotPartOfTheFirstHeader) {
    ScratchDir dir;
    dir.WriteFile("case.ini", "\xEF\xBB\xBF[Port]\r\nCOM3=Tarvk\r\n");
    char buffer[8];
    // The return value is ignored; the check is that the mark did not hide the "[Port]" header.
    ProfileReadText("Port", "COM3", "", buffer, sizeof buffer, kPath);
    EXPECT_STREQ(buffer, "Tarvk");
}

// 4 threads each write 25 keys, 100 read-modify-write edits of one file; without serialisation a
// thread writing from a stale copy would drop keys added by the others.
TEST(ProfileHost, ConcurrentWritesLoseNothing) {
    ScratchDir dir;
    const int threads = 4, keysEach = 25;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([t] {
            for (int k = 0; k < keysEach; ++k) {
                // Key names are unique per thread and step, e.g. "K2_7", and each is also its own
                // value.
                const std::string key = "K" + std::to_string(t) + "_" + std::to_string(k);
                ProfileWriteText("Port", key.c_str(), key.c_str(), kPath);
            }
        });
    for (std::thread& w : writers)
        w.join();
    for (int t = 0; t < threads; ++t)
        for (int k = 0; k < keysEach; ++k) {
            const std::string key = "K" + std::to_string(t) + "_" + std::to_string(k);
            char buffer[16];
            // A lost key reads as "<missing>"; 16 bytes hold the longest name, "K3_24", and its
            // terminator.
            ProfileReadText("Port", key.c_str(), "<missing>", buffer, sizeof buffer, kPath);
            EXPECT_EQ(std::string(buffer), key);
        }
}

} // namespace
