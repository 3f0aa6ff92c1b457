# cmake -DBUILD_DIR=… -DPREFIX=… -DLIBDIR=… -DAPP_ID=… -DSCRIPT=… -DPLAY_SCRIPT=… -DDESKTOP_FILE_VALIDATE=… -DAPPSTREAMCLI=…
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
    "${share}/games/pellavine/scenes/MainMenu.csb"
    "${share}/applications/${APP_ID}.desktop"
    "${share}/metainfo/${APP_ID}.metainfo.xml"
    "${share}/icons/hicolor/scalable/apps/${APP_ID}.svg"
    "${share}/icons/hicolor/16x16/apps/${APP_ID}.png"
    "${share}/icons/hicolor/512x512/apps/${APP_ID}.png")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS "${share}/games/pellavine/.manifest.json")
  message(FATAL_ERROR "the asset build's manifest was installed")
endif()

run("desktop-file-validate" "${DESKTOP_FILE_VALIDATE}" "${share}/applications/${APP_ID}.desktop")
run("appstreamcli validate" "${APPSTREAMCLI}" validate --no-net --pedantic "${share}/metainfo/${APP_ID}.metainfo.xml")

# No --assets: the installed game finds its own, from its prefix.
run("the installed game" "${PREFIX}/bin/pellavine" --headless --data-dir "${PREFIX}/data"
    --script "${SCRIPT}" --trace "${PREFIX}/trace.jsonl")
file(READ "${PREFIX}/trace.jsonl" trace)
if(NOT trace MATCHES "\"ev\":\"scene\",\"name\":\"MainMenu\"")
  message(FATAL_ERROR "the installed game did not reach the main menu")
endif()
file(REAL_PATH "${share}/games/pellavine" installed_assets)
string(FIND "${trace}" "assets from ${installed_assets}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the installed game did not take its assets from ${installed_assets}")
endif()

# Played where the player's data folder is the prefix's own share/pellavine (as with
# --prefix ~/.local): the game writes its settings and photos there and in the pictures folder,
# and never into what was installed. (Headless, the photos stay in the data folder.)
file(STRINGS "${BUILD_DIR}/install_manifest.txt" installed)
function(installed_hashes out)
  set(hashes "")
  foreach(file ${installed})
    file(SHA256 "${file}" hash)
    list(APPEND hashes "${file}=${hash}")
  endforeach()
  file(GLOB_RECURSE assets "${share}/games/pellavine/*")
  list(LENGTH assets count)
  set(${out} "${hashes};assets=${count}" PARENT_SCOPE)
endfunction()
installed_hashes(before)
run("the installed game, played" ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${share}
    "${PREFIX}/bin/pellavine" --headless --start GamePlaySceneHairStyling --script "${PLAY_SCRIPT}"
    --trace "${PREFIX}/play.jsonl")
installed_hashes(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "playing changed or added installed files")
endif()
set(settings "${share}/pellavine/settings.sqlite")
file(GLOB photos "${share}/pellavine/photos/*.png")
if(NOT EXISTS "${settings}" OR NOT photos)
  message(FATAL_ERROR "the play kept no settings or no photo in ${share}/pellavine")
endif()

# Uninstalled by the manifest, as the README says: every installed file goes, the child's stay.
foreach(file ${installed})
  file(REMOVE "${file}")
  if(EXISTS "${file}")
    message(FATAL_ERROR "not uninstalled: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE left "${share}/games/pellavine/*")
if(left)
  message(FATAL_ERROR "left after the uninstall: ${left}")
endif()
if(NOT EXISTS "${settings}" OR NOT EXISTS "${photos}")
  message(FATAL_ERROR "the uninstall took the player's settings or photos")
endif()
