# Test programs: every <name>_test.cpp of a test folder becomes one GoogleTest program,
# registered with CTest under the folder's label.
find_package(GTest REQUIRED)

# pavonet_add_gtests(PREFIX <prefix> LABEL <label> LIBS <libs...> [ENVIRONMENT <VAR=value...>] [OWN_MAIN])
# OWN_MAIN: one of LIBS provides main() (the GUI tests start a QApplication first).
function(pavonet_add_gtests)
    cmake_parse_arguments(ARG "OWN_MAIN" "PREFIX;LABEL;TIMEOUT" "LIBS;ENVIRONMENT" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    foreach(source IN LISTS sources)
        get_filename_component(stem ${source} NAME_WE)
        set(target ${ARG_PREFIX}_${stem})
        add_executable(${target} ${source})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} pavonet_testsupport GTest::gtest GTest::gmock
                                                pavonet_warnings)
        if(NOT ARG_OWN_MAIN)
            target_link_libraries(${target} PRIVATE GTest::gtest_main)
        endif()
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT}
                                                  ENVIRONMENT "${ARG_ENVIRONMENT}")
    endforeach()
endfunction()
