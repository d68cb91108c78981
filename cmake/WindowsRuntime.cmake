# What the programs need beside them on Windows, installed with them so that the
# installed folder, the zip and the installer run on any Windows PC as they are:
# the Qt libraries, the plugins Qt loads at run time (the windows platform plugin,
# the styles, the icon format of the programs' MAINICON), the compiler's run-time
# libraries when the compiler is MinGW, Qt's French texts, and a qt.conf that tells
# Qt to look for all of these in the programs' own folder. `--strip` (and so the
# packages) strips the libraries too.

set(destination ${ORVIK_INSTALL_BINDIR})
# Installed libraries, relative to the install prefix, for stripping.
set(libraries)

foreach(module Core Gui Widgets)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION ${destination})
  list(APPEND libraries ${destination}/$<TARGET_FILE_NAME:Qt6::${module}>)
endforeach()

# <plugin target> <folder under plugins/>
set(qt_plugins
  QWindowsIntegrationPlugin platforms
  QWindowsVistaStylePlugin styles
  QICOPlugin imageformats)
while(qt_plugins)
  list(POP_FRONT qt_plugins plugin folder)
  if(NOT TARGET Qt6::${plugin})
    message(FATAL_ERROR "Qt has no plugin ${plugin}, which the programs need on Windows")
  endif()
  install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${destination}/plugins/${folder})
  list(APPEND libraries ${destination}/plugins/${folder}/$<TARGET_FILE_NAME:Qt6::${plugin}>)
endwhile()

# MinGW's C++ run time, linked dynamically as Qt itself is.
if(MINGW)
  foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
      # Debian keeps the threads library with the target's own libraries.
      find_file(path NAMES ${library} PATH_SUFFIXES lib bin NO_CACHE REQUIRED)
    endif()
    install(FILES ${path} DESTINATION ${destination})
    list(APPEND libraries ${destination}/${library})
  endforeach()
endif()

if(CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(library IN ITEMS ${libraries})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${library}\")
      endforeach()
    endif()")
endif()

# Qt's own texts in French: from this Qt if it has them, else from the build
# machine's Qt (a Qt built for Windows on Linux carries none; the texts are the
# same on every system).
find_file(ORVIK_QT_FRENCH qtbase_fr.qm
  PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}
        ${QT_HOST_PATH}/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORVIK_QT_FRENCH)
  message(FATAL_ERROR "qtbase_fr.qm not found (on Debian: qt6-translations-l10n)")
endif()
install(FILES ${ORVIK_QT_FRENCH} DESTINATION ${destination}/translations)

file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION ${destination})
