# Helpers that turn a folder into a target. Sources are every .cpp below the folder,
# so adding a file needs no CMake edit; includes are rooted at the repository
# ("engine/rx/subject.hpp").

set(FERNWICK_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(FERNWICK_WERROR)
    list(APPEND FERNWICK_WARNINGS -Werror)
endif()

function(_fernwick_common target)
    target_compile_options(${target} PRIVATE ${FERNWICK_WARNINGS})
    if(FERNWICK_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# Notes a library's folder and link list for the layer check (`tests/layers`), which
# compares them with the includes of its sources.
function(_fernwick_record target)
    file(RELATIVE_PATH _folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    list(JOIN ARGN " " _deps)
    set_property(GLOBAL APPEND_STRING PROPERTY FERNWICK_MODULES "${target} ${_folder} ${_deps}\n")
endfunction()

# fernwick_module(<target> [DEPS <targets>...]): a library from the current folder.
function(fernwick_module target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    _fernwick_record(${target} ${ARG_DEPS})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(_sources)
        add_library(${target} STATIC ${_sources})
        _fernwick_common(${target})
        set(_scope PUBLIC)
    else()
        add_library(${target} INTERFACE)  # headers only
        set(_scope INTERFACE)
    endif()
    target_include_directories(${target} ${_scope} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} ${_scope} ${ARG_DEPS})
endfunction()

# fernwick_executable(<target> [DEPS ...]): an executable from the current folder.
function(fernwick_executable target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT _sources)
        return()  # a folder whose sources are still to come
    endif()
    add_executable(${target} ${_sources})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS})
    _fernwick_common(${target})
endfunction()

# fernwick_tests(<target> [DEPS ...]): a GoogleTest executable from the current folder,
# registered with CTest test by test.
function(fernwick_tests target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    fernwick_executable(${target} DEPS ${ARG_DEPS} GTest::gmock GTest::gtest_main)
    if(NOT TARGET ${target})
        return()
    endif()
    target_compile_definitions(${target} PRIVATE FERNWICK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        FERNWICK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# fernwick_bench(<target> [DEPS ...]): a Google Benchmark executable from the current folder.
function(fernwick_bench target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    fernwick_executable(${target} DEPS ${ARG_DEPS} benchmark::benchmark_main)
endfunction()
