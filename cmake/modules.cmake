# Gives a target the precompiled headers.
function(vortano_precompile target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Makes the current folder a library. USES names the project's folders that it may include; WRAPS names
# the outside libraries that stay behind its headers.
function(vortano_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;WRAPS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
    vortano_precompile(${name})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt, but for those after EXCEPT.
function(vortano_add_folders)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "EXCEPT")
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        if(NOT folder IN_LIST arg_EXCEPT)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Makes the current folder a test program, build/tests/<name>_tests.
function(vortano_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE test_support GTest::gtest_main ${arg_USES})
    target_precompile_headers(${name}_tests REUSE_FROM test_support)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# Makes the current folder a developer's program, build/<name>.
function(vortano_tool name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    vortano_precompile(${name})
endfunction()
