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
pkg_check_modules(X11LIBS REQUIRED IMPORTED_TARGET x11 xfixes xtst xi xkbcommon xkbcommon-x11 xcb)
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
# The text of copies offered only as HTML: libxml2's HTML parser (libxml2-dev), with callbacks, nothing loaded.
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
find_package(Threads REQUIRED)

if(TOVANEL_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TOVANEL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
# Wayland sessions (libwayland-dev, wayland-protocols from bookworm-backports for ext-data-control): the client
# library, and wayland-scanner, which turns the protocol files into code at build time. The tests' fake compositor
# speaks the server side.
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
pkg_check_modules(WAYLAND_PROTOCOLS REQUIRED wayland-protocols>=1.39)
pkg_get_variable(TOVANEL_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
pkg_get_variable(TOVANEL_WAYLAND_SCANNER wayland-scanner wayland_scanner)
if(TOVANEL_BUILD_TESTS)
  pkg_check_modules(WAYLAND_SERVER REQUIRED IMPORTED_TARGET wayland-server)
endif()

# Generates the <side> header ("client" or "server") of each protocol file into <target>'s build folder, and with
# CODE the interface tables too (one copy per program: the fake compositor of the tests uses the client's).
function(tovanel_wayland_protocols target side)
  cmake_parse_arguments(ARG "CODE" "" "" ${ARGN})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/wayland-${side})
  file(MAKE_DIRECTORY ${folder})
  foreach(xml IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_filename_component(base ${xml} NAME_WE)
    set(header ${folder}/${base}-${side}-protocol.h)
    add_custom_command(OUTPUT ${header} COMMAND ${TOVANEL_WAYLAND_SCANNER} ${side}-header ${xml} ${header}
      DEPENDS ${xml} VERBATIM)
    target_sources(${target} PRIVATE ${header})
    if(ARG_CODE)
      set(code ${folder}/${base}-protocol.c)
      add_custom_command(OUTPUT ${code} COMMAND ${TOVANEL_WAYLAND_SCANNER} private-code ${xml} ${code}
        DEPENDS ${xml} VERBATIM)
      target_sources(${target} PRIVATE ${code})
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${folder})
endfunction()
