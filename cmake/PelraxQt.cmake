# The one place that picks the Qt: Debian's Qt 6 on Linux; for the Windows
# program Qt 5.15, the last Qt that runs on Windows 7 SP1 and 8.1, where the
# tills' reader program runs. The rest of the build names the versionless
# Qt:: targets and commands, which both provide.
find_package(QT NAMES Qt6 Qt5 REQUIRED COMPONENTS Widgets)
find_package(Qt${QT_VERSION_MAJOR} REQUIRED COMPONENTS Widgets)
if(PELRAX_BUILD_TESTS)
  find_package(Qt${QT_VERSION_MAJOR} REQUIRED COMPONENTS Test)
endif()
message(STATUS "Qt ${Qt${QT_VERSION_MAJOR}_VERSION}")

# A static Qt links only the plugins it is told to: the tests' offscreen
# platform.
function(pelrax_import_offscreen_platform target)
  get_target_property(qt_core_type Qt${QT_VERSION_MAJOR}::Core TYPE)
  if(qt_core_type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(${target} INCLUDE Qt${QT_VERSION_MAJOR}::QOffscreenIntegrationPlugin)
  endif()
endfunction()
