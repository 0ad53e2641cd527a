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

# Qt's own Danish texts (the value editor's menu), as Debian ships them for
# the Qt in use: qttranslations5-l10n for Qt 5, qt6-translations-l10n for
# Qt 6. The program carries the file as a resource, so the Windows program
# stays one file.
set(PELRAX_QT_DANISH_QM "/usr/share/qt${QT_VERSION_MAJOR}/translations/qtbase_da.qm"
    CACHE FILEPATH "Qt's Danish translation of its base module (qtbase_da.qm)")
if(NOT EXISTS "${PELRAX_QT_DANISH_QM}")
  if(QT_VERSION_MAJOR EQUAL 5)
    set(qt_danish_package qttranslations5-l10n)
  else()
    set(qt_danish_package qt6-translations-l10n)
  endif()
  message(FATAL_ERROR "Qt's Danish texts are missing: ${PELRAX_QT_DANISH_QM} does not exist. "
                      "Install Debian's ${qt_danish_package} (scripts/build/setup-debian.sh), "
                      "or set PELRAX_QT_DANISH_QM to a qtbase_da.qm.")
endif()
