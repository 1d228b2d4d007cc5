// A module for the hub's tests: init_FP_CMD answers from a script the test sets, FP_CMD
// logs every record and answers "COM1ON" with "COMX8888", "SIMGONE" with "CMDEXIT" (the
// simulator has gone) and polls with nothing.
// Built twice: whole, and once without close_FP_CMD (KSV2_TEST_NO_CLOSE).
#include "module_abi.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {
std::mutex lock;
std::string initScript; // one letter per call: 't' ready, anything else not ready
std::size_t initCalls = 0;
std::vector<std::string> initArgs;
std::vector<std::string> records;
int closeCalls = 0;
} // namespace

// Test controls, found by name through the library loader.
KSV2_MODULE_EXPORT void TestModuleReset(const char* script) {
    std::lock_guard<std::mutex> guard(lock);
    initScript = script;
    initCalls = 0;
    initArgs.clear();
    records.clear();
    closeCalls = 0;
}

// Copies "init=<calls> close=<calls> args=<last init args> records=<r1,r2,...>" into out.
KSV2_MODULE_EXPORT void TestModuleState(char* out, int size) {
    std::lock_guard<std::mutex> guard(lock);
    std::string s = "init=" + std::to_string(initCalls) + " close=" + std::to_string(closeCalls) +
                    " args=" + (initArgs.empty() ? "" : initArgs.back()) + " records=";
    for (const std::string& r : records)
        s += r + ",";
    std::snprintf(out, size, "%s", s.c_str());
}

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    std::lock_guard<std::mutex> guard(lock);
    bool ready = initCalls < initScript.size() && initScript[initCalls] == 't';
    ++initCalls;
    initArgs.push_back(std::string(keyMap1) + "|" + keyMap2 + "|" + std::to_string(sleepTimeMs) +
                       "|" + (fastRotate ? "true" : "false"));
    return ready;
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    std::lock_guard<std::mutex> guard(lock);
    if (!RecordEquals(*record, "DSPALL") || records.empty() || records.back() != "DSPALL")
        records.push_back(record->text);
    if (RecordEquals(*record, "COM1ON"))
        RecordSet(*record, "COMX8888");
    else if (RecordEquals(*record, "SIMGONE"))
        RecordSet(*record, "CMDEXIT");
    else
        RecordClear(*record);
}

#ifndef KSV2_TEST_NO_CLOSE
KSV2_MODULE_EXPORT void close_FP_CMD() {
    std::lock_guard<std::mutex> guard(lock);
    ++closeCalls;
}
#endif

KSV2_MODULE_EXPORT void Proc_FP_CMD(char*) {}
