# The build's check that each room of the core includes only itself and the
# rooms that its library links: cmake/check_room_includes.cmake, run whenever a
# room's file changes. The allowed rooms come from the libraries' own
# LINK_LIBRARIES as the build has them, never from a second list.

# core: the library that links every room; each room is a library whose
# folder, relative to the project's, is the name its headers are included by.
function(pelrax_check_room_includes core)
  get_target_property(rooms ${core} INTERFACE_LINK_LIBRARIES)
  set(links "set(rooms \"${rooms}\")\n")
  set(files "")
  foreach(room IN LISTS rooms)
    get_target_property(folder ${room} SOURCE_DIR)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
    string(APPEND links "set(folder_${room} \"${folder}\")\n"
                        "set(name_${room} \"${name}\")\n"
                        "set(links_${room} \"$<TARGET_PROPERTY:${room},LINK_LIBRARIES>\")\n")
    file(GLOB_RECURSE room_files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    list(APPEND files ${room_files})
  endforeach()
  set(links_file ${PROJECT_BINARY_DIR}/room_links.cmake)
  file(GENERATE OUTPUT ${links_file} CONTENT "${links}")

  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_room_includes.cmake)
  set(stamp ${PROJECT_BINARY_DIR}/room_includes.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLINKS=${links_file} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${links_file} ${script}
    COMMENT "Checking that each room includes only the rooms its library links"
    VERBATIM)
  add_custom_target(pelrax_room_includes ALL DEPENDS ${stamp})
endfunction()
