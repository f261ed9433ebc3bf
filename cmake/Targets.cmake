# Every folder under src/ is one library, and every folder under tests/ one test program.

# orvela_library(<folder under src/> <libraries it may use>...) makes the target orvela_<last name of the folder>.
function(orvela_library folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(orvela_${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(orvela_${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(orvela_${name} ${scope} "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(orvela_${name} ${scope} ${ARGN})
endfunction()

# orvela_tests(<folder under tests/> <libraries it uses>...) makes the program <last name of the folder>_tests.
function(orvela_tests folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE orvela_test_support ${ARGN})
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
