# The packaged environment file, reachable as :/assets/env/.env.
set(QUILLAVAR_PACKAGED_ENV ${CMAKE_SOURCE_DIR}/packaging/env/.env)
set_source_files_properties(${QUILLAVAR_PACKAGED_ENV} PROPERTIES QT_RESOURCE_ALIAS .env)
qt_add_resources(quillavar_core "packaged_env" PREFIX /assets/env FILES ${QUILLAVAR_PACKAGED_ENV})
