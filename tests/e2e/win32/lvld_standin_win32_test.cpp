// Our LVLDSDK.dll stand-in, reached as a Level-D module reaches the add-on's library: this
// program links the import library made for LVLDSDK.dll, so it starts only when a DLL of
// that name with the three exports lies beside it. The cases drive the stand-in's state
// files (the cockpit state, the session result) and read back its call log.
#include "lvld.h"
#include "lvld_standin_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr char kFolderVariable[] = "KSV2_LVLD_STANDIN";

} // namespace

// The import table's slots the loader filled for this program's three imports (named by
// the import library as __imp_ and the function's name).
extern "C" void* __imp_LVLDSession;
extern "C" void* __imp_ReadLVLDData;
extern "C" void* __imp_SendLVLDCommand;

namespace {

// Falls back to ".\\" when GetTempPathA fails (0) or returns a length that does not fit the
// buffer. Process id plus tick count gives a name such as "ksv2-lvld-1234-5678". The
// CreateDirectoryA result is not checked.
std::string NewScratchFolder() {
    char temp[MAX_PATH];
    DWORD length = GetTempPathA(sizeof temp, temp);
    std::string base = (length > 0 && length < sizeof temp) ? std::string(temp, length) : ".\\";
    char name[96];
    std::snprintf(name, sizeof name, "ksv2-lvld-%lu-%lu", GetCurrentProcessId(), GetTickCount());
    std::string folder = base + name;
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

void RemoveStateFiles(const std::string& folder) {
    for (const char* name : {"lvld-data.bin", "lvld-session.txt", "lvld-calls.log"})
        DeleteFileA((folder + "\\" + name).c_str());
}

// trunc matters when a path is rewritten: a shorter write must not keep the tail of an older,
// longer file.
void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// memcpy allows unaligned offsets and writes in host byte order. The caller must keep offset +
// sizeof(T) within bytes.
template <typename T> void PutAt(std::vector<unsigned char>& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// A block whose every byte is 0xA5, so that zeros written by a read show.
LvldDataBlock FilledBlock() {
    LvldDataBlock block;
    std::memset(&block, 0xA5, sizeof block);
    return block;
}

// Returns true for count 0.
bool IsAllZero(const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

class LvldStandinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = NewScratchFolder();
        SetEnvironmentVariableA(kFolderVariable, folder_.c_str());
    }
    void TearDown() override {
        // Passing nullptr deletes the variable, so the next test starts from SetUp's value and not
        // a stale folder.
        SetEnvironmentVariableA(kFolderVariable, nullptr);
        RemoveStateFiles(folder_);
        RemoveDirectoryA(folder_.c_str());
    }
    std::string folder_;
};

TEST_F(LvldStandinTest, TheLibraryBoundIsTheStandInBesideThisProgram) {
    // The DLL is already mapped through the import table, so this only looks it up and does not
    // load it.
    HMODULE sdk = GetModuleHandleA("LVLDSDK.dll");
    ASSERT_NE(sdk, nullptr);
    char sdkPath[MAX_PATH] = {};
    char exePath[MAX_PATH] = {};
    GetModuleFileNameA(sdk, sdkPath, sizeof sdkPath);
    GetModuleFileNameA(nullptr, exePath, sizeof exePath);
    // The folder is the path up to its last backslash; this assumes both paths contain one.
    std::string sdkFolder(sdkPath, std::strrchr(sdkPath, '\\') - sdkPath);
    std::string exeFolder(exePath, std::strrchr(exePath, '\\') - exePath);
    EXPECT_EQ(sdkFolder, exeFolder);
    // Each export's address must equal the import slot the loader filled, so the calls in the
    // other tests really go to this DLL.
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(sdk, "LVLDSession")), __imp_LVLDSession);
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(sdk, "ReadLVLDData")), __imp_ReadLVLDData);
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(sdk, "SendLVLDCommand")),
              __imp_SendLVLDCommand);
}

TEST_F(LvldStandinTest, SessionOpeningAnswersFromItsFile) {
    struct Case {
        const char* fileText; // nullptr: no file
        int opened;
    };
    // A missing file, an empty file, or text that is not a number gives kLvldSessionReady. A
    // number, even with leading spaces and a trailing newline, comes back as written, including 0
    // and negatives.
    const Case cases[] = {
        {nullptr, kLvldSessionReady},
        {"7\n", 7},
        {"0", 0},
        {"  -3\r\n", -3},
        {"ready", kLvldSessionReady},
        {"", kLvldSessionReady},
    };
    const std::string path = folder_ + "\\lvld-session.txt";
    for (const Case& c : cases) {
        // Deleted before each case so that the nullptr case really sees no file.
        DeleteFileA(path.c_str());
        if (c.fileText != nullptr)
            WriteFileBytes(
                path, std::vector<unsigned char>(c.fileText, c.fileText + std::strlen(c.fileText)));
        EXPECT_EQ(LVLDSession(1, kLvldSdkVersion), c.opened)
            << (c.fileText ? c.fileText : "(no file)");
        // Closing (first argument 0) gives 0 whatever the file holds.
        EXPECT_EQ(LVLDSession(0, kLvldSdkVersion), 0);
    }
    // The helper writes the same file, and its result must match the hand-written cases.
    ASSERT_TRUE(WriteLvldStandinSession(folder_, 5));
    EXPECT_EQ(LVLDSession(1, kLvldSdkVersion), 5);
}

