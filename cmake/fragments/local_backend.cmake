# What the application needs to run its own local backend (the script that
# creates, starts, upgrades and stops it, the migration runner, the SQL and the
# seed), laid out beside the program where LocalBackendLauncher::findTools looks:
#   build tree:  <build>/share/quillavar/{scripts,backend} (links to the sources)
#   installed:   <prefix>/share/quillavar/... beside <prefix>/bin/quillavar
include(GNUInstallDirs)

set(QUILLAVAR_TOOLS_BUILD_DIR ${CMAKE_BINARY_DIR}/share/quillavar)
file(MAKE_DIRECTORY ${QUILLAVAR_TOOLS_BUILD_DIR})
foreach(part scripts backend)
  if(NOT EXISTS ${QUILLAVAR_TOOLS_BUILD_DIR}/${part})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${part} ${QUILLAVAR_TOOLS_BUILD_DIR}/${part} SYMBOLIC)
  endif()
endforeach()

set(QUILLAVAR_TOOLS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/quillavar)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/local-backend DESTINATION ${QUILLAVAR_TOOLS_INSTALL_DIR}/scripts)
install(FILES ${CMAKE_SOURCE_DIR}/scripts/lib/pg-cluster.sh ${CMAKE_SOURCE_DIR}/scripts/lib/backup-repair.sql
  ${CMAKE_SOURCE_DIR}/scripts/lib/backup-check.sql DESTINATION ${QUILLAVAR_TOOLS_INSTALL_DIR}/scripts/lib)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/backend/migrate DESTINATION ${QUILLAVAR_TOOLS_INSTALL_DIR}/backend)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/backend/local ${CMAKE_SOURCE_DIR}/backend/migrations
  DESTINATION ${QUILLAVAR_TOOLS_INSTALL_DIR}/backend FILES_MATCHING PATTERN "*.sql")
# The seed: its loaders and the generated content they load (not the generator).
file(GLOB QUILLAVAR_SEED_LOADERS ${CMAKE_SOURCE_DIR}/backend/seed/load*)
install(PROGRAMS ${QUILLAVAR_SEED_LOADERS} DESTINATION ${QUILLAVAR_TOOLS_INSTALL_DIR}/backend/seed)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/backend/seed/generated DESTINATION ${QUILLAVAR_TOOLS_INSTALL_DIR}/backend/seed)
