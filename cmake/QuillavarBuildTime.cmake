# What keeps a cold build short: unity builds batched per folder, and the
# helpers the test tree uses to share its harness and precompiled headers
# (tests/CMakeLists.txt). Measurements and the reasons: bench/README.md.

# A unity build compiles the C++ files of one folder subtree as a single unit,
# so that the Qt and QCoro headers and the templates they instantiate are
# compiled once per batch instead of once per file. The files of one unit share
# one namespace: their file-local helpers need names of their own. Off for a build that
# checks that every file includes what it uses (-DQUILLAVAR_UNITY_BUILD=OFF).
option(QUILLAVAR_UNITY_BUILD "Compile the C++ files of a folder together" ON)
set(QUILLAVAR_UNITY_MAX_FILES 16 CACHE STRING
  "Most hand-written C++ files in one unit of a unity build")
set(QUILLAVAR_UNITY_MAX_GENERATED 40 CACHE STRING
  "Most generated C++ files (compiled views) in one unit of a unity build")

# quillavar_unity_by_folder(<target> <root> [DEPTH n])
# Puts the C++ sources of <target> into unity groups: one group per folder
# <depth> levels below <root> (deeper folders join the group of their ancestor),
# cut into chunks of at most QUILLAVAR_UNITY_MAX_FILES files in file-name
# order. Generated sources are grouped the same way by their path below the
# build folder; the compiled views (.rcc/), mostly data, in chunks of
# QUILLAVAR_UNITY_MAX_GENERATED. Sources that
# carry their own compile settings, or are marked SKIP_UNITY_BUILD_INCLUSION,
# stay units of their own.
function(quillavar_unity_by_folder target root)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DEPTH" "")
  if(NOT QUILLAVAR_UNITY_BUILD)
    return()
  endif()
  if(NOT arg_DEPTH)
    set(arg_DEPTH 3)
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_source_dir ${target} SOURCE_DIR)
  get_target_property(target_binary_dir ${target} BINARY_DIR)
  list(SORT sources)
  set(keys)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.(cpp|cxx|cc)$" OR src MATCHES "\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${src}")
      set(abs "${target_source_dir}/${src}")
    else()
      set(abs "${src}")
    endif()
    get_source_file_property(skip "${src}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(own_defs "${src}" TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
    get_source_file_property(own_dirs "${src}" TARGET_DIRECTORY ${target} INCLUDE_DIRECTORIES)
    get_source_file_property(own_opts "${src}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    if(skip OR own_defs OR own_dirs OR own_opts)
      continue()
    endif()
    # Generated files first: the build folder may lie inside the source tree.
    string(FIND "${abs}" "${CMAKE_BINARY_DIR}/" in_build)
    string(FIND "${abs}" "${root}/" in_root)
    if(in_build EQUAL 0)
      file(RELATIVE_PATH rel "${CMAKE_BINARY_DIR}" "${abs}")
      set(kind gen)
      if(rel MATCHES "/\\.rcc/")
        set(limit ${QUILLAVAR_UNITY_MAX_GENERATED})
      else()
        set(limit ${QUILLAVAR_UNITY_MAX_FILES})
      endif()
    elseif(in_root EQUAL 0)
      file(RELATIVE_PATH rel "${root}" "${abs}")
      set(kind src)
      set(limit ${QUILLAVAR_UNITY_MAX_FILES})
    else()
      continue()
    endif()
    # The compiled views are named after their folder with the separators kept:
    # .rcc/qmlcache/<target>_features/x/presentation/View_qml.cpp.
    string(REPLACE "/" ";" parts "${rel}")
    list(POP_BACK parts)
    list(LENGTH parts depth)
    if(depth GREATER arg_DEPTH)
      list(SUBLIST parts 0 ${arg_DEPTH} parts)
    endif()
    list(JOIN parts "_" key)
    string(MAKE_C_IDENTIFIER "${kind}_${key}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
      list(APPEND keys ${key})
    endif()
    math(EXPR chunk "${count_${key}} / ${limit}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties("${src}" TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${key}_${chunk}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # Included into a unit, a source file counts as a header to GCC, which then
  # warns about every coroutine frame that holds a type of the file's anonymous
  # namespace; compiled alone (the same code) it does not.
  # (A test fixture in an anonymous namespace gives the same warning.)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
