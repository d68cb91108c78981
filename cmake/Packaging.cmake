# `cpack` in the build folder packages what `cmake --install` installs: on Linux a
# Debian package, on Windows a zip and an installer.
#
# Debian: the Qt libraries the programs link against become the package's
# dependencies through dpkg-shlibdeps; the platform plugins that open the windows
# are only recommended by Qt's own packages, so the suite asks for them itself.
#
# Windows: the zip holds one folder that runs from wherever it is unpacked; the
# installer (NSIS, cmake/windows/NSIS.template.in) puts the same files into
# Program Files for everyone or into the user's profile for that user alone, with
# a Start-menu shortcut for each program, named as its desktop entry, and an
# uninstaller; the MSI package (cmake/windows/Msi.cmake) installs them for
# everyone, as a school's IT deploys software. All three are made from one staged
# install, so they hold the same files.
set(CPACK_PACKAGE_NAME orvik-suite)
set(CPACK_PACKAGE_VENDOR Orvik)
set(CPACK_PACKAGE_CONTACT "Orvik <orvik@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvik <orvik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics and chemistry classroom programs in French")
set(CPACK_PACKAGE_DESCRIPTION "Small teaching programs with one window each, made to be shown on a
projector: a satellite around the turning Earth (globerond), a satellite put
into geostationary orbit (orbites), a mass spectrograph (spectrographe), a
cyclotron (cyclotron), and the launcher of the organic-chemistry tutorials
(lanceval, lanceval_tuto).")
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake)
  set(CPACK_GENERATOR ZIP NSIS External)
  # The installer's script is the suite's own (NSIS.template.in there).
  list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
  set(CPACK_EXTERNAL_ENABLE_STAGING ON)
  set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/windows/Msi.cmake)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Orvik)
  set(CPACK_NSIS_PACKAGE_NAME "Orvik - physique et chimie")
  set(CPACK_NSIS_DISPLAY_NAME "Orvik - physique et chimie")
  # Drawn sharp at 125-200 % display scaling.
  set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${ORVIK_INSTALL_BINDIR})
  set(CPACK_NSIS_MUI_ICON ${CMAKE_SOURCE_DIR}/lanceval/MAINICON.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME lanceval.exe)
  # A 64-bit installer for 64-bit programs, in Unicode for the shortcuts' French
  # names.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  # <executable> <shortcut name> pairs, gathered by install_program().
  get_property(CPACK_PACKAGE_EXECUTABLES GLOBAL PROPERTY ORVIK_SHORTCUTS)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The stand-in faces for the windows' fonts, and Qt's own texts in French.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package carries the executables without their debugging symbols, as
# `cmake --install --strip` installs them.
set(CPACK_STRIP_FILES ON)

include(CPack)
