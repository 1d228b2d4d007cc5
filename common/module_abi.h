// The module interface: the four plain C exports every module plug-in implements.
//
// A hub loads a module library at run time and binds init_FP_CMD, FP_CMD and close_FP_CMD
// by these exact names. Booleans are one byte. The hub owns the record handed to FP_CMD;
// the module writes its reply into it during the call (empty for no reply) and keeps no
// pointer to it. Proc_FP_CMD is exported by every module and never called by the hubs.
#pragma once

#include "panel_record.h"

#include <cstdint>

static_assert(sizeof(bool) == 1, "the module interface passes one-byte booleans");

#if defined(_WIN32)
#define KSV2_MODULE_EXPORT extern "C" __declspec(dllexport)
#else
#define KSV2_MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Starts the module for the profile's key maps, SleepTime and FastRotate; true when ready.
using InitFpCmdEntry = bool (*)(const char* keyMap1, const char* keyMap2, std::int32_t sleepTimeMs,
                                bool fastRotate);
// Handles one record in place; an empty record afterwards means no reply.
using FpCmdEntry = void (*)(PanelRecord* record);
// Ends the module.
using CloseFpCmdEntry = void (*)();
// A text entry point kept for the modules' own use.
using ProcFpCmdEntry = void (*)(char* text);

// The names the hub binds.
constexpr const char kInitFpCmdName[] = "init_FP_CMD";
constexpr const char kFpCmdName[] = "FP_CMD";
constexpr const char kCloseFpCmdName[] = "close_FP_CMD";
constexpr const char kProcFpCmdName[] = "Proc_FP_CMD";
