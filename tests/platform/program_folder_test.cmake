# Copies the probe into a folder whose name holds Danish letters, runs it
# there and checks that it finds that folder as its own.
set(folder "${WORK_DIR}/Kasse/Brøndby æøå")
file(REMOVE_RECURSE "${WORK_DIR}/Kasse")
file(MAKE_DIRECTORY "${folder}")
get_filename_component(name "${PROBE}" NAME)
file(COPY "${PROBE}" DESTINATION "${folder}")
execute_process(COMMAND ${EMULATOR} "${folder}/${name}"
                OUTPUT_VARIABLE found RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the probe failed: ${result}")
endif()
string(REPLACE "\\" "/" found "${found}")
if(NOT found MATCHES "/Kasse/Brøndby æøå$")
  message(FATAL_ERROR "the program's folder came out as '${found}'")
endif()
