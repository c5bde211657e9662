# The local backend transport talks to PostgreSQL through libpq.
pkg_check_modules(LIBPQ REQUIRED IMPORTED_TARGET GLOBAL libpq)
target_link_libraries(quillavar_core PUBLIC PkgConfig::LIBPQ)

# The packaged environment file, at :/assets/env/.env: its defaults point the
# application at the local backend.
set_source_files_properties(${CMAKE_SOURCE_DIR}/backend/local/packaged.env PROPERTIES QT_RESOURCE_ALIAS .env)
qt_add_resources(quillavar_core "backend_env" PREFIX /assets/env FILES ${CMAKE_SOURCE_DIR}/backend/local/packaged.env)
