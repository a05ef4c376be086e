# The Debian package of the program (cpack -G DEB). Its dependencies are
# what dpkg-shlibdeps finds for the executable (libc, libstdc++ and the Qt 6
# libraries it links) plus what the program loads or asks for at run time
# without linking it: the X11/Wayland platform plugins, the fonts that
# stand in for Courier New, Times New Roman and Arial, and Qt's own
# translations (German context menus and file dialogs).

set(CPACK_PACKAGE_NAME vigenere-workbench)
set(CPACK_PACKAGE_VENDOR "Vigenère-Werkbank")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Workbench for the Vigenère and Beaufort ciphers (German interface)")
# One string: the lines of the package's long description.
set(CPACK_PACKAGE_DESCRIPTION
    "Cleans a German text, builds a key in five modes (repeated keyword,
auto-key, random stream, running key, extended auto-key) and encodes or
decodes the text with the Vigenère or Beaufort cipher, standard or
reversed. Shows the texts character by character in an analysis strip and
counts the letter frequencies of input and output. The command-line tool
vigenere does the same (and breaks a cipher without its key) as a filter.")
set(CPACK_PACKAGE_CONTACT "Vigenère-Werkbank <vigenere-workbench@example.org>"
    CACHE STRING "Maintainer written into the Debian package")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps adds libc6, libstdc++6, libqt6core6, libqt6gui6 and
# libqt6widgets6 with the versions the build machine's symbols need.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
# Without bash-completion no shell reads the installed completion.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, bash-completion")

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/screenshots/")

include(CPack)
