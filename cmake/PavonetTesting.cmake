# Test programs: every <name>_test.cpp of a test folder (and of its FOLDERS, the feature folders
# below it) becomes one GoogleTest program, registered with CTest under the folder's label.
find_package(GTest REQUIRED)

# The exit code of a test that could not make its check (a tool or a permission the machine lacks):
# CTest shows it as skipped, never as passed. Every test of the project ends with it then: the
# GoogleTest programs through RunAllTestsReportingSkips (tests/common/skippedtests.h), the others
# by their own means. 77 is the code the autotools gave the same meaning.
set(PAVONET_TEST_SKIP_CODE 77)

# pavonet_skippable_tests(<test names...>): CTest takes the skip code of these tests as a skip.
function(pavonet_skippable_tests)
    set_tests_properties(${ARGN} PROPERTIES SKIP_RETURN_CODE ${PAVONET_TEST_SKIP_CODE})
endfunction()

# pavonet_add_gtests(PREFIX <prefix> LABEL <label> LIBS <libs...> [FOLDERS <folders...>]
#                   [ENVIRONMENT <VAR=value...>] [OWN_MAIN])
# OWN_MAIN: one of LIBS provides main() (the GUI tests start a QApplication first); it ends with
# RunAllTestsReportingSkips() as pavonet_gtest_main does.
# A test finds the headers of its own folder and those of the test folder (shared fixtures).
function(pavonet_add_gtests)
    cmake_parse_arguments(ARG "OWN_MAIN" "PREFIX;LABEL;TIMEOUT" "LIBS;ENVIRONMENT;FOLDERS" ${ARGN})
    set(sources "")
    foreach(folder IN ITEMS . LISTS ARG_FOLDERS)
        file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
        list(APPEND sources ${folder_sources})
    endforeach()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    foreach(source IN LISTS sources)
        get_filename_component(stem ${source} NAME_WE)
        set(target ${ARG_PREFIX}_${stem})
        add_executable(${target} ${source})
        get_filename_component(source_folder ${source} DIRECTORY)
        target_include_directories(${target} PRIVATE ${source_folder} ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} pavonet_testsupport GTest::gtest GTest::gmock
                                                pavonet_warnings)
        if(NOT ARG_OWN_MAIN)
            target_link_libraries(${target} PRIVATE pavonet_gtest_main)
        endif()
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT}
                                                  ENVIRONMENT "${ARG_ENVIRONMENT}")
        pavonet_skippable_tests(${target})
    endforeach()
endfunction()
