# Runs one script test (cmake -DCONFIG=<file> -P run_script.cmake): a fresh data folder, the
# binary headless (or in a window under WINDOW_RUNNER) with the script and the trace (behind a
# launcher, when one is set), then the exit status and the patterns checked.
include(${CONFIG})

file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
get_filename_component(trace_dir "${TRACE}" DIRECTORY)
file(MAKE_DIRECTORY "${trace_dir}")
file(REMOVE "${TRACE}")
if(OUTPUT_FILE)
  file(REMOVE "${OUTPUT_FILE}")
endif()

if(WINDOW_RUNNER)
  set(launch "${WINDOW_RUNNER}" -a "${BINARY_FILE}")
else()
  set(launch "${BINARY_FILE}" --headless)
endif()
execute_process(
  COMMAND ${LAUNCHER} ${launch} --assets "${ASSETS}" --data-dir "${DATA_DIR}"
          --script "${SCRIPT}" --trace "${TRACE}" ${ARGS}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${err}")

set(problems "")
# A crash reads as a signal's name here, never as the expected number.
if(NOT "${status}" STREQUAL "${EXIT_CODE}")
  string(APPEND problems "exit status ${status}, expected ${EXIT_CODE}\n")
endif()
foreach(pattern IN LISTS STDERR_MATCH)
  if(NOT err MATCHES "${pattern}")
    string(APPEND problems "the error output lacks /${pattern}/\n")
  endif()
endforeach()
foreach(pattern IN LISTS STDERR_LACKS)
  if(err MATCHES "${pattern}")
    string(APPEND problems "the error output holds /${pattern}/\n")
  endif()
endforeach()
set(trace "")
if(EXISTS "${TRACE}")
  file(READ "${TRACE}" trace)
endif()
foreach(pattern IN LISTS TRACE_MATCH)
  if(NOT trace MATCHES "${pattern}")
    string(APPEND problems "the trace lacks /${pattern}/\n")
  endif()
endforeach()
foreach(pattern IN LISTS TRACE_LACKS)
  if(trace MATCHES "${pattern}")
    string(APPEND problems "the trace holds /${pattern}/\n")
  endif()
endforeach()
if(OUTPUT_FILE AND NOT EXISTS "${OUTPUT_FILE}")
  string(APPEND problems "no file ${OUTPUT_FILE}\n")
endif()
if(problems)
  message(FATAL_ERROR "${SCRIPT}:\n${problems}trace: ${TRACE}")
endif()
