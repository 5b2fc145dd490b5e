# Runs pellora-headless on one script (in MODE, when one is given) with the game's invariants
# checked after every frame, and fails when a check breaks or its answers differ from the
# expected text.
set(mode_arguments "")
if(MODE)
    set(mode_arguments --mode ${MODE})
endif()
execute_process(COMMAND ${PLAYER} ${mode_arguments} --check --script ${INPUT}
                OUTPUT_VARIABLE actual
                RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "pellora-headless exited with ${status} on ${INPUT}:\n${actual}${log}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "answers to ${INPUT} differ from ${EXPECTED}:\n${actual}")
endif()
