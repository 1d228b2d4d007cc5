// Loading a run-time library, finding its exports and freeing it, on both targets, with a
// library built beside the test program.
#include "library.h"

#include <gtest/gtest.h>

namespace {

using AddFunction = int (*)(int, int);
using CountFunction = int (*)();

// Names must match exactly. A name the library doesn't export, the same name in other case and a
// null name all find nothing.
TEST(Library, LoadsFindsAndCalls) {
    LibraryHandle library = LibraryLoad(KSV2_TEST_PLUGIN);
    ASSERT_NE(library, nullptr) << KSV2_TEST_PLUGIN;
    auto add = reinterpret_cast<AddFunction>(LibraryFindSymbol(library, "ksv2_test_add"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add(40, 2), 42);
    EXPECT_EQ(LibraryFindSymbol(library, "FP_CMD"), nullptr);
    EXPECT_EQ(LibraryFindSymbol(library, "KSV2_TEST_ADD"), nullptr) << "names match exactly";
    EXPECT_EQ(LibraryFindSymbol(library, nullptr), nullptr);
    LibraryFree(library);
}

// Both handles resolve to the same address, and the counter goes on from where it was after the
// first free. If before is n, the next call returns n+1, so the shared copy stayed loaded and kept
// its state.
TEST(Library, TwoLoadsShareOneCopyUntilBothAreFreed) {
    LibraryHandle first = LibraryLoad(KSV2_TEST_PLUGIN);
    LibraryHandle second = LibraryLoad(KSV2_TEST_PLUGIN);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto count = reinterpret_cast<CountFunction>(LibraryFindSymbol(first, "ksv2_test_count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(reinterpret_cast<CountFunction>(LibraryFindSymbol(second, "ksv2_test_count")), count);
    const int before = count();
    LibraryFree(first);
    EXPECT_EQ(count(), before + 1) << "still loaded through the second handle";
    LibraryFree(second);
}

// Both path styles, the empty string and null all give null rather than failing another way.
TEST(Library, MissingLibraryGivesNull) {
    const char* names[] = {"KSV2_NoSuchModule.dll", ".\\nowhere\\KSV2_NoSuchModule.dll",
                           "./nowhere/libnothing.so", ""};
    for (const char* name : names)
        EXPECT_EQ(LibraryLoad(name), nullptr) << '"' << name << '"';
    EXPECT_EQ(LibraryLoad(nullptr), nullptr);
}

TEST(Library, NullHandleIsHarmless) {
    EXPECT_EQ(LibraryFindSymbol(nullptr, "ksv2_test_add"), nullptr);
    LibraryFree(nullptr);
}

#ifdef KSV2_TEST_PLUGIN_UNRESOLVED
// Only built when the unresolved library is configured. The load itself must fail, not a later
// call.
TEST(Library, UnresolvedSymbolFailsTheLoad) {
    EXPECT_EQ(LibraryLoad(KSV2_TEST_PLUGIN_UNRESOLVED), nullptr);
}
#endif

} // namespace
