// The host's in-memory Level-D add-on (lvld.h, lvld_fake.h).
#include "lvld.h"
#include "lvld_fake.h"

#include <mutex>

namespace {

struct FakeAddOn {
    std::mutex lock;
    LvldDataBlock data = {};
    int sessionResult = kLvldSessionReady;
    std::vector<std::string> calls;
};

FakeAddOn& AddOn() {
    static FakeAddOn addOn;
    return addOn;
}

} // namespace

extern "C" int LVLDSession(int open, int version) {
    FakeAddOn& a = AddOn();
    std::lock_guard<std::mutex> hold(a.lock);
    a.calls.push_back("session " + std::to_string(open) + " " + std::to_string(version));
    return open != 0 ? a.sessionResult : 0;
}

extern "C" void ReadLVLDData(LvldDataBlock* block) {
    FakeAddOn& a = AddOn();
    std::lock_guard<std::mutex> hold(a.lock);
    a.calls.push_back("read");
    if (block != nullptr)
        *block = a.data;
}

extern "C" void SendLVLDCommand(int command, int value) {
    FakeAddOn& a = AddOn();
    std::lock_guard<std::mutex> hold(a.lock);
    a.calls.push_back("command " + std::to_string(command) + " " + std::to_string(value));
}

void LvldFakeReset() {
    FakeAddOn& a = AddOn();
    std::lock_guard<std::mutex> hold(a.lock);
    a.data = LvldDataBlock{};
    a.sessionResult = kLvldSessionReady;
    a.calls.clear();
}

void LvldFakeSetData(const LvldDataBlock& block) {
    std::lock_guard<std::mutex> hold(AddOn().lock);
    AddOn().data = block;
}

LvldDataBlock LvldFakeData() {
    std::lock_guard<std::mutex> hold(AddOn().lock);
    return AddOn().data;
}

void LvldFakeSetSessionResult(int result) {
    std::lock_guard<std::mutex> hold(AddOn().lock);
    AddOn().sessionResult = result;
}

std::vector<std::string> LvldFakeCalls() {
    std::lock_guard<std::mutex> hold(AddOn().lock);
    return AddOn().calls;
}

void LvldFakeClearCalls() {
    std::lock_guard<std::mutex> hold(AddOn().lock);
    AddOn().calls.clear();
}
