# The script driver's own tests, run against the automation demo.
set(DEMO_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scripts)

function(demo_script_test name)
  pellavine_script_test(NAME automation_demo_${name} BINARY automation_demo
                        SCRIPT ${DEMO_SCRIPTS}/${name}.pvs ${ARGN})
endfunction()

demo_script_test(flow)
demo_script_test(events)

# The tap that "top" claims never reaches "bottom" beneath it.
demo_script_test(swallow
  TRACE_MATCH [["ev":"log","tag":"top"]] [["ev":"setting","key":"topTouches","value":"1"]]
  TRACE_LACKS [["ev":"log","tag":"bottom"]])

# The whole script is read first: a bad line stops the run before anything starts.
demo_script_test(malformed EXIT_CODE 2
  STDERR_MATCH [[malformed\.pvs:4: unknown command "tpa"]] [[malformed\.pvs:5: within takes]])

demo_script_test(failing_expect EXIT_CODE 1
  STDERR_MATCH [[failing_expect\.pvs:4: expect failed: @mover is at 100\.0,100\.0, not within 1 of 300\.0,200\.0]]
  TRACE_LACKS [["tag":"top"]])

demo_script_test(wrong_colour EXIT_CODE 1
  STDERR_MATCH [[wrong_colour\.pvs:3: expect failed: @ghost has colour 255,200,200, not 255,255,255]])

demo_script_test(error_logged EXIT_CODE 1
  STDERR_MATCH [[error_logged\.pvs:3: the game logged an error: demo: the error button was pressed]])

demo_script_test(missing_target EXIT_CODE 1 STDERR_MATCH [[missing_target\.pvs:2: no node @DemoLayer/nobody]])

demo_script_test(wrong_delay EXIT_CODE 1
  STDERR_MATCH [[wrong_delay\.pvs:4: expect failed: the first log "mover" event came 1\.500 s after the previous matched event, not 1 s]])

demo_script_test(used_up EXIT_CODE 1
  STDERR_MATCH [[used_up\.pvs:4: expect failed: no log "top" event since the previous matched event]])

demo_script_test(unwanted_event EXIT_CODE 1
  STDERR_MATCH [[unwanted_event\.pvs:3: expect failed: log "demo" happened at 0\.000 s, after the previous matched event]])

demo_script_test(until_timeout EXIT_CODE 1
  STDERR_MATCH [[until_timeout\.pvs:2: no log "never" event within 0\.5 s]])

# A key never written matches no value, not even the empty one.
demo_script_test(never_written EXIT_CODE 1 STDERR_MATCH [[never_written\.pvs:1: .*never written]])

# The game ending itself ends the run there, successfully; the line after it never runs.
demo_script_test(quit TRACE_MATCH [["ev":"quit","status":0]])

# Drawing needs the offscreen renderer; Mesa's llvmpipe keeps allocations the leak checker
# reports, so leaks are not checked here.
demo_script_test(shot
  ARGS --frame 320x480 OUTPUT_FILE ${CMAKE_BINARY_DIR}/traces/automation_demo_shot.png
  TRACE_MATCH [["ev":"capture","file":"demo_capture.png","ok":true]]
  ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
