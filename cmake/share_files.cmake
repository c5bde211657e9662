# The files of share/quillavar, from packaging/runtime-files.txt: used by the build (which
# stages them) and, in script mode, by cmake/stage_share_files.cmake (which copies them).

# quillavar_share_files(<out> <source dir> <list file>): the listed files, relative to the
# source folder, sorted. A line that matches no file is an error: a renamed source must not
# quietly drop out of the install.
function(quillavar_share_files out source_dir list_file)
  set(glob_flags)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    # A file added under a pattern is staged at the next build.
    set(glob_flags CONFIGURE_DEPENDS)
  endif()
  file(STRINGS "${list_file}" lines ENCODING UTF-8)
  set(files)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(line MATCHES "^(.+)/\\*\\*$")
      file(GLOB_RECURSE found ${glob_flags} LIST_DIRECTORIES false RELATIVE "${source_dir}"
        "${source_dir}/${CMAKE_MATCH_1}/*")
    else()
      file(GLOB found ${glob_flags} LIST_DIRECTORIES false RELATIVE "${source_dir}" "${source_dir}/${line}")
    endif()
    list(FILTER found EXCLUDE REGEX "(^|/)__pycache__/")
    if(NOT found)
      message(FATAL_ERROR "${list_file}: '${line}' matches no file")
    endif()
    list(APPEND files ${found})
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