TEST_F(LvldStandinTest, ReadHandsOutTheFileFieldByField) {
    // Laid out by byte offset, as the add-on fills it, not through the struct.
    std::vector<unsigned char> bytes(sizeof(LvldDataBlock), 0);
    // Offsets follow the layout checked field by field below. Gaps stay zero, so the memcmp at the
    // end also covers the unnamed bytes.
    PutAt<std::int32_t>(bytes, 0x000, 3);
    PutAt<std::int32_t>(bytes, 0x004, 9);
    PutAt<std::int32_t>(bytes, 0x008, 1);
    PutAt<std::int32_t>(bytes, 0x020, 2);
    PutAt<std::int32_t>(bytes, 0x028, 1);
    PutAt<double>(bytes, 0x038, 35000.0);
    PutAt<double>(bytes, 0x040, 271.5);
    PutAt<std::int32_t>(bytes, 0x048, -1800);
    PutAt<std::int16_t>(bytes, 0x04C, 250);
    PutAt<std::int32_t>(bytes, 0x050, 2);
    PutAt<std::int32_t>(bytes, 0x070, 1);
    PutAt<std::int32_t>(bytes, 0x11C, 7);
    PutAt<std::uint32_t>(bytes, 0x22C, 0x0Fu);
    PutAt<std::int32_t>(bytes, 0x230, 6);
    PutAt<std::int32_t>(bytes, 0x234, 5);
    PutAt<std::int32_t>(bytes, 0x340, 2);
    // Index 1719 must lie inside sizeof(LvldDataBlock) for this write to stay in the vector.
    bytes[1719] = 0x5A; // the add-on's own last byte comes through too
    WriteFileBytes(folder_ + "\\lvld-data.bin", bytes);

    // Starts as all 0xA5, so the memcmp proves every byte, padding included, came from the file.
    LvldDataBlock block = FilledBlock();
    ReadLVLDData(&block);
    EXPECT_EQ(block.apEngageState, 3);
    EXPECT_EQ(block.autothrottleMode, 9);
    EXPECT_EQ(block.flightDirectorOn, 1);
    EXPECT_EQ(block.pitchMode, 2);
    EXPECT_EQ(block.rollMode, 1);
    EXPECT_EQ(block.mcpAltitude, 35000.0);
    EXPECT_EQ(block.mcpHeading, 271.5);
    EXPECT_EQ(block.mcpVerticalSpeed, -1800);
    EXPECT_EQ(block.mcpSpeed, 250);
    EXPECT_EQ(block.courseSelector, 2);
    EXPECT_EQ(block.speedWindowOpen, 1);
    EXPECT_EQ(block.autobrakeSetting, 7);
    EXPECT_EQ(block.efisMapOptions, 0x0Fu);
    EXPECT_EQ(block.ndMode, 6);
    EXPECT_EQ(block.ndRange, 5);
    EXPECT_EQ(block.fpvMtrsState, 2);
    EXPECT_EQ(std::memcmp(&block, bytes.data(), sizeof block), 0);

    // The helper's block comes back as written.
    LvldDataBlock written = {};
    written.mcpAltitude = 12300.0;
    written.ndMode = 4;
    // A zero-initialised block with two fields set must read back byte for byte.
    ASSERT_TRUE(WriteLvldStandinData(folder_, written));
    block = FilledBlock();
    ReadLVLDData(&block);
    EXPECT_EQ(std::memcmp(&block, &written, sizeof block), 0);
}

