# GoogleTest for both builds and the ksv2_test() helper.
# The host build uses the installed GoogleTest; the Windows build compiles it from the
# sources Debian ships in /usr/src/googletest.
if(KSV2_WIN32 AND CMAKE_CROSSCOMPILING AND EXISTS /usr/src/googletest)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set(KSV2_GTEST_LIBS gtest gmock gtest_main)
else()
    # A native build (on Linux the host build; on Windows a build with a GoogleTest of its
    # own) uses the installed package. Without one, the products build and tests are left out.
    if(KSV2_WIN32)
        find_package(GTest QUIET)
    else()
        find_package(GTest REQUIRED)
    endif()
    set(KSV2_GTEST_LIBS GTest::gtest GTest::gmock GTest::gtest_main)
    include(GoogleTest)
endif()

# ksv2_require_targets(T...): stops the configure step, naming them, when targets the calling
# folder needs were not made, instead of leaving its tests out without a word.
function(ksv2_require_targets)
    set(missing)
    foreach(target ${ARGN})
        if(NOT TARGET ${target})
            list(APPEND missing ${target})
        endif()
    endforeach()
    if(missing)
        message(FATAL_ERROR "${CMAKE_CURRENT_LIST_DIR} needs the targets ${missing}, which this "
                            "build did not make")
    endif()
endfunction()

# ksv2_link_tests: every host test program labelled link, with what those programs start
# (their add_dependencies), so that the ThreadSanitizer build builds only these.
if(NOT KSV2_WIN32)
    add_custom_target(ksv2_link_tests)
endif()

# ksv2_test(NAME LABEL label SOURCES ... LIBS ...)
# One test program. On the host every test case becomes a CTest test; under Wine the
# program runs as one test (starting Wine per case would cost more than the tests). Every
# program has the shared scratch folder and waits (tests/support). Host
# programs labelled link join ksv2_link_tests; a helper program a test starts must be one
# of the test's add_dependencies.
function(ksv2_test name)
    cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT KSV2_WIN32 AND NOT T_LABEL MATCHES "^(unit|link|wine)$")
        message(FATAL_ERROR "ksv2_test(${name}): LABEL must be unit, link or wine on the host")
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} ksv2_test_support ${KSV2_GTEST_LIBS})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    if(KSV2_WIN32)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES LABELS "wine" TIMEOUT ${T_TIMEOUT})
    else()
        gtest_discover_tests(${name} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
                             DISCOVERY_TIMEOUT 60)
        if(T_LABEL STREQUAL "link")
            add_dependencies(ksv2_link_tests ${name})
        endif()
    endif()
endfunction()

# Whether this build has GoogleTest: always on Linux and when cross-compiling; a native
# Windows build without it builds the products only.
if(TARGET gtest OR GTest_FOUND)
    set(KSV2_HAVE_TESTS ON)
else()
    set(KSV2_HAVE_TESTS OFF)
endif()
