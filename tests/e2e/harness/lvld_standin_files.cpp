// The state files of our LVLDSDK.dll stand-in (lvld_standin_files.h).
#include "lvld_standin_files.h"

#include <cstdio>
#include <fstream>

namespace {

std::string PathIn(const std::string& folder, const char* name) {
    if (folder.empty())
        return name;
    char last = folder.back();
    return (last == '/' || last == '\\') ? folder + name : folder + "/" + name;
}

// Writes bytes to a temporary file beside target, then puts it in target's place.
bool ReplaceFile(const std::string& target, const char* bytes, std::size_t count) {
    const std::string temporary = target + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes, static_cast<std::streamsize>(count)))
            return false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    // Windows will not rename over an existing file.
    std::remove(target.c_str());
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

} // namespace

bool WriteLvldStandinData(const std::string& folder, const LvldDataBlock& block) {
    return ReplaceFile(PathIn(folder, "lvld-data.bin"), reinterpret_cast<const char*>(&block),
                       sizeof block);
}

bool WriteLvldStandinSession(const std::string& folder, int result) {
    const std::string text = std::to_string(result) + "\n";
    return ReplaceFile(PathIn(folder, "lvld-session.txt"), text.data(), text.size());
}

std::vector<std::string> ReadLvldStandinCalls(const std::string& folder) {
    std::vector<std::string> lines;
    std::ifstream in(PathIn(folder, "lvld-calls.log"), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof())
            break; // no line end yet: the stand-in is still writing it
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void ClearLvldStandinCalls(const std::string& folder) {
    std::remove(PathIn(folder, "lvld-calls.log").c_str());
}
