# Shared target helpers: every library, program and test of the project is declared through these,
# so warnings and sanitizer flags are the same everywhere.

add_library(chess_build_flags INTERFACE)
target_compile_options(chess_build_flags INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough)
target_include_directories(chess_build_flags INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(CHESS_SANITIZE STREQUAL "thread")
  # ThreadSanitizer cannot run beside AddressSanitizer: a build of its own for the code that crosses threads.
  target_compile_options(chess_build_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(chess_build_flags INTERFACE -fsanitize=thread)
elseif(CHESS_SANITIZE)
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

# chess_test(NAME SOURCES ... [DEPS ...] [LABELS ...] [WHOLE_GAMES FILTER]): a GoogleTest binary whose cases
# ctest runs one by one. WHOLE_GAMES is a GoogleTest filter of its cases that play whole games against the
# real engines: they also carry the label `whole-game`, which `make check` leaves out. Every source it
# compiles is recorded for chess_check_test_files.
include(GoogleTest)
function(chess_test name)
  cmake_parse_arguments(ARG "" "WHOLE_GAMES" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    set_property(GLOBAL APPEND PROPERTY CHESS_TEST_SOURCES ${source})
  endforeach()
  target_link_libraries(${name} PRIVATE chess_build_flags ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Tests find fixtures and built resources through these two paths.
  target_compile_definitions(${name} PRIVATE CHESS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             CHESS_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(props TIMEOUT 600)
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_WHOLE_GAMES)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "-${ARG_WHOLE_GAMES}"
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES ${props})
    set(whole_game_labels ${ARG_LABELS} whole-game)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${ARG_WHOLE_GAMES}"
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES TIMEOUT 600 LABELS "${whole_game_labels}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES ${props})
  endif()
endfunction()

# chess_check_test_files(): one naming rule for the test files of the folder it is called in (tests/) and
# below. Every C++ source outside a support/ folder is named <Subject>Test.cpp (upper camel case) and is
# compiled by a chess_test; a file that breaks either half stops the configuration, so that no test is
# silently left unbuilt. Support sources (helpers, child programs) live in a folder named support/.
function(chess_check_test_files)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  get_property(compiled GLOBAL PROPERTY CHESS_TEST_SOURCES)
  set(problems)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative MATCHES "/support/")
      continue()
    endif()
    get_filename_component(file_name ${source} NAME)
    if(NOT file_name MATCHES "^[A-Z][A-Za-z0-9]*Test\\.cpp$")
      list(APPEND problems "${relative}: a test file is named <Subject>Test.cpp, a support source lives in support/")
    elseif(NOT source IN_LIST compiled)
      list(APPEND problems "${relative}: no test compiles it (give it to a chess_test of its folder's CMakeLists.txt)")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Test files that would never run:\n  ${text}")
  endif()
endfunction()

# chess_benchmark(NAME SOURCES ... [DEPS ...]): built with the project, run by hand (make bench).
function(chess_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE chess_build_flags ${ARG_DEPS})
  # Their shared pieces (bench/support/) are included from the source root.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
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

# chess_script_test(NAME SCRIPT FILE [EXIT_CODE N] [ERROR TEXT]): a ctest that runs the program headless
# on a UI script, from the build folder (a script's `shot artefacts/x.png` lands in <build>/artefacts/)
# with an empty data folder, and passes when it ends with EXIT_CODE (0 unless given) and, when given,
# TEXT in what it wrote to standard error.
function(chess_script_test name)
  # ARGS: more program options (e.g. --gallery); THEN: a second script run afterwards on the same data
  # folder, as a second start of the program; OUTPUT: texts the script's standard output holds in this
  # order (what `dump -` wrote, say), none holding a "|".
  cmake_parse_arguments(ARG "" "SCRIPT;EXIT_CODE;ERROR;THEN" "ARGS;OUTPUT" ${ARGN})
  if(NOT DEFINED ARG_EXIT_CODE)
    set(ARG_EXIT_CODE 0)
  endif()
  cmake_path(ABSOLUTE_PATH ARG_SCRIPT BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
  set(then "")
  if(ARG_THEN)
    cmake_path(ABSOLUTE_PATH ARG_THEN BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    set(then ${ARG_THEN})
  endif()
  string(REPLACE ";" " " extra "${ARG_ARGS}")
  string(REPLACE ";" "|" output "${ARG_OUTPUT}")
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:chessgame> -DSCRIPT=${ARG_SCRIPT}
                   -DDATA=${CMAKE_BINARY_DIR}/script-data/${name} -DEXIT_CODE=${ARG_EXIT_CODE}
                   "-DERROR=${ARG_ERROR}" "-DARGS=${extra}" "-DTHEN=${then}" "-DOUTPUT=${output}"
                   -P ${CMAKE_SOURCE_DIR}/cmake/RunUiScript.cmake
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # A script that never ends is stopped here.
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
