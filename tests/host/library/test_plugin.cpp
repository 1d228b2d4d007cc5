// A tiny run-time library for the library tests: two C exports, one with state, so a test
// can tell whether two loads share one copy.
#ifdef _WIN32
#define TEST_PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define TEST_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {
int calls = 0;
}

// The sum of a and b.
TEST_PLUGIN_EXPORT int ksv2_test_add(int a, int b) {
    return a + b;
}

// How many times it has been called in this copy of the library, this call included.
TEST_PLUGIN_EXPORT int ksv2_test_count() {
    return ++calls;
}
