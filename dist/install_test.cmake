# cmake -DBUILD_DIR=… -DPREFIX=… -DLIBDIR=… -DAPP_ID=… -DSCRIPT=… -DDESKTOP_FILE_VALIDATE=… -DAPPSTREAMCLI=…
#       -P install_test.cmake
file(REMOVE_RECURSE "${PREFIX}")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${what}:\n${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed with status ${status}")
  endif()
endfunction()

run("install" ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}")

set(share "${PREFIX}/share")
foreach(file
    "${PREFIX}/bin/pellavine"
    "${PREFIX}/${LIBDIR}/pellavine/libpellavine.so"
    "${share}/pellavine/scenes/MainMenu.csb"
    "${share}/applications/${APP_ID}.desktop"
    "${share}/metainfo/${APP_ID}.metainfo.xml"
    "${share}/icons/hicolor/scalable/apps/${APP_ID}.svg"
    "${share}/icons/hicolor/16x16/apps/${APP_ID}.png"
    "${share}/icons/hicolor/512x512/apps/${APP_ID}.png")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS "${share}/pellavine/.manifest.json")
  message(FATAL_ERROR "the asset build's manifest was installed")
endif()

run("desktop-file-validate" "${DESKTOP_FILE_VALIDATE}" "${share}/applications/${APP_ID}.desktop")
run("appstreamcli validate" "${APPSTREAMCLI}" validate --no-net "${share}/metainfo/${APP_ID}.metainfo.xml")

# No --assets: the installed game finds its own, from its prefix.
run("the installed game" "${PREFIX}/bin/pellavine" --headless --data-dir "${PREFIX}/data"
    --script "${SCRIPT}" --trace "${PREFIX}/trace.jsonl")
file(READ "${PREFIX}/trace.jsonl" trace)
if(NOT trace MATCHES "\"ev\":\"scene\",\"name\":\"MainMenu\"")
  message(FATAL_ERROR "the installed game did not reach the main menu")
endif()
file(REAL_PATH "${share}/pellavine" installed_assets)
string(FIND "${trace}" "assets from ${installed_assets}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the installed game did not take its assets from ${installed_assets}")
endif()
