// scripts/debian-run's choice of the mirror it makes a Debian base system from, with scratch
// folders standing for apt's sources (KSV2_APT_DIR): Debian's own archive is found in deb822
// and one-line files, past switched-off entries, security and update suites and other makers'
// archives; KSV2_DEBIAN_MIRROR comes first; with no mirror the script stops with exit code 2
// and one message before it makes anything. Needs no network and no root.
#include "scratch_dir.h"
#include "shell_run.h"
#include "shell_word.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kNoMirror = 2;

// The environment of a run: apt's sources in aptDir, and KSV2_DEBIAN_MIRROR only when given.
std::string Environment(const std::string& aptDir, const char* mirror) {
    std::string environment = "env -u KSV2_DEBIAN_MIRROR KSV2_APT_DIR=" + ShellWord(aptDir);
    if (mirror)
        environment += " KSV2_DEBIAN_MIRROR=" + ShellWord(mirror);
    return environment;
}

constexpr char kSecurityStanza[] = "Types: deb\n"
                                   "URIs: http://security.invalid/debian-security\n"
                                   "Suites: trixie-security\n"
                                   "Components: main\n";

// Security first, then a switched-off stanza and one of sources only, then the mirror (its
// Signed-By goes on in a second line, as a key put in the file does).
const std::string kDebianSources = std::string(kSecurityStanza) +
                                   "\n"
                                   "# Switched off for now.\n"
                                   "Types: deb\n"
                                   "URIs: http://off.invalid/debian\n"
                                   "Suites: trixie\n"
                                   "Components: main\n"
                                   "Enabled: no\n"
                                   "\n"
                                   "Types: deb-src\n"
                                   "URIs: http://source.invalid/debian\n"
                                   "Suites: trixie\n"
                                   "Components: main\n"
                                   "\n"
                                   "Types: deb deb-src\n"
                                   "URIs: http://mirror.invalid/debian\n"
                                   "Suites: trixie trixie-updates\n"
                                   "Components: main non-free-firmware\n"
                                   "Signed-By:\n"
                                   " /usr/share/keyrings/debian-archive-keyring.gpg\n";

constexpr char kSourcesList[] =
    "# deb cdrom:[Debian GNU/Linux 13 _Trixie_ - Official amd64 DVD]/ trixie main\n"
    "deb cdrom:[Debian GNU/Linux 13 _Trixie_ - Official amd64 DVD]/ trixie main\n"
    "deb mirror+file:/etc/apt/mirrors.txt trixie main\n"
    "deb-src http://source.invalid/debian trixie main\n"
    "deb http://security.invalid/debian-security trixie-security main\n"
    "deb http://updates.invalid/debian trixie-updates main\n"
    "deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] "
    "http://mirror.invalid/debian trixie main contrib\n";

constexpr char kNodeSources[] = "Types: deb\n"
                                "URIs: http://node.invalid/node_20.x\n"
                                "Suites: nodistro\n"
                                "Components: main\n";

// Another maker's archive for trixie, in a component of its own.
constexpr char kVendorSources[] = "Types: deb\n"
                                  "URIs: http://vendor.invalid/trixie\n"
                                  "Suites: trixie\n"
                                  "Components: stable\n";

struct MirrorCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files; // apt's folder: name, content
    const char* environmentMirror;                          // KSV2_DEBIAN_MIRROR, or none
    const char* mirror;                                     // the choice; empty: none
};

TEST(DebianRunMirror, ChoosesDebiansMirrorFromAptsSourcesOrStopsWithout) {
    const MirrorCase kCases[] = {
        {"deb822 file",
         {{"sources.list.d/debian.sources", kDebianSources}},
         nullptr,
         "http://mirror.invalid/debian"},
        {"one-line sources.list",
         {{"sources.list", kSourcesList}},
         nullptr,
         "http://mirror.invalid/debian"},
        {"one-line file in sources.list.d, a suite such as sid",
         {{"sources.list.d/debian.list", "deb http://mirror.invalid/debian sid main\n"}},
         nullptr,
         "http://mirror.invalid/debian"},
        {"other makers' archives first",
         {{"sources.list", "deb http://vendor.invalid/apt stable main\n"},
          {"sources.list.d/a-node.sources", kNodeSources},
          {"sources.list.d/b-cloud.list", "deb http://cloud.invalid/apt cloud-sdk-trixie main\n"},
          {"sources.list.d/c-docker.list", "deb http://docker.invalid/debian trixie stable\n"},
          {"sources.list.d/c-vendor.sources", kVendorSources},
          {"sources.list.d/debian.sources", kDebianSources}},
         nullptr,
         "http://mirror.invalid/debian"},
        {"KSV2_DEBIAN_MIRROR before apt's sources",
         {{"sources.list.d/debian.sources", kDebianSources}},
         "http://chosen.invalid/debian",
         "http://chosen.invalid/debian"},
        {"security and updates only",
         {{"sources.list.d/debian.sources", kSecurityStanza},
          {"sources.list", "deb http://updates.invalid/debian trixie-updates main\n"
                           "deb http://backports.invalid/debian trixie-backports main\n"}},
         nullptr,
         ""},
        {"no sources at all", {}, nullptr, ""},
    };
    for (const auto& check : kCases) {
        SCOPED_TRACE(check.what);
        ScratchDir scratch("ksv2-debian-mirror", ScratchDir::kStay);
        ASSERT_FALSE(scratch.Path().empty()) << "cannot make a scratch folder";
        ASSERT_TRUE(scratch.WriteFile("apt/trusted.gpg.d/.keep", ""));
        for (const auto& file : check.files) {
            ASSERT_TRUE(scratch.WriteFile("apt/" + file.first, file.second));
        }
        const std::string environment = Environment(scratch.Path("apt"), check.environmentMirror);

        const ShellRun choice =
            RunShell(environment + " bash -c 'source \"$1\" && debian_mirror trixie' _ " +
                     ShellWord(KSV2_DEBIAN_RUN));
        if (*check.mirror) {
            EXPECT_EQ(choice.exitCode, 0) << choice.output;
            EXPECT_EQ(choice.output, std::string(check.mirror) + "\n");
            continue;
        }
        EXPECT_NE(choice.exitCode, 0) << choice.output;
        EXPECT_EQ(choice.output, "");

        // The script itself stops before it makes anything, root or not.
        const ShellRun run =
            RunShell(environment + " KSV2_DEBIAN_CACHE=" + ShellWord(scratch.Path("cache")) +
                     " bash " + ShellWord(KSV2_DEBIAN_RUN) + " trixie true");
        EXPECT_EQ(run.exitCode, kNoMirror) << run.output;
        EXPECT_NE(run.output.find("KSV2_DEBIAN_MIRROR=URL"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("apt's sources"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line:\n" << run.output;
        EXPECT_FALSE(scratch.Exists("cache"));
    }
}

} // namespace
