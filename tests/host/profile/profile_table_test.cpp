// The profile facility's behaviour as one table of cases, run unchanged on both targets:
// natively against our own INI reader and writer, and under Wine against the Windows
// private-profile functions. A case that passes on one target and fails on the other is a
// difference between the backends.
//
// Left out on purpose, because Wine and Windows may differ there and Wine cannot tell us
// which is right:
//   - a quoted value that fits the buffer exactly once unquoted ("abc" in quotes read with
//     size 4): Wine drops the last character of the value with the closing quote, our
//     reader gives "abc";
//   - quotes in the default text: Wine removes them, our reader keeps the default as given;
//   - a second section of the same name: both read only the first, Windows is not known.
#include "profile.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char kFile[] = "case.ini";
const char kPath[] = ".\\case.ini";

// A panel INI file as Windows writes it: CR LF line ends.
const std::string kPanelFile = "[Tarvk]\r\nAircraft1=Default 737\r\nLastSelection=1\r\n"
                               "[Aircraft1]\r\nModule=KSV2_Tarvk.dll\r\nSleepTime=1234567\r\n"
                               "FastRotate=\r\n";

struct ReadCase {
    std::string name;
    std::optional<std::string> file; // none: no file at all
    const char* section;
    const char* key;
    const char* defaultText;
    int size;
    std::string expected;
};

std::string WithValue(const std::string& value) {
    return "[P]\r\nModule=" + value + "\r\n";
}

std::vector<ReadCase> ReadCases() {
    const std::string m258(258, 'm'), m259(259, 'm'), m300(300, 'm');
    return {
        {"ValueReadWhole", kPanelFile, "Aircraft1", "Module", "", 259, "KSV2_Tarvk.dll"},
        {"PathOf258ReadWholeWith259", WithValue(m258), "P", "Module", "", 259, m258},
        {"PathOf259CutTo258", WithValue(m259), "P", "Module", "", 259, m258},
        {"PathOf300CutTo258", WithValue(m300), "P", "Module", "", 259, m258},
        {"SleepTimeCutToSix", kPanelFile, "Aircraft1", "SleepTime", "", 7, "123456"},
        {"PortMemoryCutToSix", "[Port]\r\nCOM3=ABCDEFGHI\r\n", "Port", "COM3", "", 7, "ABCDEF"},
        {"PortMemoryShortValue", "[Port]\r\nCOM12=Tarvk\r\n", "Port", "COM12", "", 7, "Tarvk"},
        {"SizeOneGivesEmpty", kPanelFile, "Aircraft1", "Module", "", 1, ""},
        {"MissingFileGivesDefault", std::nullopt, "Port", "COM3", "none", 8, "none"},
        {"MissingSectionGivesDefault", kPanelFile, "Aircraft7", "Module", "dflt", 20, "dflt"},
        {"MissingKeyGivesDefault", kPanelFile, "Aircraft1", "KeyMap1", "dflt", 20, "dflt"},
        {"NullDefaultIsEmpty", kPanelFile, "Aircraft1", "KeyMap1", nullptr, 20, ""},
        {"DefaultCutToSize", std::nullopt, "Port", "COM3", "abcdef", 4, "abc"},
        {"DefaultLosesTrailingSpaces", std::nullopt, "Port", "COM3", "def  ", 20, "def"},
        {"EmptyValueIsNotMissing", kPanelFile, "Aircraft1", "FastRotate", "dflt", 20, ""},
        {"KeyInAnotherSectionIsMissing", kPanelFile, "Tarvk", "Module", "dflt", 20, "dflt"},
        {"LineWithoutEqualsIsNoKey", "[P]\r\nModule\r\n", "P", "Module", "dflt", 20, "dflt"},
        {"NamesIgnoreCase", kPanelFile, "AIRCRAFT1", "module", "", 259, "KSV2_Tarvk.dll"},
        {"BlanksAroundNamesInCall", kPanelFile, "  Tarvk ", " Aircraft1\t", "", 128, "Default 737"},
        {"BlanksAroundNamesAndValueInFile", "  [ Tarvk ]  \r\n  Aircraft1 \t=  Default 737 \t\r\n",
         "Tarvk", "Aircraft1", "", 128, "Default 737"},
        {"LineFeedOnlyFile", "[Port]\nCOM3=Tarvk\nCOM4=Ombr\n", "Port", "COM3", "", 8, "Tarvk"},
        {"LastLineWithoutEnd", "[Port]\r\nCOM3=Tarvk", "Port", "COM3", "", 8, "Tarvk"},
        {"DoubleQuotesRemoved", WithValue("\"C:\\Key Maps\\a.map\""), "P", "Module", "", 259,
         "C:\\Key Maps\\a.map"},
        {"SingleQuotesRemoved", WithValue("'a b'"), "P", "Module", "", 259, "a b"},
        {"BlanksInsideQuotesKept", WithValue("\" a \""), "P", "Module", "", 259, " a "},
        {"EmptyQuotesGiveEmpty", WithValue("\"\""), "P", "Module", "dflt", 259, ""},
        {"UnmatchedQuotesKept", WithValue("\"abc'"), "P", "Module", "", 259, "\"abc'"},
        {"LoneQuoteKept", WithValue("\""), "P", "Module", "", 259, "\""},
        {"QuotedValueCut", WithValue("\"abcdef\""), "P", "Module", "", 4, "abc"},
        {"CommentLineIsNoKey", "[P]\r\n; Module=old.dll\r\nModule=new.dll\r\n", "P", "Module", "",
         259, "new.dll"},
        {"FirstOfTwoKeysCounts", "[P]\r\nModule=first\r\nModule=second\r\n", "P", "Module", "", 259,
         "first"},
        {"HeaderWithTrailingText", "[P]  ; profile\r\nModule=x.dll\r\n", "P", "Module", "", 259,
         "x.dll"},
        {"NullSectionGivesDefault", kPanelFile, nullptr, "Module", "dflt", 20, "dflt"},
        {"NullKeyGivesDefault", kPanelFile, "Aircraft1", nullptr, "dflt", 20, "dflt"},
    };
}

