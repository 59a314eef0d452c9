# Every outside library comes from Debian's packages (see scripts/install-deps.sh).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Concurrent DBus Network Svg Multimedia)
# lrelease, which compiles translations/*.ts into the .qm files the platform library embeds (qt6-tools-dev and
# qt6-l10n-tools).
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher>=3.46)  # the SQLite version inside SQLCipher 4.6
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# SHA-256 on the processor's SHA instructions (libssl-dev; SQLCipher runs on the same libcrypto).
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
# Text recognition (libtesseract-dev). The program itself loads none of tesseract, poppler and Qt Multimedia at start:
# it is linked as needed and opens them at run time (TesseractFunctions, and the modules of src/modules).
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract lept)
pkg_check_modules(X11LIBS REQUIRED IMPORTED_TARGET x11 xfixes xtst xi xkbcommon xkbcommon-x11)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(SYSTEMD REQUIRED IMPORTED_TARGET libsystemd)
# The shapes Han characters take follow the interface language (libfontconfig-dev).
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# Poster frames of copied movie files (libavformat-dev, libavcodec-dev, libswscale-dev, libavutil-dev) and the pages
# of PDF files in the file preview window (libpoppler-qt6-dev).
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
pkg_check_modules(POPPLER REQUIRED IMPORTED_TARGET poppler-qt6)
# HEIF pictures (.heic, .heif: libheif-dev, with libheif1 and its HEVC decoder libde265 at run time). The program
# reads libheif's header only and opens the library when it first reads such a picture (platform/linux/HeifFunctions).
pkg_check_modules(LIBHEIF REQUIRED IMPORTED_TARGET libheif)
find_package(Threads REQUIRED)

if(TOVANEL_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TOVANEL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
