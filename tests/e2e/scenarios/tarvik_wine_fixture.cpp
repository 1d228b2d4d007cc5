// The TarvikWineTest fixture: the Tarvik INI file and the page set-up texts.
#include "tarvik_wine_fixture.h"

namespace e2e {

namespace {

// INI keys for the label lines, in LabelLines order: WriteTarvikIni writes lines[i] under
// kLabelKeys[i].
constexpr const char* kLabelKeys[] = {"APC_Buff_0", "APC_Buff_1", "APM_Buff_0",
                                      "APM_Buff_1", "USR_Buff_0", "USR_Buff_1"};
constexpr const char* kPageHeads[] = {
    "FUNAPC00DSPC0000DSPS0000DSP*", "FUNAPM00DSPC0000DSPS0000DSP*", "FUNUSR00DSPC0000DSPS0000DSP*"};

} // namespace

// Each page's text is its head followed by its two label lines, and each line becomes four
// 4-character pieces, each followed by "DSP*". The text is then cut into 8-character records: a
// 28-character head plus 64 characters gives 92, so 12 records per page (the last is just "DSP*"),
// and 36 records in all.
std::vector<std::string> PageSetUpRecords(const LabelLines& lines) {
    std::vector<std::string> records;
    for (int page = 0; page < 3; ++page) {
        std::string text = kPageHeads[page];
        for (int i = 0; i < 2; ++i) {
            // at() throws if fewer than six lines are given. A line is cut to 16 characters or
            // padded with spaces, so "" becomes 16 spaces.
            std::string line = lines.at(2 * page + i).substr(0, 16);
            line.resize(16, ' ');
            for (int piece = 0; piece < 4; ++piece)
                text += line.substr(4 * piece, 4) + "DSP*";
        }
        for (std::size_t at = 0; at < text.size(); at += 8)
            records.push_back(text.substr(at, 8));
    }
    return records;
}

void TarvikWineTest::WriteTarvikIni(const LabelLines& lines, const std::string& extraLines,
                                    const std::string& aircraft, const std::string& module) {
    std::string text = "[Tarvk]\r\nAircraft1=" + aircraft +
                       "\r\nLastSelection=1\r\nRetry=yes\r\n"
                       "[Aircraft1]\r\nModule=" +
                       module + "\r\nKeyMap1=" + kTarvikKeyMapFile + "\r\nFastRotate=true\r\n" +
                       extraLines;
    // Only the first six lines get a key. Any further lines are dropped, and fewer lines leave the
    // later keys out.
    for (std::size_t i = 0; i < lines.size() && i < 6; ++i)
        text += std::string(kLabelKeys[i]) + "=" + lines[i] + "\r\n";
    ASSERT_TRUE(Scratch().WriteFile("Tarvk.ini", text));
}

} // namespace e2e
