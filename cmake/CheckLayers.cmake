# Keeps the arrows between the game's folders pointing one way. Run by the build (cmake -P) before
# any library compiles:
#   cmake -DSOURCE_DIR=<source tree> -DSTAMP=<file written when all is well> -P CheckLayers.cmake
#
# Each folder under src/ is a layer, from the top down: scenes, devtools, ui, game, services,
# core, data, engine (app/ sits above them all and is not checked). A file may include headers of
# its own layer and of the layers below it, always by their path under src/. An include that
# points up fails the build, except the few listed below: the .cpp files where an earlier
# subsystem calls a named operation of a later one, each for those headers alone. Headers never
# point up.

set(CRITTER_LAYERS scenes devtools ui game services core data engine)

# file under src/ | the headers of higher layers it may include, set apart by commas
set(CRITTER_UPWARD_INCLUDES
  # The start-up drives the loading bar, the window manager and the games service's sign-in.
  "core/CoreManager.cpp|services/GameCenterManager.h,ui/CommonLoadingProgress.h,ui/CommonWindowManager.h"
  # The game manager opens its windows and shows its panels.
  "game/GameInterface.cpp|ui/CommonWindowManager.h,ui/PanelGameMain.h,ui/PanelGameOver.h,ui/PanelLobbyMain.h"
  # The game manager's debug log lines go through the developers' shortcut.
  "game/GameManager.cpp|devtools/Shorten.h")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<source tree>")
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT files)
set(faults "")
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" layer "${file}")
  list(FIND CRITTER_LAYERS "${layer}" rank)
  if(rank EQUAL -1)
    string(APPEND faults "\n  src/${file}: src/${layer} is no layer; add it to the order in cmake/CheckLayers.cmake")
    continue()
  endif()
  set(allowed "")
  foreach(entry ${CRITTER_UPWARD_INCLUDES})
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} who)
    if(who STREQUAL file)
      math(EXPR from "${bar} + 1")
      string(SUBSTRING "${entry}" ${from} -1 allowed)
      string(REPLACE "," ";" allowed "${allowed}")
    endif()
  endforeach()
  file(STRINGS "${SOURCE_DIR}/src/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    list(FIND CRITTER_LAYERS "${target}" targetRank)
    if(targetRank EQUAL -1 OR NOT header MATCHES "/")
      string(APPEND faults "\n  src/${file}: #include \"${header}\" is not a path under src/")
    elseif(targetRank LESS rank)
      list(FIND allowed "${header}" sanctioned)
      if(sanctioned EQUAL -1)
        string(APPEND faults "\n  src/${file}: #include \"${header}\" points up, from ${layer} into ${target}")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that break the layer order "
    "(scenes -> devtools -> ui -> game -> services -> core -> data -> engine):${faults}\n"
    "A lower layer offers what a higher one needs, or the higher one hands it down at start-up; "
    "the few sanctioned exceptions are listed in cmake/CheckLayers.cmake.")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
