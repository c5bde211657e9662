# What the application needs to run its own local backend (the script that creates,
# starts, upgrades and stops it, the migration runner, the SQL and the seed loaders with
# what they load), laid out beside the program where LocalBackendLauncher::findTools looks:
#   build tree:  <build>/share/quillavar (copies, staged at every build)
#   installed:   <prefix>/share/quillavar beside <prefix>/bin/quillavar
# Both are made from the one list packaging/runtime-files.txt: the install takes the staged
# tree as it is, so what the build tree runs from and what is installed cannot differ.
include(GNUInstallDirs)
include(${CMAKE_SOURCE_DIR}/cmake/share_files.cmake)

set(QUILLAVAR_TOOLS_BUILD_DIR ${CMAKE_BINARY_DIR}/share/quillavar)
set(QUILLAVAR_RUNTIME_FILES_LIST ${CMAKE_SOURCE_DIR}/packaging/runtime-files.txt)
# Build folders of before held links to the whole source folders here: nothing is copied
# through them into the sources.
foreach(part scripts backend)
  if(IS_SYMLINK ${QUILLAVAR_TOOLS_BUILD_DIR}/${part})
    file(REMOVE ${QUILLAVAR_TOOLS_BUILD_DIR}/${part})
  endif()
endforeach()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUILLAVAR_RUNTIME_FILES_LIST})
quillavar_share_files(QUILLAVAR_RUNTIME_FILES ${CMAKE_SOURCE_DIR} ${QUILLAVAR_RUNTIME_FILES_LIST})
list(TRANSFORM QUILLAVAR_RUNTIME_FILES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE runtime_sources)
set(stamp ${CMAKE_BINARY_DIR}/CMakeFiles/quillavar_share.stamp)
add_custom_command(OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLIST_FILE=${QUILLAVAR_RUNTIME_FILES_LIST}
          -DSTAGE_DIR=${QUILLAVAR_TOOLS_BUILD_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/stage_share_files.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS ${runtime_sources} ${QUILLAVAR_RUNTIME_FILES_LIST}
          ${CMAKE_SOURCE_DIR}/cmake/share_files.cmake ${CMAKE_SOURCE_DIR}/cmake/stage_share_files.cmake
  COMMENT "Staging share/quillavar"
  VERBATIM)
add_custom_target(quillavar_share ALL DEPENDS ${stamp})

install(DIRECTORY ${QUILLAVAR_TOOLS_BUILD_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillavar
  USE_SOURCE_PERMISSIONS PATTERN __pycache__ EXCLUDE)
