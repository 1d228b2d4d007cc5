// The stand-in's FSUIPC server: the 64 KiB offset space and the answer to the exchange
// message that clients send to the main window.
//
// A client names its shared block through a global atom in wParam; the server opens the
// block by that name, performs the requests in place with the same request code the
// client uses (fsuipc_wire.h) and answers 1. Each request is reported as
//   fsuipc read 0x3304 4 data=00003A38      (the bytes the client receives)
//   fsuipc write 0x0BE8 4 data=FF3F0000     (the bytes stored)
// and a refused exchange as "fsuipc refused".
#include "standin_win32.h"

#include "fsuipc_wire.h"
#include "standin_report.h"

#include <cstring>

namespace {

constexpr std::uint32_t kVersionOffset = 0x3304;
constexpr std::uint32_t kSimVersionOffset = 0x3308;
constexpr std::size_t kReportedBytes = 32;

unsigned char g_space[kFsuipcOffsetSpaceSize];
UINT g_message = 0;
bool g_enabled = true;
bool g_log = true;

void ReportAccess(const FsuipcWireAccess& access, void*) {
    if (!g_log)
        return;
    StandinReport("fsuipc %s 0x%04X %u data=%s", access.write ? "write" : "read",
                  static_cast<unsigned>(access.offset), static_cast<unsigned>(access.size),
                  StandinHex(access.data, access.size, kReportedBytes).c_str());
}

} // namespace

void StandinServerInit(std::uint32_t fsuipcVersion, std::uint16_t simVersion) {
    g_message = RegisterWindowMessageA(kFsuipcMessageName);
    unsigned char v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = static_cast<unsigned char>(fsuipcVersion >> (8 * i));
    StandinServerSetBytes(kVersionOffset, v, 4);
    v[0] = static_cast<unsigned char>(simVersion & 0xFF);
    v[1] = static_cast<unsigned char>(simVersion >> 8);
    StandinServerSetBytes(kSimVersionOffset, v, 2);
}

UINT StandinServerMessage() {
    return g_message;
}

LRESULT StandinServerExchange(WPARAM atom) {
    if (!g_enabled) {
        StandinReport("fsuipc refused");
        return 0;
    }
    char name[256];
    if (GlobalGetAtomNameA(static_cast<ATOM>(atom), name, sizeof name) == 0) {
        StandinReport("fsuipc error no-atom");
        return 0;
    }
    HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name);
    if (mapping == nullptr) {
        StandinReport("fsuipc error no-block %s", name);
        return 0;
    }
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, kFsuipcBlockSize);
    if (view == nullptr) {
        CloseHandle(mapping);
        StandinReport("fsuipc error no-view %s", name);
        return 0;
    }
    const bool served = FsuipcWireServe(static_cast<unsigned char*>(view), kFsuipcBlockSize,
                                        g_space, sizeof g_space, ReportAccess, nullptr);
    UnmapViewOfFile(view);
    CloseHandle(mapping);
    if (!served)
        StandinReport("fsuipc error bad-block");
    return served ? 1 : 0;
}

void StandinServerEnable(bool on) {
    g_enabled = on;
}

void StandinServerSetLog(bool on) {
    g_log = on;
}

void StandinServerSetBytes(std::uint32_t offset, const unsigned char* bytes, std::uint32_t size) {
    for (std::uint32_t i = 0; i < size && offset + std::uint64_t{i} < sizeof g_space; ++i)
        g_space[offset + i] = bytes[i];
}

void StandinServerGetBytes(std::uint32_t offset, unsigned char* bytes, std::uint32_t size) {
    for (std::uint32_t i = 0; i < size; ++i)
        bytes[i] = offset + std::uint64_t{i} < sizeof g_space ? g_space[offset + i] : 0;
}
