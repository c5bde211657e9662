# The local backend transport talks to PostgreSQL through libpq.
pkg_check_modules(LIBPQ REQUIRED IMPORTED_TARGET GLOBAL libpq)
target_link_libraries(quillavar_core PUBLIC PkgConfig::LIBPQ)
