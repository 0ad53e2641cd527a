# PELRAX_VERSION_NUMBERS: the project's version as the four numbers that a
# Windows version resource holds ("1.10" gives "1.10.0.0"), for the program's
# resource and for the test that reads it back.
set(PELRAX_VERSION_NUMBERS "")
foreach(part MAJOR MINOR PATCH TWEAK)
  set(number "${PROJECT_VERSION_${part}}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  list(APPEND PELRAX_VERSION_NUMBERS ${number})
endforeach()
list(JOIN PELRAX_VERSION_NUMBERS "." PELRAX_VERSION_NUMBERS)
