# Shared build settings: every target of the project goes through these helpers so that
# warnings and sanitizers apply the same way everywhere.

function(fc_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # GCC 12 reports false -Wrestrict and -Wstringop-overread errors inside libstdc++ (string
  # concatenation, vector comparison) at -O2/-O3 (GCC bugs 105329, 104165); those two warnings are
  # off until the compiler is fixed. Clang (the fuzz build) knows neither.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overread)
  endif()
  if(FREECELL_FUZZ)
    # Every library carries libFuzzer's coverage hooks, so the fuzzer sees inside the parsers.
    # Warnings stay errors in the gcc builds; clang warns of other things, which must not stop
    # the fuzzing. Clang 14 can't emit the function-type check next to the coverage counters in
    # some files ("Cannot represent a difference across sections"), so that one check is off.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined -Wno-error)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(FREECELL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# The .cpp files of the current folder and its subfolders; a new file joins its target by existing.
function(fc_folder_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# fc_library(NAME [SOURCES ...] [DEPS ...]) defines the library target fc_NAME for one source
# folder; without SOURCES it takes every .cpp file of the folder.
function(fc_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    fc_folder_sources(ARG_SOURCES)
  endif()
  add_library(fc_${name} STATIC ${ARG_SOURCES})
  target_include_directories(fc_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(fc_${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(fc_${name} PUBLIC FREECELL_VERSION="${PROJECT_VERSION}")
  fc_target_settings(fc_${name})
  # The fuzz harness links every project library.
  set_property(GLOBAL APPEND PROPERTY FC_LIBRARIES fc_${name})
  if(FREECELL_SANITIZE OR FREECELL_FUZZ)
    target_link_options(fc_${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# fc_executable(NAME SOURCES ... [DEPS ...])
function(fc_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    fc_folder_sources(ARG_SOURCES)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  fc_target_settings(${name})
endfunction()

# Settings of the test binaries and of their precompiled header, which must agree.
function(fc_test_settings target)
  fc_target_settings(${target})
  # SDL's flags define it for the binaries that use SDL; GCC takes a precompiled header only where
  # it is defined as when the header was built. It changes nothing on glibc.
  target_compile_definitions(${target} PRIVATE _REENTRANT)
  # Code of the standard library read from a precompiled header is no longer a system header to
  # GCC 12's late warnings, so at -O3 it reports libstdc++'s own string concatenation in a test as
  # a memcpy past the largest object (false -Wstringop-overflow and -Warray-bounds, as in GCC bug
  # 105651). The game's own code keeps both warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-array-bounds)
  endif()
endfunction()

# The test framework is most of what a test file parses: every test binary reads it from one
# precompiled header (one per build: it is some 110 MB). The JSON library stays out: the few tests
# that use it parse it, while loading it with the header cost every other test file more than that.
function(fc_test_header)
  if(TARGET fc_test_header)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fc_test_header.cpp CONTENT "// Builds the tests' precompiled header.\n")
  add_library(fc_test_header OBJECT ${CMAKE_BINARY_DIR}/fc_test_header.cpp)
  target_link_libraries(fc_test_header PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(fc_test_header PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  fc_test_settings(fc_test_header)
endfunction()

# fc_test(NAME [SOURCES ...] [DEPS ...]) builds one GoogleTest binary (by default from every .cpp
# file of the folder) and registers its cases with CTest.
function(fc_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    fc_folder_sources(ARG_SOURCES)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  fc_test_settings(${name})
  fc_test_header()
  target_precompile_headers(${name} REUSE_FROM fc_test_header)
  include(GoogleTest)
  # A case that hangs fails after five minutes instead of holding the run for ctest's 25.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 ENVIRONMENT "FREECELL_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
endfunction()

# Adds every direct subfolder that has its own CMakeLists.txt, so a subsystem joins the build
# by existing.
function(fc_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# fc_bench(NAME SOURCES ... [DEPS ...]) builds one Google Benchmark binary (not run by the tests).
function(fc_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    fc_folder_sources(ARG_SOURCES)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  fc_target_settings(${name})
endfunction()

# fc_fuzz_target(NAME SOURCE) builds one libFuzzer target against every project library.
function(fc_fuzz_target name source)
  get_property(libraries GLOBAL PROPERTY FC_LIBRARIES)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${libraries})
  fc_target_settings(${name})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
