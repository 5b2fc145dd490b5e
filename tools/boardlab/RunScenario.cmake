# Runs the board lab on one scenario and fails when its output differs from the expected text.
execute_process(COMMAND ${LAB} INPUT_FILE ${INPUT} OUTPUT_VARIABLE actual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "pellora-boardlab exited with ${status} on ${INPUT}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output of ${INPUT} differs from ${EXPECTED}:\n${actual}")
endif()