TEST_F(LvldStandinTest, MissingShortAndLongFilesFillTheWholeBlock) {
    const std::string path = folder_ + "\\lvld-data.bin";
    LvldDataBlock block = FilledBlock();
    // With no file the whole block is zeroed, not left as 0xA5.
    ReadLVLDData(&block); // no file
    EXPECT_TRUE(IsAllZero(reinterpret_cast<unsigned char*>(&block), sizeof block));

    // 0x40 bytes end exactly after the double at 0x038 (0x38 + 8 = 0x40). The bytes past the
    // file's end must come back zero.
    std::vector<unsigned char> shortFile(0x40, 0);
    PutAt<std::int32_t>(shortFile, 0x000, 3);
    PutAt<double>(shortFile, 0x038, 8000.0);
    WriteFileBytes(path, shortFile);
    block = FilledBlock();
    ReadLVLDData(&block);
    EXPECT_EQ(block.apEngageState, 3);
    EXPECT_EQ(block.mcpAltitude, 8000.0);
    EXPECT_TRUE(IsAllZero(reinterpret_cast<unsigned char*>(&block) + 0x40, sizeof block - 0x40));

    // The read stops at sizeof(LvldDataBlock): apEngageState takes four 0x11 bytes, 0x11111111,
    // and the 4096 extra bytes are ignored.
    std::vector<unsigned char> longFile(sizeof(LvldDataBlock) + 4096, 0x11);
    WriteFileBytes(path, longFile);
    // after is a char array with alignment 1, so it starts right after the block. Any 0xA5 byte
    // changed there means the read overran the block.
    struct Guarded {
        LvldDataBlock block;
        unsigned char after[64];
    } guarded;
    std::memset(&guarded, 0xA5, sizeof guarded);
    ReadLVLDData(&guarded.block);
    EXPECT_EQ(guarded.block.apEngageState, 0x11111111);
    for (unsigned char byte : guarded.after)
        ASSERT_EQ(byte, 0xA5) << "read past the block";

    // Passes only if nothing is written through the null pointer; the call is still expected to be
    // logged.
    ReadLVLDData(nullptr); // logged, nothing written
}

TEST_F(LvldStandinTest, EveryCallIsLoggedInOrderAsItHappens) {
    // The fresh folder has no session file, so opening answers kLvldSessionReady.
    EXPECT_EQ(LVLDSession(1, kLvldSdkVersion), kLvldSessionReady);
    // On disk before the next call: a test follows the log while the module runs.
    EXPECT_EQ(ReadLvldStandinCalls(folder_), (Lines{"session 1 202"}));
    LvldDataBlock block = {};
    ReadLVLDData(&block);
    SendLVLDCommand(21, 10000);
    // The int32 extremes must be logged in decimal. The minimum is written as -2147483647 - 1
    // because the literal 2147483648 does not fit in int.
    SendLVLDCommand(-5, 2147483647);
    SendLVLDCommand(0, -2147483647 - 1);
    EXPECT_EQ(LVLDSession(0, kLvldSdkVersion), 0);
    EXPECT_EQ(ReadLvldStandinCalls(folder_),
              (Lines{"session 1 202", "read", "command 21 10000", "command -5 2147483647",
                     "command 0 -2147483648", "session 0 202"}));

    // Empties the log, so only calls made afterwards are listed.
    ClearLvldStandinCalls(folder_);
    SendLVLDCommand(3, 1);
    EXPECT_EQ(ReadLvldStandinCalls(folder_), (Lines{"command 3 1"}));
}

TEST_F(LvldStandinTest, AMissingFolderGivesTheDefaultsAndNoFiles) {
    // Two missing levels: the calls must still answer the defaults and must not create the folder,
    // which is checked on "gone".
    const std::string missing = folder_ + "\\gone\\deeper";
    SetEnvironmentVariableA(kFolderVariable, missing.c_str());
    EXPECT_EQ(LVLDSession(1, kLvldSdkVersion), kLvldSessionReady);
    LvldDataBlock block = FilledBlock();
    ReadLVLDData(&block);
    EXPECT_TRUE(IsAllZero(reinterpret_cast<unsigned char*>(&block), sizeof block));
    SendLVLDCommand(21, 10000);
    EXPECT_EQ(LVLDSession(0, kLvldSdkVersion), 0);
    EXPECT_EQ(GetFileAttributesA((folder_ + "\\gone").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(LvldStandinTest, WithoutTheVariableTheWorkingFolderHoldsTheFiles) {
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof before, before);
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    SetEnvironmentVariableA(kFolderVariable, nullptr);
    // Written before the call so that opening answers 4 from the working folder. Its result is not
    // checked.
    WriteLvldStandinSession(folder_, 4);
    const int opened = LVLDSession(1, kLvldSdkVersion);
    SetEnvironmentVariableA(kFolderVariable, ""); // empty counts as unset
    SendLVLDCommand(7, 8);
    // Restored before the checks. This must happen before TearDown, because RemoveDirectoryA fails
    // on the process's current directory.
    SetCurrentDirectoryA(before);
    EXPECT_EQ(opened, 4);
    // Both calls, one with the variable unset and one with it empty, land in the same log.
    EXPECT_EQ(ReadLvldStandinCalls(folder_), (Lines{"session 1 202", "command 7 8"}));
}

} // namespace
