# cmake -DSOURCE_DIR=… -DLIST_FILE=… -DSTAGE_DIR=… -P stage_share_files.cmake
# Makes STAGE_DIR hold exactly the files that LIST_FILE names: copies what is new or
# changed (with its mode and time), removes what the list no longer names.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/share_files.cmake)
quillavar_share_files(files "${SOURCE_DIR}" "${LIST_FILE}")

file(MAKE_DIRECTORY "${STAGE_DIR}")
file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${STAGE_DIR}" "${STAGE_DIR}/*")
foreach(file IN LISTS staged)
  # What the loaders' interpreter writes beside them is not staged, and not installed either.
  if(NOT file IN_LIST files AND NOT file MATCHES "(^|/)__pycache__/")
    file(REMOVE "${STAGE_DIR}/${file}")
  endif()
endforeach()
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  # Copies keep the source's mode and time, and skip a file already there with the same time.
  file(COPY "${SOURCE_DIR}/${file}" DESTINATION "${STAGE_DIR}/${folder}")
endforeach()
