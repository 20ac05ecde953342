# Helpers that turn a folder into a target. Sources are every .cpp below the folder,
# so adding a file needs no CMake edit; includes are spelled from the repository
# ("engine/rx/subject.hpp"), but a library's include root holds its own folder
# alone, so a target sees the headers of what it links and no others.

set(FERNWICK_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
# GCC 12 at -O3 reports overlapping copies inside libstdc++'s own `"text" + string`
# that cannot happen (fixed in GCC 13); the check stays on everywhere else.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND FERNWICK_WARNINGS -Wno-restrict)
endif()
if(FERNWICK_WERROR)
    list(APPEND FERNWICK_WARNINGS -Werror)
endif()

function(_fernwick_common target)
    target_compile_options(${target} PRIVATE ${FERNWICK_WARNINGS})
    if(FERNWICK_FUZZ)
        # Coverage for libFuzzer in every library; the fuzz targets link its driver.
        # libstdc++ 12 itself calls what clang 19 marks deprecated.
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
            -fno-sanitize-recover=undefined -Wno-deprecated-declarations)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    elseif(FERNWICK_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        # Compressed debug sections keep a test build's executables at a third of their size.
        target_link_options(${target} PRIVATE -fsanitize=address,undefined -Wl,--compress-debug-sections=zlib)
    endif()
endfunction()

# Notes a library's folder and link list for the layer check (`tests/layers`), which
# compares them with the includes of its sources.
function(_fernwick_record target)
    file(RELATIVE_PATH _folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    list(JOIN ARGN " " _deps)
    set_property(GLOBAL APPEND_STRING PROPERTY FERNWICK_MODULES "${target} ${_folder} ${_deps}\n")
endfunction()

# A folder of the build tree with `folders` (repository paths) linked in under their
# own paths: an include root that shows those folders and nothing else.
function(_fernwick_include_root root)
    foreach(_folder IN LISTS ARGN)
        get_filename_component(_parent ${root}/${_folder} DIRECTORY)
        file(MAKE_DIRECTORY ${_parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${_folder} ${root}/${_folder} SYMBOLIC)
    endforeach()
endfunction()

# The current folder as `target`'s own include root, handed on to what links it.
function(_fernwick_own_headers target scope)
    file(RELATIVE_PATH _folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    _fernwick_include_root(${CMAKE_BINARY_DIR}/include/${target} ${_folder})
    target_include_directories(${target} ${scope} ${CMAKE_BINARY_DIR}/include/${target})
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
    _fernwick_own_headers(${target} ${_scope})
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
    # Tests and benchmarks share their helpers across folders (tests/support, the
    # headless worlds); the game's headers come from the libraries they link.
    _fernwick_include_root(${CMAKE_BINARY_DIR}/include/checks tests bench)
    target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/include/checks)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS})
    _fernwick_common(${target})
endfunction()

# fernwick_tests(<target> [TIMEOUT <seconds>] [DEPS ...]): a GoogleTest executable from
# the current folder, registered with CTest test by test; TIMEOUT replaces the run's
# default limit for each of its tests.
function(fernwick_tests target)
    cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
    fernwick_executable(${target} DEPS ${ARG_DEPS} GTest::gmock GTest::gtest_main)
    if(NOT TARGET ${target})
        return()
    endif()
    target_compile_definitions(${target} PRIVATE FERNWICK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        FERNWICK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    set(_timeout)
    if(ARG_TIMEOUT)
        set(_timeout TIMEOUT ${ARG_TIMEOUT})
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        PROPERTIES ${_timeout} ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# fernwick_bench(<target> [DEPS ...]): a Google Benchmark executable from the current folder.
function(fernwick_bench target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    fernwick_executable(${target} DEPS ${ARG_DEPS} benchmark::benchmark_main)
endfunction()

# fernwick_fuzz(<name> [DEPS ...]): the fuzz target `<name>_fuzz.cpp` of the current
# folder, a libFuzzer entry point over one door where outside input comes in, with
# its seed corpus in `corpus/<name>/`. With FERNWICK_FUZZ it becomes the fuzzer
# fuzz_<name>; in the test build the same entry point replays its corpus as a test.
function(fernwick_fuzz name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    set(_target fuzz_${name})
    set(_corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    if(FERNWICK_FUZZ)
        add_executable(${_target} ${name}_fuzz.cpp)
        target_link_options(${_target} PRIVATE -fsanitize=fuzzer)
        set_property(GLOBAL APPEND PROPERTY FERNWICK_FUZZERS ${_target})
        set_property(GLOBAL APPEND PROPERTY FERNWICK_FUZZ_LINES "${_target} ${_corpus}")
    elseif(FERNWICK_TESTS)
        add_executable(${_target} ${name}_fuzz.cpp ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
        add_test(NAME ${_target}.corpus COMMAND ${_target} ${_corpus})
    else()
        return()
    endif()
    target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${_target} PRIVATE fuzz_support ${ARG_DEPS})
    _fernwick_common(${_target})
endfunction()