// Test names say enough; the default printer would dump the bytes of the case.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileRead : public ::testing::TestWithParam<ReadCase> {
  protected:
    ScratchDir dir_;
};

TEST_P(ProfileRead, GivesExpectedTextAndCount) {
    const ReadCase& c = GetParam();
    if (c.file)
        dir_.WriteFile(kFile, *c.file);
    // Canary bytes past the size catch a read that writes beyond it.
    std::vector<char> buffer(static_cast<std::size_t>(c.size) + 16, '#');
    const int count =
        ProfileReadText(c.section, c.key, c.defaultText, buffer.data(), c.size, kPath);
    EXPECT_EQ(count, static_cast<int>(c.expected.size()));
    EXPECT_EQ(std::string(buffer.data()), c.expected);
    for (std::size_t i = static_cast<std::size_t>(c.size); i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], '#') << "byte " << i << " written past size " << c.size;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileRead, ::testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return info.param.name; });

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

struct ReadBack {
    const char* section;
    const char* key;
    const char* expected; // read with default "<missing>"
};

struct WriteCase {
    std::string name;
    std::optional<std::string> file;
    std::vector<Write> writes; // each must succeed
    std::vector<ReadBack> reads;
    std::optional<std::string> expectedFile; // none: the bytes are not compared
};

