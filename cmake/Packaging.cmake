# `cpack` in the build folder makes a Debian package of what `cmake --install`
# installs. The Qt libraries the programs link against become its dependencies
# through dpkg-shlibdeps; the platform plugins that open the windows are only
# recommended by Qt's own packages, so the suite asks for them itself.

set(CPACK_GENERATOR DEB)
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
