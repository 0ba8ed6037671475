# A Debian package of the installed tree: `cpack -G DEB` in a build folder (see
# scripts/package.sh). The dependencies are worked out from the binaries by
# dpkg-shlibdeps; what the program loads by name at run time is listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvi)
set(CPACK_PACKAGE_VENDOR "The Quorvi developers")
set(CPACK_PACKAGE_CONTACT "The Quorvi developers <developers@quorvi.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "everyday and shop-floor calculators")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvi is calculating software: a suite of small calculators in one window.\n"
    "Home loan, sales tax, car and appliance costs, debt indicator, areas,\n"
    "perimeter, circumference, a right-triangle solver, unit and mass\n"
    "conversions, fraction to decimal, binary, a prime test, an expression\n"
    "evaluator, a NumberPad, help topics and an offline currency converter.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quorvi developers <developers@quorvi.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvi.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name, so dpkg-shlibdeps cannot see them: the window system's platform plugin,
# the sound back end, the fonts that stand in for the suite's faces, and Qt's own catalogs
# of the translated languages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "gstreamer1.0-plugins-good, fonts-liberation, fonts-comic-neue, qt6-translations-l10n")
include(CPack)
