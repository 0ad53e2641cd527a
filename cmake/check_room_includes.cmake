# Fails where a file of a room includes "<folder>/..." of a room that the
# room's library does not link (nor is the room itself), naming the file, the
# line and the rooms it may include. Run by cmake/RoomIncludes.cmake with
# -DLINKS=<file> that sets, per room library <room>: folder_<room>, the
# room's folder; name_<room>, the folder it is included by; links_<room>, the
# library's LINK_LIBRARIES.
cmake_minimum_required(VERSION 3.25)
include(${LINKS})

set(faults "")
foreach(room IN LISTS rooms)
  set(allowed ${name_${room}})
  foreach(linked IN LISTS links_${room})
    if(linked IN_LIST rooms)
      list(APPEND allowed ${name_${linked}})
    endif()
  endforeach()

  file(GLOB_RECURSE room_files ${folder_${room}}/*.h ${folder_${room}}/*.cpp)
  list(SORT room_files)
  foreach(file IN LISTS room_files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" included "${line}")
      if(NOT included IN_LIST allowed)
        get_filename_component(root ${folder_${room}} DIRECTORY)
        file(RELATIVE_PATH shown ${root} ${file})
        list(JOIN allowed ", " allowedText)
        string(APPEND faults
               "  ${shown}: ${line}\n"
               "    ${room} links no room ${included}; it may include ${allowedText}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "An include runs against the rooms' links:\n${faults}"
                      "Include from a room below, or link the room if the arrow belongs.")
endif()
