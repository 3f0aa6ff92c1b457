# The auto-player over every level: one test a row of the level table, each with a fresh data
# folder and its record (a replayable script) and trace kept in <build>/autoplay/. A level whose
# row has no scene yet answers 77 and shows as skipped, so a new level is covered as soon as its
# factory is in its row, with no edit here.
foreach(level RANGE 1 10)
  set(dir ${CMAKE_BINARY_DIR}/autoplay/level${level})
  add_test(NAME autoplay_level${level}
           COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1\" && exec \"$0\" --headless --autoplay $2 --host-mode no-ads \
--assets \"$3\" --data-dir \"$1/data\" --record \"$1/record.pvs\" --trace \"$1/trace.jsonl\""
                   $<TARGET_FILE:pellavine> ${dir} ${level} ${PELLAVINE_ASSET_DIR})
  set_tests_properties(autoplay_level${level} PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy SKIP_RETURN_CODE 77)
endforeach()
