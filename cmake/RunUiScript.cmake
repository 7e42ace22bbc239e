# Runs the program on a UI script without a display and with an empty data folder, and checks how it
# ended: cmake -DPROGRAM=... -DSCRIPT=... -DDATA=... -DEXIT_CODE=N [-DERROR=text] -P RunUiScript.cmake
# In a sanitizer build the program checks memory errors but not leaks (SDL's video drivers load system
# libraries whose allocations the leak checker cannot name for a suppression).
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
          "${PROGRAM}" --offscreen --data-dir "${DATA}" --script "${SCRIPT}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
message("${output}")
if(NOT code STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "${SCRIPT} ended with ${code}, not ${EXIT_CODE}:\n${errors}")
endif()
if(NOT ERROR STREQUAL "")
  string(FIND "${errors}" "${ERROR}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${SCRIPT} did not report \"${ERROR}\":\n${errors}")
  endif()
endif()
