// scripts/format-check on scratch trees with the installed clang-format and the project's
// .clang-format: a tree in that style passes, each planted misformatting fails and is
// reported with its file, and a check that could look at nothing fails rather than passes.
#include "scratch_dir.h"
#include "shell_run.h"
#include "shell_word.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int kAgrees = 0;
constexpr int kDiffers = 1;
constexpr int kNothingChecked = 2;

constexpr char kStyled[] = "// A file in the project's style.\n"
                           "#include <cstdio>\n"
                           "\n"
                           "int Count(const char* text) {\n"
                           "    int count = 0;\n"
                           "    while (*text++)\n"
                           "        ++count;\n"
                           "    return count;\n"
                           "}\n";

// Runs the check on folder; environment is put before the command (VAR=value ...).
ShellRun RunCheck(const std::string& folder, const std::string& environment = "") {
    return RunShell(environment + " bash " + ShellWord(KSV2_FORMAT_CHECK) + " " +
                    ShellWord(folder));
}

std::string ProjectStyle() {
    std::ifstream in(KSV2_CLANG_FORMAT_STYLE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Fills tree with the project's .clang-format and one file in its style; false when it cannot.
bool PlantStyledTree(const ScratchDir& tree) {
    const std::string style = ProjectStyle();
    return !tree.Path().empty() && !style.empty() && tree.WriteFile(".clang-format", style) &&
           tree.WriteFile("styled.cpp", kStyled);
}

// Build outputs are not the project's sources: a file under build/ or out/ is not checked.
TEST(FormatCheck, PassesWithEveryFileInStyle) {
    ScratchDir tree("ksv2-format-check", ScratchDir::kStay);
    ASSERT_TRUE(PlantStyledTree(tree));
    ASSERT_TRUE(tree.WriteFile("sub/styled.h", "#pragma once\n\nint Count(const char* text);\n"));
    ASSERT_TRUE(tree.WriteFile("build/generated.cpp", "int  x;\n"));
    ASSERT_TRUE(tree.WriteFile("out/generated.h", "int  x;\n"));

    const ShellRun run = RunCheck(tree.Path());
    EXPECT_EQ(run.exitCode, kAgrees) << run.output;
    EXPECT_NE(run.output.find("2 files agree"), std::string::npos) << run.output;
}

TEST(FormatCheck, FailsOnAPlantedMisformattingAndNamesItsFile) {
    const struct {
        const char* name;
        std::string content;
    } kFaults[] = {
        {"indent.cpp", "int One() {\n  return 1;\n}\n"},              // two-space indent
        {"pointer.h", "#pragma once\n\nextern const char *kName;\n"}, // star at the name
        {"sub/brace.c", "int One(void)\n{\n    return 1;\n}\n"},      // brace on its own line
        {"long.cpp", "int kLong = " + std::string(100, '1') + ";\n"}, // past column 100
    };
    for (const auto& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        ScratchDir tree("ksv2-format-check", ScratchDir::kStay);
        ASSERT_TRUE(PlantStyledTree(tree));
        ASSERT_TRUE(tree.WriteFile(fault.name, fault.content));

        const ShellRun run = RunCheck(tree.Path());
        EXPECT_EQ(run.exitCode, kDiffers) << run.output;
        EXPECT_NE(run.output.find(std::string(fault.name) + ":"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("styled.cpp:"), std::string::npos) << run.output;
    }
}

// In a git work tree the check looks at the files git tracks; an untracked one is no source.
TEST(FormatCheck, InAGitWorkTreeChecksTheTrackedFiles) {
    if (std::system("git --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "git is not installed";
    ScratchDir tree("ksv2-format-check", ScratchDir::kStay);
    ASSERT_TRUE(PlantStyledTree(tree));
    const std::string git = "git -C " + ShellWord(tree.Path());
    ASSERT_EQ(std::system((git + " init -q && " + git + " add .clang-format styled.cpp").c_str()),
              0);
    ASSERT_TRUE(tree.WriteFile("planted.cpp", "int  x;\n"));

    const ShellRun untracked = RunCheck(tree.Path());
    EXPECT_EQ(untracked.exitCode, kAgrees) << untracked.output;

    ASSERT_EQ(std::system((git + " add planted.cpp").c_str()), 0);
    const ShellRun tracked = RunCheck(tree.Path());
    EXPECT_EQ(tracked.exitCode, kDiffers) << tracked.output;
    EXPECT_NE(tracked.output.find("planted.cpp:"), std::string::npos) << tracked.output;
}

TEST(FormatCheck, FailsWhenItCouldCheckNothing) {
    const std::string style = ProjectStyle();
    ASSERT_FALSE(style.empty()) << "cannot read " << KSV2_CLANG_FORMAT_STYLE;
    const struct {
        const char* what;
        bool style;
        const char* file;
        const char* environment;
        const char* folder; // inside the scratch folder
    } kCases[] = {
        {"no C/C++ file", true, "notes.txt", "", "."},
        {"no .clang-format", false, "styled.cpp", "", "."},
        {"no clang-format", true, "styled.cpp", "CLANG_FORMAT=ksv2-no-such-clang-format", "."},
        {"no such folder", true, "styled.cpp", "", "missing"},
    };
    for (const auto& check : kCases) {
        SCOPED_TRACE(check.what);
        ScratchDir tree("ksv2-format-check", ScratchDir::kStay);
        ASSERT_FALSE(tree.Path().empty()) << "cannot make a scratch folder";
        if (check.style) {
            ASSERT_TRUE(tree.WriteFile(".clang-format", style));
        }
        ASSERT_TRUE(tree.WriteFile(check.file, kStyled));

        const ShellRun run = RunCheck(tree.Path(check.folder), check.environment);
        EXPECT_EQ(run.exitCode, kNothingChecked) << run.output;
        EXPECT_NE(run.output.find("nothing was checked"), std::string::npos) << run.output;
    }
}

} // namespace
