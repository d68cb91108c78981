# How a program of the suite reaches a desktop. `cmake --install` puts its
# executable into bin/ and, on freedesktop systems, its desktop entry (the file
# <name>.desktop of its folder) into share/applications/ and its folder's icon, if
# the folder has one, into the hicolor icon theme, named after the folder and drawn
# by tools/icons at each of the theme's usual sizes. On Windows the icon is the
# executable's resource MAINICON instead.

include(GNUInstallDirs)

# Where the executables go: bin/, except on Windows, where the programs sit at the
# top of their folder beside the libraries and plugins they load
# (cmake/WindowsRuntime.cmake).
if(WIN32)
  set(ORVIK_INSTALL_BINDIR .)
else()
  set(ORVIK_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()

set(PROGRAM_ICON_SIZES 16 22 24 32 48 64 128 256)
set(MAINICON_RC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/mainicon.rc.in)

# theme_icons(): the icon of the current folder at every size of
# PROGRAM_ICON_SIZES, built with the suite and installed. A folder that builds
# several programs makes its icon once.
function(theme_icons)
  get_filename_component(icon ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(TARGET ${icon}_theme_icons)
    return()
  endif()
  set(pictures)
  foreach(size IN LISTS PROGRAM_ICON_SIZES)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/apps)
    add_custom_command(OUTPUT ${folder}/${icon}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND icongen --png ${icon} ${folder}/${icon}.png ${size}
      DEPENDS icongen
      COMMENT "Drawing the ${size} x ${size} icon of ${icon}"
      VERBATIM)
    list(APPEND pictures ${folder}/${icon}.png)
    install(FILES ${folder}/${icon}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(${icon}_theme_icons ALL DEPENDS ${pictures})
endfunction()

# install_program(<name>): what `cmake --install` does for the program <name> of
# the current folder.
function(install_program name)
  install(TARGETS ${name} RUNTIME DESTINATION ${ORVIK_INSTALL_BINDIR})
  set(mainicon ${CMAKE_CURRENT_SOURCE_DIR}/MAINICON.ico)
  if(WIN32)
    # The Start-menu shortcut bears the desktop entry's name.
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.desktop entry_name
         REGEX "^Name=" LIMIT_COUNT 1 ENCODING UTF-8)
    string(REGEX REPLACE "^Name=" "" entry_name "${entry_name}")
    set_property(GLOBAL APPEND PROPERTY ORVIK_SHORTCUTS ${name} "${entry_name}")
    if(EXISTS ${mainicon})
      set(MAINICON_PATH ${mainicon})
      configure_file(${MAINICON_RC_TEMPLATE} ${CMAKE_CURRENT_BINARY_DIR}/${name}_mainicon.rc @ONLY)
      target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}_mainicon.rc)
    endif()
    return()
  endif()
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  if(EXISTS ${mainicon})
    theme_icons()
  endif()
endfunction()
