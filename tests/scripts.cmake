# Script tests: input scripts (.pvs) run by a headless binary, each with a fresh data folder and
# its trace kept in <build>/traces/<name>.jsonl.
#
#   pellavine_script_test(NAME name SCRIPT file
#                         [BINARY target-or-path]   (default: pellavine)
#                         [ARGS args...]            (after the standard ones)
#                         [LAUNCHER command...]     (runs the binary: the command, then the binary)
#                         [LABELS labels...]
#                         [EXIT_CODE n]             (default 0)
#                         [STDERR_MATCH regex...]   (each must match the error output)
#                         [STDERR_LACKS regex...]   (none may match the error output)
#                         [TRACE_MATCH regex...]    (each must match the trace)
#                         [TRACE_LACKS regex...]    (none may match the trace)
#                         [OUTPUT_FILE file]        (must exist after the run; removed before)
#                         [ENVIRONMENT VAR=value...]
#                         [WINDOW])                 (in a real window under xvfb-run, at the frame pace)
#
# Every tests/scripts/**/*.pvs whose first line is "#! ARGS..." is registered with the pellavine
# binary and those arguments, as script_<path with / as _>. Arguments holding "@PROMO_SERVER@"
# run the game against tools/promo_server.py, started for the run on a free port of 127.0.0.1
# and stopped after it; a line "#@ ARGS..." gives the server arguments of its own
# ("#@ --hostile truncated"), and "#@ A | B" runs the script once against each.

set(PELLAVINE_SCRIPT_RUNNER ${CMAKE_CURRENT_LIST_DIR}/engine/automation/run_script.cmake)

