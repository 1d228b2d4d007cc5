// A run-time library that needs a symbol nothing provides (host build only): loading it
// must fail at once, not at its first call.
extern "C" int ksv2_symbol_nobody_defines();

extern "C" int ksv2_test_call_missing() {
    return ksv2_symbol_nobody_defines();
}
