# Runs the program on a UI script without a display and with an empty data folder, and checks how it
# ended: cmake -DPROGRAM=... -DSCRIPT=... -DDATA=... -DEXIT_CODE=N [-DERROR=text] [-DARGS="options"]
# [-DTHEN=second.script] -P RunUiScript.cmake
# THEN starts the program a second time on the same data folder with the second script, which must pass.
# In a sanitizer build the program checks memory errors but not leaks (SDL's video drivers load system
# libraries whose allocations the leak checker cannot name for a suppression).
file(REMOVE_RECURSE "${DATA}")
separate_arguments(options UNIX_COMMAND "${ARGS}")

function(run_script script)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
            SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
            "${PROGRAM}" --offscreen ${options} --data-dir "${DATA}" --script "${script}"
    RESULT_VARIABLE code
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  message("${output}")
  set(output "${output}" PARENT_SCOPE)
  set(code "${code}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

run_script("${SCRIPT}")
if(NOT code STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "${SCRIPT} ended with ${code}, not ${EXIT_CODE}:\n${errors}")
endif()
if(NOT ERROR STREQUAL "")
  string(FIND "${errors}" "${ERROR}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${SCRIPT} did not report \"${ERROR}\":\n${errors}")
  endif()
endif()
if(NOT OUTPUT STREQUAL "")
  string(REPLACE "|" ";" expected "${OUTPUT}")
  set(rest "${output}")
  foreach(text IN LISTS expected)
    string(FIND "${rest}" "${text}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${SCRIPT} did not write \"${text}\" (after the texts before it)")
    endif()
    string(LENGTH "${text}" length)
    math(EXPR after "${found} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endforeach()
endif()
if(NOT THEN STREQUAL "")
  run_script("${THEN}")
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${THEN}, the second start, ended with ${code}:\n${errors}")
  endif()
endif()