function(pellavine_script_test)
  cmake_parse_arguments(PARSE_ARGV 0 S "WINDOW" "NAME;SCRIPT;BINARY;EXIT_CODE;OUTPUT_FILE"
                        "ARGS;LABELS;STDERR_MATCH;STDERR_LACKS;TRACE_MATCH;TRACE_LACKS;ENVIRONMENT;LAUNCHER")
  if(NOT S_NAME OR NOT S_SCRIPT)
    message(FATAL_ERROR "pellavine_script_test needs NAME and SCRIPT")
  endif()
  if(NOT S_BINARY)
    set(S_BINARY pellavine)
  endif()
  if(TARGET ${S_BINARY})
    set(binary "$<TARGET_FILE:${S_BINARY}>")
  else()
    set(binary "${S_BINARY}")
  endif()
  if(NOT DEFINED S_EXIT_CODE)
    set(S_EXIT_CODE 0)
  endif()
  get_filename_component(script "${S_SCRIPT}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})

  # Everything the run needs goes into one generated file, so that arguments and patterns
  # reach the runner exactly, whatever characters they hold.
  set(config "${CMAKE_BINARY_DIR}/script-tests/${S_NAME}.cmake")
  set(content "")
  macro(script_setting var value)
    string(APPEND content "set(${var} [==[${value}]==])\n")
  endmacro()
  script_setting(BINARY_FILE "${binary}")
  script_setting(SCRIPT "${script}")
  script_setting(DATA_DIR "${CMAKE_BINARY_DIR}/script-data/${S_NAME}")
  script_setting(TRACE "${CMAKE_BINARY_DIR}/traces/${S_NAME}.jsonl")
  script_setting(ASSETS "${PELLAVINE_ASSET_DIR}")
  script_setting(EXIT_CODE "${S_EXIT_CODE}")
  script_setting(OUTPUT_FILE "${S_OUTPUT_FILE}")
  if(S_WINDOW)
    script_setting(WINDOW_RUNNER "${XVFB_RUN}")
  endif()
  foreach(list ARGS STDERR_MATCH STDERR_LACKS TRACE_MATCH TRACE_LACKS LAUNCHER)
    string(APPEND content "set(${list})\n")
    foreach(item IN LISTS S_${list})
      string(APPEND content "list(APPEND ${list} [==[${item}]==])\n")
    endforeach()
  endforeach()
  file(GENERATE OUTPUT "${config}" CONTENT "${content}")

  add_test(NAME ${S_NAME}
           COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -P ${PELLAVINE_SCRIPT_RUNNER}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set(environment SDL_AUDIODRIVER=dummy ${S_ENVIRONMENT})
  set_tests_properties(${S_NAME} PROPERTIES ENVIRONMENT "${environment}")
  if(S_LABELS)
    set_tests_properties(${S_NAME} PROPERTIES LABELS "${S_LABELS}")
  endif()
endfunction()

# The automation demo and the driver's own script tests.
file(GLOB DEMO_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/engine/automation/demo/*.cpp)
add_executable(automation_demo ${DEMO_SOURCES})
target_link_libraries(automation_demo PRIVATE eng)
include(${CMAKE_CURRENT_LIST_DIR}/engine/automation/demo/scripts.cmake)

# The game's script tests.
file(GLOB_RECURSE GAME_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scripts/*.pvs)
foreach(script ${GAME_SCRIPTS})
  file(READ ${script} body)
  string(REGEX MATCH "^#![^\r\n]*" first "${body}")
  if(NOT first)
    continue()
  endif()
  string(SUBSTRING "${first}" 2 -1 args)
  separate_arguments(args UNIX_COMMAND "${args}")
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_LIST_DIR}/scripts ${script})
  string(REGEX REPLACE "\\.pvs$" "" rel "${rel}")
  string(REPLACE "/" "_" name "script_${rel}")
  # A script that takes a shot draws through Mesa's GL driver, whose allocations the leak
  # checker reports: it keeps every sanitizer check but that one.
  set(environment)
  if(body MATCHES "(^|\n)shot ")
    set(environment ASAN_OPTIONS=detect_leaks=0)
  endif()
  if(NOT args MATCHES "@PROMO_SERVER@")
    pellavine_script_test(NAME ${name} SCRIPT ${script} ARGS ${args} ENVIRONMENT ${environment})
    continue()
  endif()
  # Against the local promotion server: one test per variant of its "#@" line ("a | b" makes
  # two, each named after its last word).
  string(REGEX MATCH "\n#@[^\r\n]*" server_line "${body}")
  set(variants "")
  if(server_line)
    string(SUBSTRING "${server_line}" 3 -1 variants)
    string(REPLACE "|" ";" variants "${variants}")
  endif()
  list(LENGTH variants count)
  if(count EQUAL 0)
    set(variants " ")
  endif()
  foreach(variant IN LISTS variants)
    separate_arguments(server_args UNIX_COMMAND "${variant}")
    set(test_name ${name})
    if(count GREATER 1)
      list(GET server_args -1 last)
      string(REPLACE "-" "_" last "${last}")
      set(test_name ${name}_${last})
    endif()
    pellavine_script_test(NAME ${test_name} SCRIPT ${script} ARGS ${args} ENVIRONMENT ${environment}
                          LAUNCHER ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/promo_server.py
                                   --pictures ${PELLAVINE_ASSET_DIR}/promoserver ${server_args} --run)
  endforeach()
endforeach()

# The command line as a player meets it: --view takes a path as given and refuses an animation
# the file lacks, naming those it has; --assets may be relative to the working folder; shots go
# where --shots-dir says; a script's own "#!" line
# is honoured by the binary (the test passes none of it).
set(CLI_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cli)
pellavine_script_test(NAME cli_view_path SCRIPT ${CLI_SCRIPTS}/view_plays.pvs
  ARGS --view ${PELLAVINE_ASSET_DIR}/scenes/MainMenu.csb --play itemCome)
pellavine_script_test(NAME cli_view_unknown_animation SCRIPT ${CLI_SCRIPTS}/view_plays.pvs
  ARGS --view MainMenu.csb --play Nope EXIT_CODE 2
  STDERR_MATCH [[no animation "Nope" in MainMenu\.csb]] [[Its animations: itemCome\.]])
pellavine_script_test(NAME cli_shots_dir SCRIPT ${CLI_SCRIPTS}/shots_dir.pvs
  ARGS --start MainMenu --shots-dir ${CMAKE_BINARY_DIR}/cli-shots
  OUTPUT_FILE ${CMAKE_BINARY_DIR}/cli-shots/menu.png
  ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
# A relative data folder (the test's own fresh one, named from the working folder) still keeps
# and shows the photo.
pellavine_script_test(NAME cli_relative_data_dir SCRIPT ${CMAKE_CURRENT_LIST_DIR}/scripts/level5_photos.pvs
  ARGS --data-dir script-data/cli_relative_data_dir ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
file(RELATIVE_PATH relative_assets ${CMAKE_BINARY_DIR} ${PELLAVINE_ASSET_DIR})
pellavine_script_test(NAME cli_relative_assets SCRIPT ${CLI_SCRIPTS}/flagged.pvs ARGS --assets ${relative_assets})
pellavine_script_test(NAME cli_script_flags SCRIPT ${CLI_SCRIPTS}/flagged.pvs
  TRACE_MATCH [["ev":"scene","name":"MainMenu"]] [["ev":"send"]]
  TRACE_LACKS [["ev":"scene","name":"Policy"]] [["ev":"recv"]])

# The console: warnings and errors only, unless --verbose asks for the debug lines too (the trace
# keeps them either way).
pellavine_script_test(NAME cli_quiet_console SCRIPT ${CLI_SCRIPTS}/flagged.pvs
  STDERR_LACKS [=[\[debug\]]=] [=[\[info\]]=] TRACE_MATCH [["level":"debug"]])
pellavine_script_test(NAME cli_verbose SCRIPT ${CLI_SCRIPTS}/flagged.pvs ARGS --verbose
  STDERR_MATCH [=[\[debug\] main: native library loaded: starting the game]=])

# One flow in a real window at the frame pace, as a player sees it, with its frame statistics.
# Mesa's GL driver leaks under LeakSanitizer, so it stays out of the sanitizer run like the
# window probe.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  pellavine_script_test(NAME script_in_window_menu_play_to_map
    SCRIPT ${CMAKE_CURRENT_LIST_DIR}/scripts/menu_play_to_map.pvs WINDOW
    ARGS --frame 320x480 --stats ${CMAKE_BINARY_DIR}/script-data/window-stats.json
    OUTPUT_FILE ${CMAKE_BINARY_DIR}/script-data/window-stats.json
    ENVIRONMENT SDL_VIDEODRIVER=x11 LABELS no-sanitizer)
  # The whole game, all ten levels from a fresh launch, in a real window at the frame pace: about
  # eleven minutes, with its frame statistics. `ctest -LE long` leaves it out.
  pellavine_script_test(NAME script_in_window_whole_game
    SCRIPT ${CMAKE_CURRENT_LIST_DIR}/scripts/e2e_whole_game.pvs WINDOW
    ARGS --stats ${CMAKE_BINARY_DIR}/script-data/whole-game-stats.json
    OUTPUT_FILE ${CMAKE_BINARY_DIR}/script-data/whole-game-stats.json
    ENVIRONMENT SDL_VIDEODRIVER=x11 LABELS no-sanitizer long)
  set_tests_properties(script_in_window_whole_game PROPERTIES TIMEOUT 1500)
  # Fullscreen on and off, wider, narrower, moved and smaller, on a 1280x1024 screen.
  pellavine_script_test(NAME window_size_changes SCRIPT ${CMAKE_CURRENT_LIST_DIR}/window/size_changes.pvs
    WINDOW ENVIRONMENT SDL_VIDEODRIVER=x11 LABELS no-sanitizer)
endif()

# What a kept photo shows: a level script's first kept photo against the shot it took just before
# tapping the camera, and unlike its shot of the bare stage, inside each box (tools/photo_check.py).
function(pellavine_photo_check script like unlike)
  set(data ${CMAKE_BINARY_DIR}/script-data/script_${script})
  set(boxes)
  foreach(box IN LISTS ARGN)
    list(APPEND boxes --box ${box})
  endforeach()
  add_test(NAME photo_shows_${script}
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/photo_check.py ${data}/photos/photo-001.png
                   --like ${CMAKE_BINARY_DIR}/traces/${like} --unlike ${CMAKE_BINARY_DIR}/traces/${unlike} ${boxes})
  # And the same check given the bare stage for the photo must refuse it, box by box.
  add_test(NAME photo_check_refuses_bare_${script}
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/photo_check.py ${CMAKE_BINARY_DIR}/traces/${unlike}
                   --like ${CMAKE_BINARY_DIR}/traces/${like} --unlike ${CMAKE_BINARY_DIR}/traces/${unlike} ${boxes})
  list(LENGTH ARGN count)
  string(REPEAT "FAILS[^\n]*\n[^\n]*" ${count} every_box)
  set_tests_properties(script_${script} PROPERTIES FIXTURES_SETUP photo_${script})
  set_tests_properties(photo_shows_${script} photo_check_refuses_bare_${script} PROPERTIES FIXTURES_REQUIRED photo_${script})
  set_tests_properties(photo_check_refuses_bare_${script} PROPERTIES PASS_REGULAR_EXPRESSION "${every_box}")
endfunction()
# The two curled locks of the styled bride, each where it bulges out over the curtain.
pellavine_photo_check(level5_photo_shows_the_style level5_photo_styled.png level5_photo_before_style.png
                      20,240,75,400 480,260,530,420)
# The lips, the eyes and the left cheek of the made-up bride.
pellavine_photo_check(level8_makeup level8_2_before_photo.png level8_1_start.png
                      232,420,292,452 140,480,380,580 110,440,170,476)
# The gown's hem, the left earring and the bouquet of the dressed bride.
pellavine_photo_check(level9_dressup level9_2_before_photo.png level9_1_start.png
                      260,140,550,200 255,560,290,640 260,300,360,400)
# The groom's and the bride's faces and the banquet table, in the party's photo as the snapshot
# screen shows it.
pellavine_photo_check(level10_photo_and_ways_out level10_9_snapshot.png level10_0_empty_hall.png
                      160,580,260,680 380,580,480,680 180,180,480,260)
