// The Windows transport of FsuipcClient: the FSUIPC inter-process convention.
//
// Open finds the server's window, registers the exchange message, names a 32768-byte
// shared block uniquely for this process and attempt, and makes that name a global atom;
// one try of an exchange sends the message with the atom, waiting up to 2 s for the answer.
#include "fsuipc_transport.h"
#include "fsuipc_wire.h"

#include <windows.h>

namespace {

HWND g_server = nullptr;
UINT g_message = 0;
ATOM g_atom = 0;
HANDLE g_mapping = nullptr;
void* g_view = nullptr;
DWORD g_attempt = 0; // makes each Open's block name new

void Release() {
    if (g_view != nullptr)
        UnmapViewOfFile(g_view);
    if (g_mapping != nullptr)
        CloseHandle(g_mapping);
    if (g_atom != 0)
        GlobalDeleteAtom(g_atom);
    g_view = nullptr;
    g_mapping = nullptr;
    g_atom = 0;
    g_server = nullptr;
}

FsuipcError Fail(FsuipcError code, std::uint32_t* systemError) {
    *systemError = GetLastError();
    Release();
    return code;
}

} // namespace

FsuipcError FsuipcTransportOpen(unsigned char** block, std::uint32_t* systemError) {
    *systemError = 0;
    g_server = FindWindowA(kFsuipcServerClass, nullptr);
    if (g_server == nullptr)
        g_server = FindWindowA(kFsuipcSimClass, nullptr);
    if (g_server == nullptr)
        return FsuipcNoServer;

    g_message = RegisterWindowMessageA(kFsuipcMessageName);
    if (g_message == 0)
        return Fail(FsuipcNoMessage, systemError);

    char name[kFsuipcNameSize];
    FsuipcWireFormatName(name, sizeof name, GetCurrentProcessId(), ++g_attempt);
    g_atom = GlobalAddAtomA(name);
    if (g_atom == 0)
        return Fail(FsuipcNoAtom, systemError);

    g_mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                   kFsuipcBlockSize, name);
    if (g_mapping == nullptr)
        return Fail(FsuipcNoMemory, systemError);
    g_view = MapViewOfFile(g_mapping, FILE_MAP_WRITE, 0, 0, 0);
    if (g_view == nullptr)
        return Fail(FsuipcNoMemory, systemError);

    *block = static_cast<unsigned char*>(g_view);
    return FsuipcOk;
}

bool FsuipcTransportSend(std::uintptr_t* answer, std::uint32_t* systemError) {
    DWORD_PTR result = 0;
    // SMTO_BLOCK: this thread waits for the answer and handles nothing else meanwhile.
    const LRESULT sent = SendMessageTimeoutA(g_server, g_message, static_cast<WPARAM>(g_atom), 0,
                                             SMTO_BLOCK, kFsuipcSendTimeoutMs, &result);
    if (sent == 0) {
        *systemError = GetLastError();
        return false;
    }
    *answer = static_cast<std::uintptr_t>(result);
    return true;
}

void FsuipcTransportClose() {
    Release();
}
