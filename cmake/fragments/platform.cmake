# Platform layers: build settings of the configuration, and the libraries of
# the secure store (libsecret) and the audio player (libmpv).

set(QUILLAVAR_CONFIG_ENDPOINT "" CACHE STRING
  "Origin of the remote configuration document, e.g. https://cdn.example.org (empty: no request is made)")
configure_file(${CMAKE_SOURCE_DIR}/src/core/config/build_settings.h.in
  ${CMAKE_BINARY_DIR}/generated/quillavar_build_settings.h @ONLY)
target_include_directories(quillavar_core PRIVATE ${CMAKE_BINARY_DIR}/generated)

# Secure store: the Secret Service through libsecret (and GIO for the bus probe);
# audio player: libmpv. Both are opened at run time on first use (SecretLibrary,
# MpvLibrary), so only their headers are used here: linking them would load
# them, and the two hundred libraries behind libmpv, before the first window.
pkg_check_modules(QUILLAVAR_LIBSECRET REQUIRED IMPORTED_TARGET GLOBAL libsecret-1 gio-2.0)
pkg_check_modules(QUILLAVAR_MPV REQUIRED IMPORTED_TARGET GLOBAL mpv)
target_include_directories(quillavar_core PRIVATE ${QUILLAVAR_LIBSECRET_INCLUDE_DIRS} ${QUILLAVAR_MPV_INCLUDE_DIRS})
target_compile_options(quillavar_core PRIVATE ${QUILLAVAR_LIBSECRET_CFLAGS_OTHER} ${QUILLAVAR_MPV_CFLAGS_OTHER})

# Encrypted box store (libsodium secretbox) and the gzip decompression of the
# dictionary download (zlib); both are linked, they are small.
pkg_check_modules(QUILLAVAR_SODIUM REQUIRED IMPORTED_TARGET GLOBAL libsodium)
pkg_check_modules(QUILLAVAR_ZLIB REQUIRED IMPORTED_TARGET GLOBAL zlib)
target_link_libraries(quillavar_core PUBLIC PkgConfig::QUILLAVAR_SODIUM PkgConfig::QUILLAVAR_ZLIB)

# The font configuration (fontconfig, which Qt's font database reads too): start-up leaves the
# system's faces of the icon font out of it (app/qml_engine_setup.cpp). Linked by name: its
# header is on the default include path, so no compile command changes.
target_link_libraries(quillavar_core PUBLIC fontconfig)
