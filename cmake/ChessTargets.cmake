# Shared target helpers: every library, program and test of the project is declared through these,
# so warnings and sanitizer flags are the same everywhere.

add_library(chess_build_flags INTERFACE)
target_compile_options(chess_build_flags INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough)
target_include_directories(chess_build_flags INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(CHESS_SANITIZE)
  target_compile_options(chess_build_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(chess_build_flags INTERFACE -fsanitize=address,undefined)
endif()
# The fuzzing build (clang): every library gets coverage feedback for libFuzzer and both sanitizers.
# Clang 14 cannot emit the function-type check beside coverage data in some functions, so that one
# check is left out.
if(CHESS_FUZZ)
  target_compile_options(chess_build_flags INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(chess_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# Adds every immediate subfolder that has a CMakeLists.txt, so new folders need no edit here.
function(chess_add_child_directories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# chess_library(NAME SOURCES ... [DEPS ...]): one static library per source folder.
function(chess_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC chess_build_flags ${ARG_DEPS})
endfunction()

# chess_executable(NAME SOURCES ... [DEPS ...])
function(chess_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE chess_build_flags ${ARG_DEPS})
endfunction()

# chess_test(NAME SOURCES ... [DEPS ...] [LABELS ...]): a GoogleTest binary whose cases ctest runs one by one.
include(GoogleTest)
function(chess_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE chess_build_flags ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Tests find fixtures and built resources through these two paths.
  target_compile_definitions(${name} PRIVATE CHESS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             CHESS_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(props TIMEOUT 600)
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES ${props})
endfunction()

# chess_benchmark(NAME SOURCES ... [DEPS ...]): built with the project, run by hand (make bench).
function(chess_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE chess_build_flags ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY CHESS_BENCHMARKS ${name})
endfunction()

# chess_fuzzer(NAME SOURCES ... [DEPS ...]): a libFuzzer target, built by the `fuzzers` target of a
# CHESS_FUZZ build; its seed corpus is fuzz/corpus/NAME.
function(chess_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE chess_build_flags ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY CHESS_FUZZERS ${name})
endfunction()
