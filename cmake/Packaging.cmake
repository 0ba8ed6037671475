# A Debian package of the installed tree: `cpack -G DEB` in a build folder (see
# scripts/package.sh). The dependencies are worked out from the binaries by
# dpkg-shlibdeps; what the program loads by name at run time is listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvi)
set(CPACK_PACKAGE_VENDOR "The Quorvi developers")
set(CPACK_PACKAGE_CONTACT "The Quorvi developers <developers@quorvi.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "everyday and shop-floor calculators")
# One text with a line break after each line: the lines of the long description.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Quorvi is calculating software: a suite of small calculators in one window.\n"
  "Home loan, sales tax, car and appliance costs, debt indicator, areas,\n"
  "perimeter, circumference, a right-triangle solver, unit and mass\n"
  "conversions, fraction to decimal, binary, a prime test, an expression\n"
  "evaluator, a NumberPad, help topics and a calculation tape.\n"
  "\n"
  "Exchange, an offline currency converter with the European Central Bank's\n"
  "reference rates, comes with it as a program of its own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quorvi developers <developers@quorvi.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvi.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name, so dpkg-shlibdeps cannot see them: the window system's platform plugin,
# the sound back end, the fonts that stand in for the suite's faces, and Qt's own catalogs
# of the translated languages, and the certificates Exchange's downloads are checked against.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "gstreamer1.0-plugins-good, fonts-liberation, fonts-comic-neue, qt6-translations-l10n, ca-certificates")
# The program, Exchange and both modules without their symbol tables; a build folder
# keeps its own unstripped copies for the debugger.
set(CPACK_STRIP_FILES ON)
# CPack writes a postinst and a postrm that run ldconfig whenever a shared object lies in
# a folder under usr/lib, as the two modules in usr/lib/quorvi do. They are private plugins
# that the program opens by path, so ldconfig has nothing to do for them. Naming a postinst
# and a postrm among the extra control files turns CPack's own off; neither file exists, so
# the package has no maintainer scripts (CPack warns that it found no file to add).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/cmake/no-maintainer-scripts/postinst
  ${PROJECT_SOURCE_DIR}/cmake/no-maintainer-scripts/postrm)
include(CPack)
