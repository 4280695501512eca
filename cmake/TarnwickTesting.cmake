# GoogleTest for both builds, and tarnwick_add_test() for the modules.
#
# On Linux (natively and for the mingw cross build) GoogleTest is compiled from Debian's source
# package, so the host and the Windows tests use the same framework built with the same compiler
# as the code under test. Elsewhere an installed GoogleTest is used (vcpkg, for instance).
set(TARNWICK_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest source tree")

if(EXISTS "${TARNWICK_GTEST_SOURCE}/CMakeLists.txt")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    add_subdirectory("${TARNWICK_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL
                     SYSTEM)
else()
    find_package(GTest CONFIG REQUIRED)
endif()

enable_testing()
include(GoogleTest)

# tarnwick_add_test(NAME SOURCES... [LIBS libs...] [SERIAL] [TIMEOUT seconds])
#   One test executable whose GoogleTest cases ctest lists one by one. SERIAL marks tests that use
#   the desktop's foreground, keystrokes or message boxes: they share one desktop, so they run one
#   at a time. TIMEOUT bounds each case (300 s unless given), so that a fault fails its case
#   instead of holding up the run.
function(tarnwick_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SERIAL" "TIMEOUT" "SOURCES;LIBS")
    add_executable(${name} ${arg_SOURCES} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest GTest::gtest_main)
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    set(properties TIMEOUT ${arg_TIMEOUT})
    if(arg_SERIAL)
        list(APPEND properties RESOURCE_LOCK desktop)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                         PROPERTIES ${properties})
endfunction()