std::vector<WriteCase> WriteCases() {
    return {
        {"CreatesFileAndSection",
         std::nullopt,
         {{"Port", "COM3", "Tarvk"}},
         {{"Port", "COM3", "Tarvk"}},
         "[Port]\r\nCOM3=Tarvk\r\n"},
        {"AppendsMissingSection",
         "[Port]\r\nCOM3=Tarvk\r\n",
         {{"Tarvk", "LastSelection", "2"}},
         {{"Port", "COM3", "Tarvk"}, {"Tarvk", "LastSelection", "2"}},
         "[Port]\r\nCOM3=Tarvk\r\n[Tarvk]\r\nLastSelection=2\r\n"},
        {"ReplacesKeyInPlace",
         "[Port]\r\nCOM3=Tarvk\r\nCOM5=Ombr\r\n",
         {{"Port", "COM3", "Ombr"}},
         {{"Port", "COM3", "Ombr"}, {"Port", "COM5", "Ombr"}},
         "[Port]\r\nCOM3=Ombr\r\nCOM5=Ombr\r\n"},
        {"ReplaceKeepsNameAsSpeltInFile",
         "[Port]\r\nCOM3=Tarvk\r\n",
         {{"port", "com3", "Ombr"}},
         {{"PORT", "COM3", "Ombr"}},
         "[Port]\r\nCOM3=Ombr\r\n"},
        {"NewKeyGoesToTheEndOfItsSection",
         "[Tarvk]\r\nAircraft1=Default 737\r\n[Aircraft1]\r\nModule=KSV2_Tarvk.dll\r\n",
         {{"Tarvk", "Retry", "yes"}},
         {{"Tarvk", "Retry", "yes"}, {"Aircraft1", "Retry", "<missing>"}},
         "[Tarvk]\r\nAircraft1=Default "
         "737\r\nRetry=yes\r\n[Aircraft1]\r\nModule=KSV2_Tarvk.dll\r\n"},
        {"RetryTwiceLeavesOneKey",
         std::nullopt,
         {{"Tarvk", "Retry", "yes"}, {"Tarvk", "Retry", "no"}},
         {{"Tarvk", "Retry", "no"}},
         "[Tarvk]\r\nRetry=no\r\n"},
        {"EmptyValueKeepsTheKey",
         "[Port]\r\nCOM3=Tarvk\r\nCOM5=Ombr\r\n",
         {{"Port", "COM3", ""}},
         {{"Port", "COM3", ""}, {"Port", "COM5", "Ombr"}},
         "[Port]\r\nCOM3=\r\nCOM5=Ombr\r\n"},
        {"BlanksAroundArgumentsDropped",
         std::nullopt,
         {{" Port ", " COM9 ", "  Tarvk  "}},
         {{"Port", "COM9", "Tarvk"}},
         "[Port]\r\nCOM9=Tarvk\r\n"},
        {"LastLineGetsAnEndBeforeNewKey",
         "[A]\r\nk=1",
         {{"A", "j", "2"}},
         {{"A", "k", "1"}, {"A", "j", "2"}},
         "[A]\r\nk=1\r\nj=2\r\n"},
        {"CommentsKept",
         "; port memory\r\n[Port]\r\nCOM3=Tarvk\r\n",
         {{"Port", "COM3", "Ombr"}},
         {{"Port", "COM3", "Ombr"}},
         "; port memory\r\n[Port]\r\nCOM3=Ombr\r\n"},
        // Wine rewrites such a file in its own layout; only the values are compared.
        {"LineFeedFileWithBlankLines",
         "; port memory\n\n[Port]\nCOM3 = Tarvk\n\n[Tarvk]\nAircraft1=Default 737\n",
         {{"Port", "COM4", "Ombr"}, {"Port", "COM3", "Cdu"}, {"Tarvk", "LastSelection", "1"}},
         {{"Port", "COM3", "Cdu"},
          {"Port", "COM4", "Ombr"},
          {"Tarvk", "Aircraft1", "Default 737"},
          {"Tarvk", "LastSelection", "1"}},
         std::nullopt},
    };
}

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {
  protected:
    ScratchDir dir_;
};

TEST_P(ProfileWrite, ReadsBackAndLeavesTheRest) {
    const WriteCase& c = GetParam();
    if (c.file)
        dir_.WriteFile(kFile, *c.file);
    for (const Write& w : c.writes)
        ASSERT_TRUE(ProfileWriteText(w.section, w.key, w.value, kPath))
            << "[" << w.section << "] " << w.key << "=" << w.value;
    for (const ReadBack& r : c.reads) {
        char buffer[260];
        ProfileReadText(r.section, r.key, "<missing>", buffer, sizeof buffer, kPath);
        EXPECT_EQ(std::string(buffer), r.expected) << "[" << r.section << "] " << r.key;
    }
    if (c.expectedFile) {
        std::string bytes;
        ASSERT_TRUE(dir_.ReadFile(kFile, &bytes));
        EXPECT_EQ(bytes, *c.expectedFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWrite, ::testing::ValuesIn(WriteCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
