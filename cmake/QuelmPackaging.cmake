# Debian packages made with CPack from the install rules: `quelm` (the client with its desktop
# integration) and, when the development server is built, `quelm-devserver`. scripts/package
# builds them from the release preset.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelm)
set(CPACK_PACKAGE_VENDOR Quelm)
set(CPACK_PACKAGE_CONTACT "Quelm <support@quelm.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL app)
if(TARGET quelm-devserver)
  list(APPEND CPACK_COMPONENTS_ALL devserver)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The shared libraries the programs link come from dpkg-shlibdeps; what they load at run time
# (Qt plugins, fonts, data) is listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_APP_PACKAGE_NAME quelm)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_APP_DESCRIPTION "Translator and language-learning companion in the tray
Quelm answers two system-wide shortcuts: one translates the clipboard, the other a
selected region of the screen (read by OCR). Results come word by word with phonetics
and speech, a vocabulary book and a local history; learning topics add flashcards and
practice. Translation runs on the Quelm service.")
# The SQLite driver is a plugin no linked library brings along; the Chinese interface and texts
# need a CJK font. (The SVG icon engine comes with the linked Qt SVG library.)
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-noto-cjk")
# Speech engines, colour emoji for the learning topics, the toolkit's own texts in Chinese,
# Wayland sessions, a Secret Service for the sign-in tokens, and the update hand-off's
# signature check and opener.
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS
    "qt6-speech-speechd-plugin | qt6-speech-flite-plugin, fonts-noto-color-emoji, qt6-translations-l10n, qt6-wayland, gnome-keyring, osslsigncode, xdg-utils")

set(CPACK_DEBIAN_DEVSERVER_PACKAGE_NAME quelm-devserver)
set(CPACK_DEBIAN_DEVSERVER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DEVSERVER_DESCRIPTION "Quelm development server
A local stand-in for the Quelm service: accounts, translation, OCR, history, vocabulary,
learning, billing and updates over HTTP and HTTPS on 127.0.0.1. It carries its own
configuration and the prepared Chinese-English dictionary.")
# Data it reads from the system: WordNet, OCR and speech models, the spelling dictionary.
set(CPACK_DEBIAN_DEVSERVER_PACKAGE_DEPENDS
    "wordnet-base, tesseract-ocr-eng, tesseract-ocr-chi-sim, pocketsphinx-en-us, hunspell-en-us")

# A source archive holds the sources only: without this it would take in every build folder.
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/\\.cache/")

include(CPack)
