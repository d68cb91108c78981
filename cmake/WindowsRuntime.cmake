# What the programs need beside them on Windows, installed with them so that the
# installed folder, the zip and the installer run on any Windows PC as they are:
# the Qt libraries, the plugins Qt loads at run time (the windows platform plugin,
# the styles, the icon format of the programs' MAINICON), the compiler's run-time
# libraries when the compiler is MinGW, Qt's French texts, and a qt.conf that tells
# Qt to look for all of these in the programs' own folder.

set(ORVIK_QT_DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(module Core Gui Widgets)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION ${ORVIK_QT_DESTINATION})
endforeach()

# <plugin target> <folder under plugins/>
set(qt_plugins
  QWindowsIntegrationPlugin platforms
  QWindowsVistaStylePlugin styles
  QICOPlugin imageformats)
while(qt_plugins)
  list(POP_FRONT qt_plugins plugin folder)
  if(TARGET Qt6::${plugin})
    install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${ORVIK_QT_DESTINATION}/plugins/${folder})
  elseif(NOT plugin STREQUAL "QWindowsVistaStylePlugin")
    message(FATAL_ERROR "Qt has no plugin ${plugin}, which the programs need on Windows")
  endif()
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
    install(FILES ${path} DESTINATION ${ORVIK_QT_DESTINATION})
  endforeach()
endif()

# Qt's own texts in French: from this Qt if it has them, else from the build
# machine's Qt (a Qt built for Windows elsewhere carries none; the texts are the
# same on every system).
find_file(ORVIK_QT_FRENCH qtbase_fr.qm
  PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}
        ${QT_HOST_PATH}/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORVIK_QT_FRENCH)
  message(FATAL_ERROR "qtbase_fr.qm not found (on Debian: qt6-translations-l10n)")
endif()
install(FILES ${ORVIK_QT_FRENCH} DESTINATION ${ORVIK_QT_DESTINATION}/translations)

file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION ${ORVIK_QT_DESTINATION})
