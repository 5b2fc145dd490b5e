# The desktop game's smoke test, run by ctest through cmake -P with PROGRAM (the pellora
# binary), WORK (a scratch folder) and EDITION (egg or bubble):
#   1. an offscreen, silent run with a screenshot at 3 s of game time and a fresh per-user
#      folder exits 0, writes a 405 x 720 PNG and logs the splash, then the screen after it,
#      and keeps its files in the edition's own per-user folder (Pellora/Varnik for the egg
#      edition, Pellora/Pellora for the bubble one);
#   2. a resource root without layouts exits 2.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/empty)

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/data
            ${PROGRAM} --offscreen --silent --seed 1 --screenshot ${WORK}/s.png@3
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the offscreen run exited with ${status}:\n${out}${log}")
endif()
if(NOT EXISTS ${WORK}/s.png)
    message(FATAL_ERROR "no screenshot:\n${log}")
endif()
# A PNG's width and height are the big-endian words at bytes 16 and 20.
file(READ ${WORK}/s.png size HEX OFFSET 16 LIMIT 8)
if(NOT size STREQUAL "00000195000002d0")
    message(FATAL_ERROR "the screenshot is not 405 x 720 (IHDR ${size})")
endif()
if(EDITION STREQUAL "egg")
    set(after "scene: MainGame")
    set(own Varnik)
    set(other Pellora)
else()
    set(after "scene: MainMenu")
    set(own Pellora)
    set(other Varnik)
endif()
if(NOT EXISTS ${WORK}/data/Pellora/${own}/analytics.jsonl OR EXISTS ${WORK}/data/Pellora/${other})
    message(FATAL_ERROR "the files are not in the edition's own folder Pellora/${own}")
endif()
string(FIND "${log}" "scene: SplashLayer" splash)
string(FIND "${log}" "${after}" next)
if(splash EQUAL -1 OR next LESS splash)
    message(FATAL_ERROR "expected the splash, then '${after}' in the log:\n${log}")
endif()
string(FIND "${log}" "first frame after" first)
if(first EQUAL -1)
    message(FATAL_ERROR "no first-frame line in the log:\n${log}")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/data
            ${PROGRAM} --offscreen --silent --resources ${WORK}/empty
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE log)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "a root without layouts exited with ${status}, not 2:\n${log}")
endif()
