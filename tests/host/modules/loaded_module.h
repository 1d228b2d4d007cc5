// A module library loaded as a hub loads it: by its path, with its four exports bound by
// name, and a helper that hands it one record as the hub's dispatcher does.
#pragma once

#include "library.h"
#include "module_abi.h"

#include <string>

struct LoadedModule {
    LibraryHandle library = nullptr;
    InitFpCmdEntry init = nullptr;
    FpCmdEntry fpCmd = nullptr;
    CloseFpCmdEntry close = nullptr;
    ProcFpCmdEntry proc = nullptr;

    LoadedModule() = default;
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule() { Free(); }

    // Loads path afresh (an earlier load is freed first, so the module's state is what a
    // hub finds after loading it); true when the library and all four exports are there.
    bool Load(const char* path) {
        Free();
        library = LibraryLoad(path);
        if (library == nullptr)
            return false;
        init = reinterpret_cast<InitFpCmdEntry>(LibraryFindSymbol(library, kInitFpCmdName));
        fpCmd = reinterpret_cast<FpCmdEntry>(LibraryFindSymbol(library, kFpCmdName));
        close = reinterpret_cast<CloseFpCmdEntry>(LibraryFindSymbol(library, kCloseFpCmdName));
        proc = reinterpret_cast<ProcFpCmdEntry>(LibraryFindSymbol(library, kProcFpCmdName));
        return init && fpCmd && close && proc;
    }

    void Free() {
        if (library)
            LibraryFree(library);
        library = nullptr;
        init = nullptr;
        fpCmd = nullptr;
        close = nullptr;
        proc = nullptr;
    }

    // The reply to one record, as the hub would send it: the module answers in place and
    // the hub zeroes the ninth byte after the call.
    std::string Reply(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        fpCmd(&record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }
};
