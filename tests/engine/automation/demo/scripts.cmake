# The script driver's own tests, run against the automation demo.
set(DEMO_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scripts)

pellavine_script_test(NAME automation_demo_flow BINARY automation_demo SCRIPT ${DEMO_SCRIPTS}/flow.pvs)

# The tap that "top" claims never reaches "bottom" beneath it.
pellavine_script_test(NAME automation_demo_swallow BINARY automation_demo SCRIPT ${DEMO_SCRIPTS}/swallow.pvs
  TRACE_MATCH [["ev":"log","tag":"top"]] [["ev":"setting","key":"topTouches","value":"1"]]
  TRACE_LACKS [["ev":"log","tag":"bottom"]])

# The whole script is read first: a bad line stops the run before anything starts.
pellavine_script_test(NAME automation_demo_malformed BINARY automation_demo SCRIPT ${DEMO_SCRIPTS}/malformed.pvs
  EXIT_CODE 2 STDERR_MATCH [[malformed\.pvs:4: unknown command "tpa"]] [[malformed\.pvs:5: within takes]])

pellavine_script_test(NAME automation_demo_failing_expect BINARY automation_demo
  SCRIPT ${DEMO_SCRIPTS}/failing_expect.pvs
  EXIT_CODE 1 STDERR_MATCH [[failing_expect\.pvs:4: expect failed: @mover is at 100\.0,100\.0, not within 1 of 300\.0,200\.0]]
  TRACE_LACKS [["tag":"top"]])

pellavine_script_test(NAME automation_demo_error_logged BINARY automation_demo SCRIPT ${DEMO_SCRIPTS}/error_logged.pvs
  EXIT_CODE 1 STDERR_MATCH [[error_logged\.pvs:3: the game logged an error: demo: the error button was pressed]])

pellavine_script_test(NAME automation_demo_missing_target BINARY automation_demo
  SCRIPT ${DEMO_SCRIPTS}/missing_target.pvs EXIT_CODE 1 STDERR_MATCH [[missing_target\.pvs:2: no node @DemoLayer/nobody]])

pellavine_script_test(NAME automation_demo_until_timeout BINARY automation_demo SCRIPT ${DEMO_SCRIPTS}/until_timeout.pvs
  EXIT_CODE 1 STDERR_MATCH [[until_timeout\.pvs:2: no log "never" event within 0\.5 s]])

# A key never written matches no value, not even the empty one.
pellavine_script_test(NAME automation_demo_never_written BINARY automation_demo
  SCRIPT ${DEMO_SCRIPTS}/never_written.pvs EXIT_CODE 1 STDERR_MATCH [[never_written\.pvs:1: .*never written]])

# The game ending itself ends the run there, successfully; the line after it never runs.
pellavine_script_test(NAME automation_demo_quit BINARY automation_demo SCRIPT ${DEMO_SCRIPTS}/quit.pvs
  TRACE_MATCH [["ev":"quit","status":0]])

# Drawing needs the offscreen renderer; Mesa's llvmpipe keeps allocations the leak checker
# reports, so leaks are not checked here.
pellavine_script_test(NAME automation_demo_shot BINARY automation_demo SCRIPT ${DEMO_SCRIPTS}/shot.pvs
  ARGS --frame 320x480 OUTPUT_FILE ${CMAKE_BINARY_DIR}/traces/automation_demo_shot.png
  TRACE_MATCH [["ev":"capture","file":"demo_capture.png","ok":true]]
  ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
