# Runs the resource probe on the program and compares what it read with the
# expected details, byte for byte.
execute_process(COMMAND ${EMULATOR} "${PROBE}" "${PROGRAM}"
                OUTPUT_VARIABLE found RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the probe failed: ${result}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "expected:\n${expected}\nfound:\n${found}")
endif()
